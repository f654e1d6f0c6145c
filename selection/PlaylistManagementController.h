#pragma once

#include "engine/core/Behaviour.h"

namespace orvex {

// The playlists panel of the menu. Its scene-wide instance is cleared by every
// scene change, so a scene never sees the one of the scene before it.
class PlaylistManagementController : public engine::Behaviour {
public:
    static inline PlaylistManagementController* s_instance = nullptr;
};

}  // namespace orvex
