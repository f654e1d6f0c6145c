#pragma once

#include "versus/types/BaseRoom.h"

#include "engine/core/Event.h"

namespace orvex::Versus {

// The versus room the local client is in.
class Room : public Types::BaseRoom {
public:
    engine::Event<> OnStateChanged;

    Room() = default;
    // Copies the record; listeners are not copied.
    Room(const Room& other) : Types::BaseRoom(other) {}
    Room& operator=(const Room& other)
    {
        Types::BaseRoom::operator=(other);
        return *this;
    }

    // The local user owns the room.
    bool IsHost() const;

    // Takes the server's newer state of this room: its players, state, level
    // and password, and its owner when the new state lists one; then plays
    // the level's modifiers and difficulty on this machine.
    void UpdateState(const Types::BaseRoom& room);
};

}  // namespace orvex::Versus
