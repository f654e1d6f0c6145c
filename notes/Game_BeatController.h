#pragma once

#include "engine/core/Behaviour.h"
#include "notes/Game_Note.h"

namespace engine {
class PolicyList;
}

namespace orvex {

class PlayDriverView;

// A trigger zone on the track that stamps a hit quality on the notes whose
// enabler passes it; a Perfect zone also shows the note's perfect signal.
// An orb's grade at the touch replaces the stamp.
class Game_BeatController : public engine::Behaviour {
public:
    Game_Note* note = nullptr;  // the last note stamped
    PlayDriverView* m_gameManager = nullptr;
    bool hideOnRun = true;
    Game_Note::ContactState m_state = Game_Note::ContactState::Perfect;
    engine::PolicyList* policy = nullptr;

    // The parent note of the enabler cached under that instance id, or null.
    Game_Note* GetNote(int instID) const;

protected:
    void Awake() override;
    void OnTriggerEnter(engine::Collider& other) override;
};

}  // namespace orvex
