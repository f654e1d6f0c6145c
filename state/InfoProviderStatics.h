#pragma once

#include "engine/math/Vector3.h"
#include "state/ScoreUser.h"

#include <cstdint>
#include <string>

namespace orvex {

class Game_InfoProvider;

// The process-wide statics of Game_InfoProvider: the instance and the values
// scenes hand to each other across scene loads. Game_InfoProvider derives from
// it, so Game_InfoProvider::NextSceneToLoad and the rest are the same
// variables; code that needs only these includes this header instead of the
// whole state object. Game_InfoProvider::ResetStatics restores them.
class InfoProviderStatics {
public:
    enum class TType { Basic, Rhythm, Force };

    // The first instance. Written only on the main thread, under the log lock,
    // so the log writer on another thread never sees a half-gone instance.
    static inline Game_InfoProvider* s_instance = nullptr;

    // The scene the loading hub loads next.
    static inline std::string NextSceneToLoad;
    static inline bool TutorialMode = false;
    static inline TType TutorialType = TType::Basic;
    static inline bool ShowWaterBreak = false;
    static inline bool HasInternetConection = false;
    static inline bool PlayButtonEnable = false;
    static inline std::string LasPlayID;
    static inline std::string LasPlayAuthorID;
    static inline std::string LastPlayHash;
    static inline bool LastStageExperienceOnPlay = false;
    static inline ScoreUser PartyScoreTemp;
    static inline std::string PartyModeUserName;
    static inline int PartyModeUserLastScore = 0;
    static inline std::int64_t PartyModeUserLastTimeStamp = 0;
    // The board panel's view (0 score lists, 1 challenge list, 2 challenge
    // detail), its challenge filter and a challenge a deep link opens, kept
    // here so they survive the change into the results scene and back.
    static inline int OnChallengeViewType = 0;
    static inline int CurrentChallengeFilter = 0;
    static inline std::string DeepLinkOculusChallengeApiName;
    static inline int CabinetSessionHighScore = 0;
    static inline int CurrentSearchFilter = 0;
    static inline std::string CurrentSearchQuery;
    static inline bool FirstSearchOpened = false;
    static inline float PunchIntesityThreshold = 0.0f;
    static inline float PuchForceAverage = 0.0f;
    static inline int VanishMode = 0;
    static inline int CurrentTimeDisplayType = 0;
    static inline bool ExitingTutorial = false;
    static inline engine::Vector3 RoomAdjustOculusOriginalPosition{0.0f, 0.0f, -3.83f};
    static inline engine::Vector3 RoomAdjustOVRSetupOriginalPosition{0.0f, 0.0f, -3.83f};
    static inline engine::Vector3 RoomAdjustSteamVRSetupOriginalPosition{0.0f, 0.0f, -3.83f};
    static inline engine::Vector3 RoomAdjustSimulatorOriginalPosition{0.0f, 0.0f, -3.83f};
    // Never set in this build.
    static inline bool IsOnDebugMode = false;
    static inline float EmitterGhostBaseline = 6.0f;
    static inline std::uint8_t PlayerBanned = 5;

    static bool ImAlive() { return s_instance != nullptr; }

    // Makes "[InfoProvider]" with the state object in the current scene (or
    // the scene being built); outside a scene builder its creation runs
    // inside this call.
    static Game_InfoProvider* Create();

    // Sets the static instance of every per-scene singleton to none (nothing
    // is destroyed). The loading hub calls it when it starts, so a scene never
    // sees the singletons of the scene before it. The persistent singletons,
    // the state object among them, are not touched.
    static void ClearAllStaticRef();

    // Every static of the state object back to its value at process start (tests).
    static void ResetStatics();

    // Lower-case hexadecimal SHA-256 of the UTF-8 bytes of `value`.
    static std::string sha256_hash(const std::string& value);
};

}  // namespace orvex
