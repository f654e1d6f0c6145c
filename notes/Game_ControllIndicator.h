#pragma once

#include "engine/core/Behaviour.h"

namespace orvex {

// The hit orb on a controller. Its transform is placed from the player's orb
// position and rotation settings; the hit logic comes with the notes.
class Game_ControllIndicator : public engine::Behaviour {};

}  // namespace orvex
