/*
 * Keeps one process-wide set of callbacks into the game and answers false or an empty string where
 * a callback is not set. The first call to Get also registers a runtime reset handler that empties
 * the set, so the callbacks must be set again after a reset.
 */
#include "versus/VersusHooks.h"

#include "engine/core/CensusEntry.h"
#include "engine/core/Runtime.h"

#include <mutex>

namespace orvex::Versus {

VersusHooks& VersusHooks::Get()
{
    static VersusHooks hooks;
    static std::once_flag hooked;
    std::call_once(hooked, [] { engine::Runtime::AddResetHandler([] { VersusHooks::Reset(); }); });
    return hooks;
}

// Assigns into the same object, so references handed out by Get stay valid while their functions
// become empty.
void VersusHooks::Reset() { Get() = VersusHooks{}; }

bool VersusHooks::DriverExists()
{
    const auto& hooks = Get();
    return hooks.driverExists && hooks.driverExists();
}

bool VersusHooks::SongSelectionExists()
{
    const auto& hooks = Get();
    return hooks.songSelectionExists && hooks.songSelectionExists();
}

std::string VersusHooks::SelectedTrackName()
{
    const auto& hooks = Get();
    return SongSelectionExists() && hooks.selectedTrackName ? hooks.selectedTrackName() : std::string();
}

}  // namespace orvex::Versus

ENGINE_HOOK("VersusHooks::driverExists", orvex::Versus::VersusHooks::Get().driverExists);
ENGINE_HOOK("VersusHooks::quitGameFromMP", orvex::Versus::VersusHooks::Get().quitGameFromMP);
ENGINE_HOOK("VersusHooks::songSelectionExists", orvex::Versus::VersusHooks::Get().songSelectionExists);
ENGINE_HOOK("VersusHooks::selectedTrackName", orvex::Versus::VersusHooks::Get().selectedTrackName);
