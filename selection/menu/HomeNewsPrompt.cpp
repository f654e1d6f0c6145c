#include "selection/menu/HomeNewsPrompt.h"

#include "state/Game_InfoProvider.h"

namespace orvex {

bool ForceNewsPromptOpen(const Game_InfoProvider* info, NewsPrompt* prompt)
{
    // Once a song was started the player has seen the menu: a later visit
    // home never puts the news in the way again.
    if (!info || info->HasBeenInitialized || !prompt || !prompt->PanelInScene()) return false;
    if (!Game_InfoProvider::ShowNewsPrompt()) return false;
    prompt->ForceOpen();
    return true;
}

}  // namespace orvex
