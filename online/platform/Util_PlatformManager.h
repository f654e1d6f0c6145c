#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/services/StoreTypes.h"
#include "online/platform/UserFriends.h"
#include "online/platform/Util_AchievementsManager.h"
#include "state/PlatformStatus.h"

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace orvex {

// The marker components whose scene objects choose the platform.
class Util_OculusHelper : public engine::Behaviour {
public:
    static constexpr const char* OBJECT_NAME = "[OCULUS]";
    static inline Util_OculusHelper* s_instance = nullptr;

protected:
    void Awake() override;
    void OnDestroy() override;
};

class Util_SpringboardHelper : public engine::Behaviour {
public:
    static constexpr const char* OBJECT_NAME = "[SPRINGBOARD]";
    static inline Util_SpringboardHelper* s_instance = nullptr;

protected:
    void Awake() override;
    void OnDestroy() override;
};

class Util_ViveportHelper : public engine::Behaviour {
public:
    static constexpr const char* OBJECT_NAME = "[VIVEPORT]";
    static inline Util_ViveportHelper* s_instance = nullptr;

protected:
    void Awake() override;
    void OnDestroy() override;
};

// A Steam build carries a plain scene object of this name.
inline constexpr const char* STEAM_MARKER = "[STEAM]";

// The one marker object the first scene holds.
enum class PlatformMarker { Oculus, Arcade, Viveport, Steam, None };
// "oculus", "arcade", "viveport", "steam", "none"; none for another word.
std::optional<PlatformMarker> ParsePlatformMarker(const std::string& name);
const char* PlatformMarkerName(PlatformMarker marker);

// Decides which VR platform the run serves and starts that platform's user
// services: the headset store's chain (initialise, user, friends, user proof,
// challenges), a made-up arcade user, the Viveport service, the Steam client
// check, or the no-platform fallback. One per process, kept across scene loads.
//
// The start-up state, platform, user name, nonce and board platform live in
// PlatformStatus, so the layers below the online services read them too; the
// other getters here answer their defaults while no manager exists.
class Util_PlatformManager : public engine::Behaviour, public PlatformStatus {
public:
    static constexpr const char* OBJECT_NAME = "[PlatformManager]";
    // Builds, into the scene being built, the marker of settings().marker and
    // the manager (the first scene does).
    static void BuildPlatformObjects();

    // Deployment values of the platforms; the runner fills them from its
    // options and the environment (ORVEX_STORE_APP_ID, ORVEX_VIVEPORT_APP_ID,
    // ORVEX_ARCADE_NONCE, ORVEX_KEEP_ON_PLATFORM_ERROR).
    struct Settings {
        std::string storeAppId = "orvex";
        std::string viveportAppId = "orvex";
        // The arcade platform's fixed user proof (64 hexadecimal digits); never logged.
        std::string arcadeNonce;
        // Platform failures end the game. Cleared for headless runs and tests
        // that want the test user instead.
        bool exitGameOnNoPlatform = true;
        // The marker the first scene is built with.
        PlatformMarker marker = PlatformMarker::Oculus;
        static Settings FromEnvironment();
    };
    // The process's settings, read by each new manager; an engine reset restores the defaults.
    static Settings& settings();

    // The game server takes scores only from a user with a proof (nonce):
    // the error log says so once at start-up where a platform gives none.
    static constexpr const char* NO_UPLOAD_ON_VIVEPORT =
        "Viveport gives no user proof: scores are not uploaded to the game server";
    static constexpr const char* NO_UPLOAD_WITHOUT_ARCADE_NONCE =
        "The arcade nonce is not set (ORVEX_ARCADE_NONCE): scores are not uploaded to the game server";

    static inline Util_PlatformManager* s_instance = nullptr;
    // OnInitialized (PlatformStatus) is raised here when the headset-store
    // chain or the arcade path completes.

    // --- scene values ---
    engine::GameObject* errorWindow = nullptr;
    bool debugMode = false;
    bool canCheckLeaderboards = false;
    bool exitGameOnNoPlatform = true;
    bool arcadeVRBuild = false;
    // Seconds the error window shows before the game quits.
    float errorWindowSeconds = 5.0f;

    // --- state ---
    std::unique_ptr<Util_AchievementsManager> m_achievements;
    std::uint64_t m_myID = 0;
    std::int32_t m_springID = 0;
    std::string m_psvrID;
    std::vector<std::string> myFriendsID;
    std::string m_myViveportID;
    bool isInitialized = false;
    bool connectionError = false;
    VRPlatform currentVRDevice = VRPlatform::NONE;
    bool isForSpringVR = false;
    bool isVIVEPORT = false;
    std::optional<engine::LaunchDetails> oculusLaunchDetails;
    std::optional<std::vector<engine::Challenge>> oculusChallenges;
    UserFriends OrvexUserFriends;

    // --- static getters, safe before start-up ---
    static bool IsInitialized() { return s_instance && s_instance->isInitialized; }
    static void SetIsInitialized(bool value) { Self().isInitialized = value; }
    static bool ConnectionError() { return !s_instance || s_instance->connectionError; }
    static void SetConnectionError(bool value) { Self().connectionError = value; }
    static bool CanCheckLeaderboards() { return s_instance && s_instance->canCheckLeaderboards; }
    static void SetCanCheckLeaderboards(bool value) { Self().canCheckLeaderboards = value; }
    static std::uint64_t MyID() { return s_instance ? s_instance->m_myID : 0; }
    static std::int32_t MySpringID() { return s_instance ? s_instance->m_springID : 0; }
    static std::string MyViveportID() { return s_instance ? s_instance->m_myViveportID : std::string(); }
    static std::string MyPSVRID() { return s_instance ? s_instance->m_psvrID : std::string(); }
    static VRPlatform CurrentVRDevice() { return s_instance ? s_instance->currentVRDevice : VRPlatform::NONE; }
    static std::optional<engine::LaunchDetails> OculusLaunchDetails()
    {
        return s_instance ? s_instance->oculusLaunchDetails : std::nullopt;
    }
    static Util_AchievementsManager* Achievements() { return s_instance ? s_instance->m_achievements.get() : nullptr; }
    static bool IsForVRArcade() { return s_instance && s_instance->arcadeVRBuild; }
    static bool IsForSpringVR() { return Self().isForSpringVR; }
    static bool IsVIVEPORT() { return Self().isVIVEPORT; }
    static void SetIsVIVEPORT(bool value);
    // The friend ids, a new list each call.
    static std::vector<std::string> MyFriendsList() { return Self().OrvexUserFriends.ToList(); }
    static const std::optional<std::map<std::string, OrvexFriendInfo>>& UserFriendsList()
    {
        return Self().OrvexUserFriends.Friends;
    }
    static const std::optional<std::vector<engine::Challenge>>& OculusChallenges() { return Self().oculusChallenges; }

    // --- operations ---
    // Start-up failed: not initialised, connection error; with
    // exitGameOnNoPlatform the game quits (after the error window's time
    // when there is one). Without a manager it does nothing.
    static void TerminateWithError();
    static void TerminateWithError(const std::string& platformMessage);
    static void QuitButtonPressed();
    static void ForceQuit() { QuitButtonPressed(); }
    // Runs the headset-store chain again from its first step over the kept data.
    void RetryOculusInit();
    static void TransitionToState(State state);
    static bool IsNewsVisibleByTagList(const std::string& tags);
    // Removes every run of characters outside printable ASCII.
    static std::string TrimNonAscii(const std::string& text);
    // The board platform that the platform and the build flags give.
    LeaderboardPlatform BoardPlatformOf() const;
    // The device family of a headset model name: OCULUS for any "rift", else STEAM.
    static VRPlatform DeviceOfModel(const std::string& model);

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDestroy() override;

private:
    static Util_PlatformManager& Self();
    void InitVRPlatforms();
    void StartOculusChain();
    void OnOculusInitialized(const engine::PlatformReply<bool>& reply);
    void OnLoggedInUser(const engine::PlatformReply<engine::PlatformUser>& reply);
    void OnFriends(const engine::PlatformReply<std::vector<engine::PlatformUser>>& reply);
    void OnUserProof(const engine::PlatformReply<std::string>& reply);
    void OnChallenges(const engine::PlatformReply<std::vector<engine::Challenge>>& reply);
    void OnViveportInit(int result);
    void OnViveportUserStats(int result);
    void Publish();
    static void LogPlatformError(const std::string& prefix, const engine::PlatformError& error);
    static std::string RandomUserName(const std::string& format);
    engine::Routine QuitAfterErrorWindow();

    bool m_platformChosen = false;
    bool m_registeredWithToolkit = false;
    engine::RoutineHandle m_quitRoutine;
};

}  // namespace orvex
