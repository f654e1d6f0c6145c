#pragma once

#include "engine/core/Behaviour.h"

namespace engine {
class Animator;
class Button;
}  // namespace engine

namespace orvex {

// The slide-in panel that offers to switch power-ups, or the modifiers that
// clash with them, off. What either choice should do is not decided yet:
// both keys answer and do nothing.
class PowerupIncompatibleModsPanel : public engine::Behaviour {
public:
    // --- scene values ---
    engine::Button* disablePowerupsButton = nullptr;
    engine::Button* disableModsButton = nullptr;
    engine::Animator* animator = nullptr;

    bool Active() const { return active; }
    void Show();
    void Hide();
    void Toggle();

    void DisablePowerupsAction() {}
    void DisableModsAction() {}

protected:
    void Start() override;

private:
    bool active = false;
};

}  // namespace orvex
