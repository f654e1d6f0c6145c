#include "notes/Game_Note.h"

#include "notes/Game_LineWaveCustom.h"

namespace orvex {

void Game_Note::Init(GameControlManager* driver)
{
    m_driver = driver;
    if (!IsRail()) return;
    if (auto* line = gameObject()->GetComponentInChildren<Game_LineWaveCustom>(true)) {
        line->targetOptional = SpiralNodePositions ? *SpiralNodePositions : *NoteRef.Segments;
        line->BuildLine();
    }
}

}  // namespace orvex
