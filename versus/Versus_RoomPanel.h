#pragma once

#include "versus/types/BaseRoom.h"

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/ui/Text.h"

namespace orvex {

// The versus room view: the joined room's name.
class Versus_RoomPanel : public engine::Behaviour {
public:
    // --- scene values ---
    // A rich-text label.
    engine::Handle<engine::Text> m_RoomName;

    void UpdateRoomInfo(const Versus::Types::BaseRoom& room)
    {
        if (auto* label = m_RoomName.get()) label->SetText(room.Name.value_or(""));
    }
    void ResetRoomInfo() {}
};

}  // namespace orvex
