#include "selection/menu/HomeNewsPrompt.h"

#include "online/ControlNewsUpdates.h"
#include "state/Game_InfoProvider.h"

namespace orvex {

bool ForceNewsPromptOpen(const Game_InfoProvider* info)
{
    // Once a song was started the player has seen the menu: a later visit
    // home never puts the news in the way again.
    if (!info || info->HasBeenInitialized || !ControlNewsUpdates::s_instance) return false;
    if (!Game_InfoProvider::ShowNewsPrompt()) return false;
    ControlNewsUpdates::ForceNewsOpen = true;
    return true;
}

}  // namespace orvex
