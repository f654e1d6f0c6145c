/*
 * Gives the player's id and name from the platform layer and keeps them in static strings until a
 * reset. An empty string means "not known yet", so an empty answer from the platform is asked for
 * again at the next call. Both getters hook the engine reset before anything is cached.
 */
#include "state/UserManager.h"

#include "engine/core/Runtime.h"
#include "engine/math/Random.h"
#include "state/PlatformStatus.h"

#include <mutex>
#include <random>

namespace orvex {

namespace {

// The flag lets repeated calls from both getters add a single handler.
void HookReset()
{
    static std::once_flag hooked;
    std::call_once(hooked, [] { engine::Runtime::AddResetHandler([] { UserManager::Reset(); }); });
}

std::string PlatformUserID()
{
    using VR = PlatformStatus::VRPlatform;
    switch (PlatformStatus::CurrentVRPlatform()) {
    // The Steam platform covers two stores, so the leaderboard decides whose id counts.
    case VR::STEAM:
        if (PlatformStatus::CurrentBoardPlatform() == PlatformStatus::LeaderboardPlatform::VIVEPORT)
            return PlatformStatus::MyViveportID();
        return std::to_string(PlatformStatus::MySpringID());
    case VR::PLAYSTATION: return PlatformStatus::MyPSVRID();
    default: return std::to_string(PlatformStatus::MyID());
    }
}

}  // namespace

std::string UserManager::GetUserID()
{
    HookReset();
    if (!_userID.empty()) return _userID;
    // Tested after the cache, so an id once obtained stays in use.
    if (!PlatformStatus::IsInitialized()) {
        // Two players starting at once must not share it, so it is not drawn
        // from the game's seeded generator.
        if (_fallbackID.empty()) {
            engine::RandomGenerator draw(static_cast<int>(std::random_device{}()));
            _fallbackID = std::to_string(draw.Range(0, 100000));
        }
        return _fallbackID;
    }
    _userID = PlatformUserID();
    return _userID;
}

std::string UserManager::GetUserName()
{
    HookReset();
    if (!_userName.empty()) return _userName;
    if (!PlatformStatus::IsInitialized()) return "Player " + GetUserID();
    _userName = PlatformStatus::MyUserName();
    return _userName;
}

void UserManager::Reset()
{
    _userID.clear();
    _userName.clear();
    _fallbackID.clear();
}

}  // namespace orvex
