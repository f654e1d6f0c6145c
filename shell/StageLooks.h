#pragma once

#include <array>

namespace engine {
class GameObject;
}

namespace orvex {

class GameControlManager;
class Game_ControllIndicator;

// The looks a note template carries: its sphere, holo ring and force-play
// sphere, each with one material the whole kind shares.
void DressNoteLooks(engine::GameObject* noteTemplate);

// The stage's looks of a play: the driver's hold on the orbs' bodies, rings,
// punch rings and neon rims, the platform tiles it flashes, the section
// particles, the feet marker, the special sections' open and close effects
// and the force gauges.
void DressStageLooks(GameControlManager& driver, const std::array<Game_ControllIndicator*, 2>& orbs,
                     engine::GameObject* platform);

}  // namespace orvex
