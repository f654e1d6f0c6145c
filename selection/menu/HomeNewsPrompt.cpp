#include "selection/menu/HomeNewsPrompt.h"

#include "state/DisplayAndAudioOptions.h"
#include "state/InfoProviderSession.h"

namespace orvex {

bool ForceNewsPromptOpen(const InfoProviderSession* session, NewsPrompt* prompt)
{
    // Once a song was started the player has seen the menu: a later visit
    // home never puts the news in the way again.
    if (!session || session->HasBeenInitialized || !prompt || !prompt->PanelInScene()) return false;
    if (!DisplayAndAudioOptions::ShowNewsPrompt()) return false;
    prompt->ForceOpen();
    return true;
}

}  // namespace orvex
