#pragma once

#include "engine/core/Behaviour.h"

namespace engine {
class VRControllerEvents;
}

namespace orvex {

// Tells whether a hand is in the pointing pose: the index finger off the
// trigger (not both touching and pressing it), the other fingers on the grip
// and the thumb on the touchpad (each touched or pressed).
class Util_ControlGesturesHelper : public engine::Behaviour {
public:
    // The controller events of this object when none is set.
    engine::VRControllerEvents* m_controllerEvents = nullptr;
    bool exactPointer = true;

    bool IsOnPointerPosition() const;

protected:
    void Awake() override;
};

}  // namespace orvex
