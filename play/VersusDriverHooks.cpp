/*
 * Fills two versus hooks with lambdas that look the driver up at each call, so quitting without a
 * driver does nothing.
 */
#include "play/VersusDriverHooks.h"

#include "play/GameControlManager.h"
#include "versus/VersusHooks.h"

namespace orvex {

void RegisterVersusDriverHooks()
{
    auto& hooks = Versus::VersusHooks::Get();
    hooks.driverExists = [] { return GameControlManager::ImActive(); };
    hooks.quitGameFromMP = [] {
        if (GameControlManager::s_instance) GameControlManager::s_instance->QuitGameFromMP();
    };
}

}  // namespace orvex
