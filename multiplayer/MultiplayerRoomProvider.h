#pragma once

#include "engine/core/Behaviour.h"

namespace orvex {

// The room list's data source. Its scene-wide instance is cleared by every
// scene change, so a scene never sees the one of the scene before it.
class MultiplayerRoomProvider : public engine::Behaviour {
public:
    static inline MultiplayerRoomProvider* s_instance = nullptr;
};

}  // namespace orvex
