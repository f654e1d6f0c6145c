#pragma once

namespace engine {
class GameObject;
}

namespace orvex {

// Builds, into the scene being built, the menu room of the menu controller
// ("1.Room"): the rig with both laser pointers, the no-render camera, the two
// fade overlays, the scene's preloader, the interface sounds, the notices and
// onboarding screens, and every panel of the menu as a world-space canvas
// with its keys.
void BuildMenuControllerRoom();

// The one VR text keyboard "[InputFieldKeyboard]" (under `parent`, or at the
// scene root): its wrapper, own field with title and cursor, letter and
// number keys, shift, delete, switch, Enter, space, paste and the close keys.
void BuildKeyboard(engine::GameObject* parent);

}  // namespace orvex
