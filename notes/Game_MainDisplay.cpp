#include "notes/Game_MainDisplay.h"

#include "engine/ui/Text.h"
#include "play/GameControlManager.h"
#include "play/PlayInputs.h"

namespace orvex {

void Game_MainDisplay::Start()
{
    GameControlManager* driver = m_gameManager ? m_gameManager : GameControlManager::s_instance;
    if (!driver || !driver->hasStateObject() || !m_trackName) return;
    const PlayInputs& in = driver->inputs();
    m_trackName->setText(in.name + " by " + in.author);
}

}  // namespace orvex
