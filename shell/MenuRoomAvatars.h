#pragma once

namespace engine {
class GameObject;
class XRRig;
}  // namespace engine

namespace orvex {

class Game_PauseMenu;
class SongSelectionManager;

// The player's avatar set-up of the menu room: the avatar service's manager
// ("Avatar2SDK", with its lip sync and level of detail, and the event that
// says the service is ready), the switcher between the legacy avatar and the
// platform's newer one, the legacy avatar on the rig with the default body
// from the game's avatar bundle, the loading menu and the in-room swap of the
// pause menu's avatar rows, and the menu's answers to the loading menu (the
// pointer and the avatar prompts) and to the session players (whether other
// players' avatars show). Call once the pause menu and the menu controller's
// panels exist.
void PlaceMenuRoomAvatars(engine::GameObject* root, engine::XRRig* rig, SongSelectionManager* menu,
                          Game_PauseMenu* pauseMenu);

}  // namespace orvex
