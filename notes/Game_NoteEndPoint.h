#pragma once

#include <string>

#include "engine/core/Behaviour.h"

namespace orvex {

class Game_Note;

// The end collider of a rail (tag "EndPoint"). Passing the player's marker
// settles the rail as if the orb had reached it.
class Game_NoteEndPoint : public engine::Behaviour {
public:
    Game_Note* parentNote = nullptr;

    Game_Note* GameNote() const { return parentNote; }
    std::string NoteName() const;
    void DoTrigger();

protected:
    void Start() override;
};

}  // namespace orvex
