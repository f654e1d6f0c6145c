/*
 * Passes enable and normalize requests on to the enabler's note, after Start has logged an error
 * if none is assigned.
 */
#include "notes/NoteEnabler.h"

#include "engine/core/CensusEntry.h"
#include "engine/core/Log.h"
#include "notes/Game_Note.h"

namespace orvex {

void NoteEnabler::Start()
{
    if (!parentNote) engine::Log::Error("NoteEnabler on " + gameObject()->name() + " needs its parent note assigned");
}

void NoteEnabler::DoTrigger(bool enable)
{
    // Without a parent note the request is dropped.
    if (parentNote) parentNote->OnEnablerCollision(enable);
}

void NoteEnabler::DoNormalize()
{
    if (parentNote) parentNote->NormaliceSpecialsVars();
}

}  // namespace orvex

ENGINE_COMPONENT(orvex::NoteEnabler);
