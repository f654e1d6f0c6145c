#pragma once

#include "engine/core/Behaviour.h"

namespace engine {
class Animator;
class Button;
}  // namespace engine

namespace orvex {

// "Do you want to quit?": the confirm key quits through the menu controller,
// only while the panel shows, so a stray press on a hidden key does nothing.
class ExitGameConfirmationPanel : public engine::Behaviour {
public:
    engine::Button* cancelButton = nullptr;
    engine::Button* confirmButton = nullptr;
    engine::Animator* animator = nullptr;

    bool Active() const { return active; }
    void Show();
    void Hide();
    void Toggle() { active ? Hide() : Show(); }
    void CancelAction();
    void ConfirmAction();

protected:
    void Start() override;

private:
    bool active = false;
};

}  // namespace orvex
