#pragma once

#include "engine/core/Behaviour.h"

namespace orvex {

class Game_Note;

// The enabler collider of a note (tag "EnablerPoint"): points back to its
// note, so the track markers and beat zones reach the note through the
// driver's cache by this object's instance id.
class NoteEnabler : public engine::Behaviour {
public:
    Game_Note* parentNote = nullptr;
    Game_Note* ParentNote() const { return parentNote; }

    void DoTrigger(bool enable);
    void DoNormalize();

protected:
    void Start() override;
};

}  // namespace orvex
