#pragma once

#include "engine/core/Behaviour.h"

#include <functional>
#include <string>

namespace engine {
class GameObject;
}

namespace orvex {

// The party-mode name keyboard of the results scene. Headless, the keyboard
// is its open flag and the callback that receives the entered text (Submit).
// Its scene-wide instance is cleared by every scene change, so a scene never
// sees the one of the scene before it.
class PartyModeKeyboard : public engine::Behaviour {
public:
    static inline PartyModeKeyboard* s_instance = nullptr;

    engine::GameObject* wrap = nullptr;  // the keyboard's backdrop

    // Shows the backdrop and opens the keyboard with an empty line; nothing
    // without an instance.
    static void ShowKeyboard(std::function<void(const std::string&)> callback);
    static void HideKeyBoard();
    static bool IsOpen() { return s_instance && s_instance->m_open; }
    // The player confirms the typed text: the keyboard closes and the
    // callback gets the text.
    static void Submit(const std::string& text);

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    bool m_open = false;
    std::function<void(const std::string&)> m_callback;
};

}  // namespace orvex
