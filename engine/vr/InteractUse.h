#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/vr/XRTypes.h"

namespace engine {

class Interactable;

// A hand's use: on the controller object beside VRControllerEvents and
// InteractTouch. Pressing `useButton` uses the touched interactable when it
// is usable; letting go ends a held use, the next press ends a toggled one.
// A held use also ends when the hand stops touching the object (unless the
// hand holds it).
class InteractUse : public Behaviour {
public:
    ButtonAlias useButton = ButtonAlias::TriggerPress;

    Interactable* GetUsingObject() const;
    // Uses `target` now, as if pressed (the record player starts its own use
    // this way). Whatever this hand used before is let go first.
    void StartUsing(Interactable* target);
    void StopUsing();

    InteractUse() = default;
    InteractUse(const InteractUse& other);

protected:
    void Update() override;
    void OnDisable() override;

private:
    Handle<Interactable> m_using;
};

}  // namespace engine
