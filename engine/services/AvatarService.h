#pragma once

#include "engine/core/Behaviour.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace engine {

// The headset platform's avatar service, headless. Tests and the runner
// script every answer the platform would give and when it comes (in frames
// after the ask); nothing here talks to a device.

enum class PlatformInitState { NotStarted, Initialising, Initialised, Failed };

// The six answers of the "has this user an avatar" check.
enum class AvatarCheckResult { HasAvatar, NoAvatar, BadParameter, SendFailed, RequestFailed, Other };

// The avatar service's streaming levels of detail.
enum class AvatarStreamLod { Full = 0, High = 1, Medium = 2, Low = 3 };

// Where local avatar files are read from.
enum class AvatarAssetSource { Zip = 0, StreamingAssets = 1 };

struct LoggedInUserAnswer {
    bool isError = false;
    std::string message;
    std::uint64_t userId = 0;
};

// A request the platform answers on a later frame.
template <typename T>
struct PlatformRequest {
    std::int64_t dueFrame = 0;
    T answer{};
    bool Ready() const;
};

// The avatar level-of-detail manager's two values the game adjusts.
struct AvatarLodManager {
    int firstPersonAvatarLod = 0;
    int maxSkinnedVertices = 0;
};

class AvatarPlatform {
public:
    static AvatarPlatform& Default();
    // Everything back to a fresh, unscripted platform.
    static void Reset();

    // ---- platform initialisation ----
    PlatformInitState InitState() const;
    bool InitialisationStarted() const { return m_initStarted; }
    // Starts it once; it ends `initFrames` frames later as `initOutcome` says.
    void StartInitialisation();
    PlatformInitState initOutcome = PlatformInitState::Initialised;
    int initFrames = 1;

    // ---- the logged-in user ----
    std::shared_ptr<PlatformRequest<LoggedInUserAnswer>> RequestLoggedInUser();
    LoggedInUserAnswer loggedInUser;
    int userFrames = 1;

    // ---- the avatar check ----
    std::shared_ptr<PlatformRequest<AvatarCheckResult>> CheckUserHasAvatar(std::uint64_t userId);
    // Per user; an unscripted user has an avatar.
    std::map<std::uint64_t, AvatarCheckResult> avatarChecks;
    int checkFrames = 1;
    // Every user id the service was asked about, in order.
    std::vector<std::uint64_t> checkedUsers;

    // ---- entities ----
    // The load states an entity reports after each load call, one a frame.
    std::vector<int> loadScript = {2, 3, 3};

    // ---- headset ----
    bool firstGenerationQuest = false;
    // The service's level-of-detail manager for the player's avatars.
    AvatarLodManager lodManager;

    // ---- the avatar service's own log ----
    void Log(const std::string& line) { avatarLog.push_back(line); }
    std::vector<std::string> avatarLog;

private:
    bool m_initStarted = false;
    std::int64_t m_initDue = 0;
};

// The service's lip-sync behaviour, carried by its manager object.
class AvatarLipSync : public Behaviour {};

// A received packet larger than this, or an empty one, is dropped: a peer's
// bytes never reach the avatar decoder unbounded.
constexpr std::size_t kMaxAvatarPacketBytes = 16 * 1024;

// The avatar service's entity: loads an avatar (a user's from the content
// network, or local files) and reports each load-state change to its
// listener; records and applies stream data.
class AvatarEntity : public Behaviour {
public:
    static constexpr int LOAD_FAILED = -1;
    static constexpr int LOAD_SUCCESS = 3;

    bool isLocal = true;
    std::uint64_t _userId = 0;
    // Told after every change of `LoadState()`.
    std::function<void()> loadStateListener;

    int LoadState() const { return m_loadState; }
    bool HasJoints() const { return m_hasJoints; }

    // Loads `_userId`'s avatar from the content network.
    void LoadUser();
    // Loads local files; a source other than zip or streaming assets throws
    // std::out_of_range.
    void LoadAssets(const std::vector<std::string>& paths, int source);
    void Teardown();
    void CreateEntity();

    std::vector<std::uint8_t> RecordStreamData(AvatarStreamLod lod);
    // False (and nothing applied) for an empty or oversized packet.
    bool ApplyStreamData(const std::vector<std::uint8_t>& packet);
    void ForceStreamLod(AvatarStreamLod lod) { forcedStreamLod = static_cast<int>(lod); }

    void SetBodyTracking(GameObject* inputManager) { bodyTracking = inputManager; }
    void SetLipSync(Component* behaviour) { lipSync = behaviour; }
    bool TrackingPoseValid() const { return trackingPoseValid; }

    // What the service was asked, for tests and the play report.
    struct LoadCall {
        bool fromCdn = false;
        std::uint64_t userId = 0;
        std::vector<std::string> paths;
        int source = 0;
    };
    std::vector<LoadCall> loads;
    std::vector<std::vector<std::uint8_t>> applied;
    int forcedStreamLod = -1;
    GameObject* bodyTracking = nullptr;
    Component* lipSync = nullptr;
    bool trackingPoseValid = true;
    int teardowns = 0;

protected:
    void Update() override;

private:
    void BeginLoad();
    void SetLoadState(int state);

    int m_loadState = 0;
    bool m_hasJoints = false;
    std::vector<int> m_pendingStates;
    std::uint32_t m_recordCount = 0;
};

}  // namespace engine
