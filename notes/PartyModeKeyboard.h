#pragma once

#include <functional>
#include <string>

#include "engine/core/Behaviour.h"

namespace engine {
class GameObject;
class Text;
}  // namespace engine

namespace orvex {

// The results scene's holder of the party name keyboard: the one VR keyboard
// opens on its own empty line at the anchor, untitled and without close keys
// (a party play must be given a name), over the holder's backdrop.
// Its scene-wide instance is cleared by every scene change.
class PartyModeKeyboard : public engine::Behaviour {
public:
    static inline PartyModeKeyboard* s_instance = nullptr;

    engine::GameObject* keyboardAnchor = nullptr;
    engine::GameObject* wrap = nullptr;  // the keyboard's backdrop
    engine::Text* field = nullptr;

    // `Callback` gets the entered text. Nothing without an instance.
    static void ShowKeyboard(std::function<void(const std::string&)> Callback);
    static void HideKeyBoard();

protected:
    void Awake() override;
    void OnDestroy() override;
};

}  // namespace orvex
