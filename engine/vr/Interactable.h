#pragma once

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Handle.h"

namespace engine {

class Interactable;
class SnapDropZone;

struct InteractableEventArgs {
    GameObject* interactingObject = nullptr;  // the controller (or pointer's controller)
};

// An object the player's hands can touch, use and grab.
//
// A hand touches it when the hand's touch collider (InteractTouch) meets one of
// its colliders; while touched the hand's use button (InteractUse, the trigger
// by default) uses it when `isUsable`, and the grab button (InteractGrab, the
// grip) picks it up when `isGrabbable`. A laser pointer touches what it points
// at and, with `pointerActivatesUseAction`, uses it with its selection button.
//
// Use is held by default: it ends when the button is let go. With
// `holdButtonToUse` false a press starts the use and the next press ends it
// (a toggle, as the record player's button works). `useOnlyIfGrabbed` takes
// use presses only from the hand that holds the object.
//
// Game objects derive from it and override the virtual steps; an override
// that does not call the base leaves the state unchanged (a record player
// that is busy ignores a use this way).
class Interactable : public Behaviour {
public:
    using InteractableEvent = Event<Interactable&, const InteractableEventArgs&>;

    bool isGrabbable = false;
    bool holdButtonToGrab = true;
    bool isUsable = false;
    bool holdButtonToUse = true;
    bool useOnlyIfGrabbed = false;
    bool pointerActivatesUseAction = false;
    // A held object follows the hand; a control that moves its own way while
    // held (a slider handle) turns this off.
    bool followsGrabbingHand = true;

    InteractableEvent InteractableObjectTouched, InteractableObjectUntouched;
    InteractableEvent InteractableObjectUsed, InteractableObjectUnused;
    InteractableEvent InteractableObjectGrabbed, InteractableObjectUngrabbed;

    // Touch may come from several hands at once; use and grab from one.
    virtual void StartTouching(GameObject* touchingObject);
    virtual void StopTouching(GameObject* touchingObject);
    virtual void StartUsing(GameObject* usingObject);
    virtual void StopUsing(GameObject* usingObject);
    virtual void Grabbed(GameObject* grabbingObject);
    virtual void Ungrabbed(GameObject* grabbingObject);

    bool IsTouched() const;
    bool IsTouchedBy(const GameObject* obj) const;
    bool IsUsing() const { return GetUsingObject() != nullptr; }
    bool IsGrabbed() const { return GetGrabbingObject() != nullptr; }
    std::vector<GameObject*> GetTouchingObjects() const;
    GameObject* GetUsingObject() const { return m_using.get(); }
    GameObject* GetGrabbingObject() const { return m_grabbing.get(); }

    // Ends every interaction now: released, no longer used, untouched (with
    // their events), and every hand forgets it.
    void ForceStopInteracting();

    bool IsInSnapDropZone() const { return GetStoredSnapDropZone() != nullptr; }
    SnapDropZone* GetStoredSnapDropZone() const;

    Interactable() = default;
    // A copy starts with no interaction and no listeners.
    Interactable(const Interactable& other);

protected:
    // A hidden or disabled object cannot stay held or touched.
    void OnDisable() override;

private:
    friend class SnapDropZone;
    std::vector<Handle<GameObject>> m_touching;
    Handle<GameObject> m_using;
    Handle<GameObject> m_grabbing;
    Handle<SnapDropZone> m_snapZone;
};

}  // namespace engine
