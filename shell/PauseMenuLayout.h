#pragma once

namespace engine {
class GameObject;
}

namespace orvex {

class Game_PauseMenu;

// Builds the pause and settings menu as every scene that has one lays it out:
// a world-space canvas before the player with page 0 (pause and practice
// variants, single-play, multiplayer and disconnection buttons), the
// game-over page, the settings pages 1 to 13, the tab strip, the navigation
// bar and the non-stop bar. The menu's object goes under `parent` (a new root
// object when null), closed. The scene brings its own event system.
Game_PauseMenu* BuildPauseMenu(engine::GameObject* parent);

}  // namespace orvex
