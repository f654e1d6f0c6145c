#pragma once

#include <string>

#include "engine/core/Behaviour.h"

namespace orvex {

class Game_Note;

// A hit collider of a note (tag "ContactPoint"); on a rail also each segment
// collider. Active until the holding orb counts a contact on it; when it then
// passes the player's marker, a still-active point is a failed segment.
class Game_NoteContactPoint : public engine::Behaviour {
public:
    Game_Note* parentNote = nullptr;
    bool isActive = true;
    int _startIndex = 0, _endIndex = 0;

    Game_Note* GameNote() const { return parentNote; }
    bool IsActive() const { return isActive; }
    std::string NoteName() const;

    // Re-arms the point.
    void OnControllCollision() { isActive = true; }
    // One failed rail segment for the parent note.
    void BlinkColorOnFail();
};

}  // namespace orvex
