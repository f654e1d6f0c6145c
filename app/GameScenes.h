#pragma once

namespace orvex {

// Registers every scene of the game with the engine's scene manager, the
// first registered being the one the runner starts with. Each area adds its
// scenes here through its own registration function.
void RegisterGameScenes();

// The name of the scene the runner loads first.
const char* FirstSceneName();

}  // namespace orvex
