#pragma once

#include <functional>
#include <string>

namespace engine {
class GameObject;
class Text;
}  // namespace engine

namespace orvex {

namespace Utils {
class VRTKButtonHelper;
}

// One key of the menus as the scenes build it: a canvas child named after
// its operation, with an Image face, a Text label that fits a rect short of
// the face's edges, a box collider the size of
// its rectangle, an Interactable that the laser uses with the trigger (the use
// runs `operation`), an Animator holding "Normal", "Hover", "Out", "Pressed"
// and "Disabled", a VRTKButtonHelper, and the hover and click sounds. The laser-driven player and the
// tests find keys by their object's name.
struct VRKey {
    engine::GameObject* object = nullptr;
    engine::Text* label = nullptr;
    Utils::VRTKButtonHelper* helper = nullptr;

    // Metres between a key's edge and its label's rect, at each side (half that above and below).
    static constexpr float LABEL_MARGIN = 0.02f;

    static VRKey Make(engine::GameObject* parent, const std::string& name, const std::string& labelText,
                      std::function<void()> operation, float width = 0.3f, float height = 0.1f);
    // The Animator's states and the triggers that lead to them, as every key has them.
    static void AddKeyStates(engine::GameObject* object);
    // Uses the key named `name` below `root` as the laser would (touch, use,
    // release, untouch); false when there is no such key.
    static bool Press(engine::GameObject* root, const std::string& name);
};

}  // namespace orvex
