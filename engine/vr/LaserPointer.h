#pragma once

#include <cstdint>

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Handle.h"
#include "engine/math/Ray.h"
#include "engine/vr/XRTypes.h"

namespace engine {

class Interactable;
class LaserPointer;

struct PointerEventArgs {
    GameObject* target = nullptr;
    Vector3 point;
    float distance = 0.0f;
    HandSide hand = HandSide::Right;
};

// A laser pointer on a controller object: a ray along the controller's
// forward axis, up to `maximumLength`.
//
// `activationButton` switches it on (while held, or on each press with
// `holdButtonToActivate` off); None leaves it to code (TurnOn, TurnOff,
// ForceOff). While on it reports what it points at and where, each frame
// right after the poses are in:
// - widgets of world-space canvases, through the scene's RayInputModule:
//   enter, exit, down and up with the selection button, click when down and
//   up land on the same widget;
// - colliders (physics ray cast on `layerMask`): an Interactable hit is
//   touched by the controller while pointed at and, with
//   `pointerActivatesUseAction`, used with the selection button.
// Whichever is nearer wins. PointerEnter and PointerExit follow the target;
// PointerSelect fires when the selection button is let go over one.
class LaserPointer : public Behaviour {
public:
    using PointerEvent = Event<LaserPointer&, const PointerEventArgs&>;

    ButtonAlias activationButton = ButtonAlias::ButtonOnePress;
    bool holdButtonToActivate = true;
    ButtonAlias selectionButton = ButtonAlias::TriggerPress;
    float maximumLength = 100.0f;
    std::uint32_t layerMask = 0xFFFFFFFFu & ~(1u << 2);  // all but "Ignore Raycast"
    bool interactWithObjects = true;

    PointerEvent PointerEnter, PointerExit, PointerSelect;

    bool IsOn() const { return m_on; }
    void TurnOn();
    void TurnOff();
    // Off at once: a press in progress ends without a click, and a held
    // activation button has to be pressed again.
    void ForceOff();
    void Toggle(bool on) { on ? TurnOn() : TurnOff(); }

    // The controller the pointer belongs to (from VRControllerEvents on the
    // same object; the right hand without one).
    HandSide hand() const;
    Ray ray() const;
    GameObject* pointerTarget() const { return m_target.get(); }
    bool isHitting() const { return m_target.get() != nullptr; }
    Vector3 hitPoint() const { return m_hitPoint; }
    float hitDistance() const { return m_hitDistance; }
    // Length of the visible beam: to the hit, else the maximum.
    float beamLength() const { return isHitting() ? m_hitDistance : maximumLength; }

    // One pointer step; the XR service calls it after each frame's poses.
    void Process();

    LaserPointer() = default;
    LaserPointer(const LaserPointer& other);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void SwitchOff();
    void SetTarget(GameObject* target, Interactable* interactable);
    void StopUsingPointed();

    bool m_on = false;
    Handle<GameObject> m_target;
    Handle<Interactable> m_pointedInteractable;
    Handle<Interactable> m_using;
    bool m_uiPointerActive = false;
    Vector3 m_hitPoint;
    float m_hitDistance = 0.0f;
    Event<>::Token m_posesToken = 0;
};

}  // namespace engine
