#pragma once

#include "engine/core/Event.h"

#include <cstdint>
#include <string>
#include <utility>

namespace orvex {

// What the platform manager knows of the chosen VR platform, kept below the
// game so every layer can read it: the leaderboard platform, the start-up
// state, the VR platform, the user's platform name and the user-proof nonce,
// all static and answering safely before start-up. Util_PlatformManager (the
// online services) derives from it and reads and writes them under its own
// name; the platform start-up itself is not here yet, so the state stays
// INITIALIZING.
class PlatformStatus {
public:
    enum class LeaderboardPlatform : std::int32_t {
        OCULUS = 0,
        STEAM = 1,
        VIVEPORT = 2,
        SPRINGBOARD = 3,
        PLAYSTATION = 4
    };
    enum class State : std::int32_t {
        INITIALIZING = 0,
        WAITING_TO_PRACTICE_OR_MATCHMAKE = 1,
        MATCH_TRANSITION = 2,
        PLAYING_A_LOCAL_MATCH = 3,
        PLAYING_A_NETWORKED_MATCH = 4
    };
    enum class VRPlatform : std::int32_t { OCULUS = 0, STEAM = 1, VIVEPORT = 2, PLAYSTATION = 3, NONE = 4 };

    static State CurrentState() { return s_state; }
    static void SetCurrentState(State state) { s_state = state; }
    static VRPlatform CurrentVRPlatform() { return s_vrPlatform; }
    static void SetCurrentVRPlatform(VRPlatform platform) { s_vrPlatform = platform; }
    // The user-proof value handed to the game server; empty until known.
    static const std::string& UserNonce() { return s_userNonce; }
    static void SetUserNonce(std::string nonce) { s_userNonce = std::move(nonce); }
    static const std::string& MyUserName() { return s_userName; }
    static void SetMyUserName(std::string name) { s_userName = std::move(name); }
    // Everything back to the state before start-up (tests).
    static void ResetStatics()
    {
        s_state = State::INITIALIZING;
        s_vrPlatform = VRPlatform::NONE;
        s_userNonce.clear();
        s_userName.clear();
        s_boardPlatform = LeaderboardPlatform::OCULUS;
        s_initialized = false;
        s_myID = 0;
        s_myViveportID.clear();
        s_mySpringID = 0;
        s_myPSVRID.clear();
    }

    // Raised when the platform layer has started and knows its user (the
    // headset-store chain or the arcade path completes), so a layer below the
    // online services can wait for the user without reaching up to them.
    static inline engine::Event<> OnInitialized;

    // The platform layer has started and knows its user.
    static bool IsInitialized() { return s_initialized; }
    static void SetInitialized(bool initialized) { s_initialized = initialized; }
    // The logged-in user's ids: the headset store's, Viveport's, the arcade
    // platform's and PlayStation's.
    static std::uint64_t MyID() { return s_myID; }
    static void SetMyID(std::uint64_t id) { s_myID = id; }
    static const std::string& MyViveportID() { return s_myViveportID; }
    static void SetMyViveportID(std::string id) { s_myViveportID = std::move(id); }
    static std::int32_t MySpringID() { return s_mySpringID; }
    static void SetMySpringID(std::int32_t id) { s_mySpringID = id; }
    static const std::string& MyPSVRID() { return s_myPSVRID; }
    static void SetMyPSVRID(std::string id) { s_myPSVRID = std::move(id); }

    // The leaderboard platform in use.
    static LeaderboardPlatform CurrentBoardPlatform() { return s_boardPlatform; }
    static void SetCurrentBoardPlatform(LeaderboardPlatform platform) { s_boardPlatform = platform; }

private:
    static inline LeaderboardPlatform s_boardPlatform = LeaderboardPlatform::OCULUS;
    static inline State s_state = State::INITIALIZING;
    static inline VRPlatform s_vrPlatform = VRPlatform::NONE;
    static inline std::string s_userNonce;
    static inline std::string s_userName;
    static inline bool s_initialized = false;
    static inline std::uint64_t s_myID = 0;
    static inline std::string s_myViveportID;
    static inline std::int32_t s_mySpringID = 0;
    static inline std::string s_myPSVRID;
};

}  // namespace orvex
