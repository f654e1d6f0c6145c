/*
 * Passes a failed segment on to the parent note as a line blink; without a parent, nothing blinks
 * and the name is empty.
 */
#include "notes/Game_NoteContactPoint.h"

#include "engine/core/CensusEntry.h"
#include "notes/Game_Note.h"

namespace orvex {

std::string Game_NoteContactPoint::NoteName() const { return parentNote ? parentNote->gameObject()->name() : ""; }

void Game_NoteContactPoint::BlinkColorOnFail()
{
    if (parentNote) parentNote->DoLineColorBlink();
}

}  // namespace orvex

ENGINE_COMPONENT(orvex::Game_NoteContactPoint);
