/*
 * Plays back scripted platform answers against the frame counter. Requests carry their answer from
 * the start and only report ready once their due frame comes. An entity's load call copies the
 * platform's load script, and Update then hands out one state a frame through SetLoadState, which
 * calls the listener.
 */
#include "engine/services/AvatarService.h"

#include "engine/core/Time.h"

#include <stdexcept>

namespace engine {

namespace {
std::unique_ptr<AvatarPlatform>& Instance()
{
    // Held by pointer so Reset can swap the whole platform; a reference taken from Default before
    // that is then dangling.
    static std::unique_ptr<AvatarPlatform> s_platform = std::make_unique<AvatarPlatform>();
    return s_platform;
}
}  // namespace

template <typename T>
bool PlatformRequest<T>::Ready() const
{
    return Time::frameCount() >= dueFrame;
}
// The body of Ready is visible only in this source file, so each answer type used elsewhere needs
// an instantiation here to link.
template struct PlatformRequest<LoggedInUserAnswer>;
template struct PlatformRequest<AvatarCheckResult>;

AvatarPlatform& AvatarPlatform::Default() { return *Instance(); }

void AvatarPlatform::Reset() { Instance() = std::make_unique<AvatarPlatform>(); }

PlatformInitState AvatarPlatform::InitState() const
{
    if (!m_initStarted) return PlatformInitState::NotStarted;
    // Started on frame 10 with initFrames 1, it reads Initialising on frame 10 and initOutcome
    // from frame 11.
    return Time::frameCount() >= m_initDue ? initOutcome : PlatformInitState::Initialising;
}

void AvatarPlatform::StartInitialisation()
{
    if (m_initStarted) return;
    m_initStarted = true;
    m_initDue = Time::frameCount() + initFrames;
}

std::shared_ptr<PlatformRequest<LoggedInUserAnswer>> AvatarPlatform::RequestLoggedInUser()
{
    auto request = std::make_shared<PlatformRequest<LoggedInUserAnswer>>();
    request->dueFrame = Time::frameCount() + userFrames;
    // Copied at the time of asking; later changes to loggedInUser do not reach this request.
    request->answer = loggedInUser;
    return request;
}

std::shared_ptr<PlatformRequest<AvatarCheckResult>> AvatarPlatform::CheckUserHasAvatar(std::uint64_t userId)
{
    checkedUsers.push_back(userId);
    auto request = std::make_shared<PlatformRequest<AvatarCheckResult>>();
    request->dueFrame = Time::frameCount() + checkFrames;
    auto it = avatarChecks.find(userId);
    request->answer = it == avatarChecks.end() ? AvatarCheckResult::HasAvatar : it->second;
    return request;
}

void AvatarEntity::LoadUser()
{
    loads.push_back({true, _userId, {}, 0});
    BeginLoad();
}

void AvatarEntity::LoadAssets(const std::vector<std::string>& paths, int source)
{
    // Tested before anything is recorded, so a refused source leaves the loads and pending states
    // untouched.
    if (source != static_cast<int>(AvatarAssetSource::Zip) &&
        source != static_cast<int>(AvatarAssetSource::StreamingAssets))
        throw std::out_of_range("avatar asset source " + std::to_string(source));
    loads.push_back({false, 0, paths, source});
    BeginLoad();
}

void AvatarEntity::Teardown()
{
    ++teardowns;
    m_pendingStates.clear();
    m_hasJoints = false;
    // Comes last, so a listener that starts a new load here does not have its states cleared.
    if (m_loadState != 0) SetLoadState(0);
}

void AvatarEntity::CreateEntity() { m_hasJoints = false; }

// Replaces whatever an unfinished earlier load had left to report.
void AvatarEntity::BeginLoad() { m_pendingStates = AvatarPlatform::Default().loadScript; }

void AvatarEntity::Update()
{
    if (m_pendingStates.empty()) return;
    const int next = m_pendingStates.front();
    // Removed before the listener runs, since it may start a load or tear down and so replace this
    // list.
    m_pendingStates.erase(m_pendingStates.begin());
    // Updated ahead of SetLoadState so the listener sees joints that match the new state.
    if (next == LOAD_SUCCESS) m_hasJoints = true;
    if (next == LOAD_FAILED) m_hasJoints = false;
    SetLoadState(next);
}

void AvatarEntity::SetLoadState(int state)
{
    m_loadState = state;
    if (loadStateListener) loadStateListener();
}

std::vector<std::uint8_t> AvatarEntity::RecordStreamData(AvatarStreamLod lod)
{
    // A small, recognisable frame: the level of detail, then a running count.
    ++m_recordCount;
    std::vector<std::uint8_t> data{static_cast<std::uint8_t>(lod)};
    // Lowest byte first: the first record at High gives 1, 1, 0, 0, 0.
    for (int shift = 0; shift < 32; shift += 8) data.push_back(static_cast<std::uint8_t>(m_recordCount >> shift));
    return data;
}

bool AvatarEntity::ApplyStreamData(const std::vector<std::uint8_t>& packet)
{
    // A packet of exactly the maximum size is still accepted.
    if (packet.empty() || packet.size() > kMaxAvatarPacketBytes) return false;
    applied.push_back(packet);
    return true;
}

}  // namespace engine
