#pragma once

#include "engine/core/Behaviour.h"

namespace engine {
class Interactable;
}

namespace orvex {

// A key's feedback: touching it plays the hover sound and using it the click
// sound of the interface-sound player, in place of a controller vibration.
// Nothing plays in a scene without a sound player.
class Util_InteractHapticsCustom : public engine::Behaviour {
public:
    int hoverSoundIndex = 1;
    int hoverSoundClick = 2;
    engine::Interactable* interactable = nullptr;  // the one on this object when not set

    void HapticsOnTouch();
    void HapticsOnUse();

protected:
    void Awake() override;
};

}  // namespace orvex
