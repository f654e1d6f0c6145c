#pragma once

#include "engine/core/Behaviour.h"

namespace engine {
class GameObject;
class SpriteRenderer;
}  // namespace engine

namespace orvex::Utils {

// A swatch anywhere in the menus showing one of the four note colours
// (0 left, 1 right, 2 one-hand special, 3 two-hand special), taken from the
// older menu room's colours and, over them, the menu controller's.
class SpriteColorHelper : public engine::Behaviour {
public:
    int colorIndex = 0;
    engine::SpriteRenderer* spriteRenderer = nullptr;

protected:
    void Start() override;
    void OnEnable() override;

private:
    void Paint();
};

// Switches a key's collider off for a second after use, so a held trigger
// cannot use it twice.
class ButtonDisabler : public engine::Behaviour {
public:
    engine::GameObject* ColliderObject = nullptr;
    float disabledInterval = 0;
    bool checkInterval = false;

    void DisableOnUse();

protected:
    void FixedUpdate() override;
};

}  // namespace orvex::Utils
