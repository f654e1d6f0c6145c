/*
 * Writes the song's name and author into the label once at Start; without a driver, its state
 * object or the label, nothing is written.
 */
#include "notes/Game_MainDisplay.h"

#include "engine/core/CensusEntry.h"
#include "engine/ui/Text.h"
#include "notes/PlayDriverView.h"
#include "state/PlayInputs.h"

namespace orvex {

void Game_MainDisplay::Start()
{
    PlayDriverView* driver = m_gameManager ? m_gameManager : PlayDriverView::Current();
    if (!driver || !driver->hasStateObject() || !m_trackName) return;
    const PlayInputs& in = driver->inputs();
    m_trackName->setText(in.name + " by " + in.author);
}

}  // namespace orvex

ENGINE_COMPONENT(orvex::Game_MainDisplay);
