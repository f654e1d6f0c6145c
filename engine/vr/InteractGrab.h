#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Handle.h"
#include "engine/vr/XRTypes.h"

namespace engine {

class Interactable;

// A hand's grab: on the controller object beside VRControllerEvents and
// InteractTouch. Pressing `grabButton` picks up the touched interactable when
// it is grabbable; from then on it keeps its pose relative to the hand,
// updated as soon as the frame's poses are in (before physics, so its
// colliders are where the hand put them). Letting go drops it (the next press
// with `holdButtonToGrab` off), handing it the hand's velocity when it has a
// rigid body.
class InteractGrab : public Behaviour {
public:
    ButtonAlias grabButton = ButtonAlias::GripPress;

    Interactable* GetGrabbedObject() const;
    // Grabs what the hand touches, if it can; true when it now holds it.
    bool AttemptGrab();
    // Grabs `target` now wherever it is.
    bool ForceGrab(Interactable* target);
    void ForceRelease();

    InteractGrab() = default;
    InteractGrab(const InteractGrab& other);

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    void Follow();

    Handle<Interactable> m_grabbed;
    Vector3 m_offsetPosition;
    Quaternion m_offsetRotation;
    Event<>::Token m_posesToken{};
};

}  // namespace engine
