/*
 * Settles a rail by calling its parent note's CheckDisableAction with no hand; Start only logs a
 * missing parent, so NoteName and DoTrigger keep their own null checks.
 */
#include "notes/Game_NoteEndPoint.h"

#include "engine/core/CensusEntry.h"
#include "engine/core/Log.h"
#include "notes/Game_Note.h"
#include "notes/HitResult.h"

namespace orvex {

void Game_NoteEndPoint::Start()
{
    if (!parentNote)
        engine::Log::Error("Game_NoteEndPoint on " + gameObject()->name() + " needs its parent note assigned");
}

std::string Game_NoteEndPoint::NoteName() const { return parentNote ? parentNote->gameObject()->name() : ""; }

void Game_NoteEndPoint::DoTrigger()
{
    if (parentNote) parentNote->CheckDisableAction(HitHand::None, 1);
}

}  // namespace orvex

ENGINE_COMPONENT(orvex::Game_NoteEndPoint);
