/*
 * Holds the interaction state of one object: a list of touching hands, one user and one grabber.
 * Each step checks for null and repeats, changes the state, then raises its event, so listeners
 * see the new state. Hands call these steps and read the result back, which lets an override
 * refuse by leaving the state alone. ForceStopInteracting unwinds everything and also runs on
 * disable.
 */
#include "engine/vr/Interactable.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/vr/SnapDropZone.h"

namespace engine {

// Fields are copied by hand, so a new setting must be added here or copies fall back to its
// default.
Interactable::Interactable(const Interactable& other)
    : Behaviour(other),
      isGrabbable(other.isGrabbable),
      holdButtonToGrab(other.holdButtonToGrab),
      isUsable(other.isUsable),
      holdButtonToUse(other.holdButtonToUse),
      useOnlyIfGrabbed(other.useOnlyIfGrabbed),
      pointerActivatesUseAction(other.pointerActivatesUseAction),
      followsGrabbingHand(other.followsGrabbingHand)
{
}

void Interactable::StartTouching(GameObject* touchingObject)
{
    if (!touchingObject || IsTouchedBy(touchingObject)) return;
    m_touching.emplace_back(touchingObject);
    InteractableObjectTouched.Raise(*this, InteractableEventArgs{touchingObject});
}

void Interactable::StopTouching(GameObject* touchingObject)
{
    const auto it = std::find_if(m_touching.begin(), m_touching.end(),
                                 [touchingObject](const Handle<GameObject>& h) { return h.get() == touchingObject; });
    // The null test matters because an entry whose object is gone also reads null and would match
    // a null argument.
    if (!touchingObject || it == m_touching.end()) return;
    m_touching.erase(it);
    InteractableObjectUntouched.Raise(*this, InteractableEventArgs{touchingObject});
}

void Interactable::StartUsing(GameObject* usingObject)
{
    if (!usingObject || m_using.get() == usingObject) return;
    // A second user takes over: the unused event for the first comes before the used event for the
    // second.
    if (GameObject* previous = m_using.get()) StopUsing(previous);
    m_using = usingObject;
    InteractableObjectUsed.Raise(*this, InteractableEventArgs{usingObject});
}

void Interactable::StopUsing(GameObject* usingObject)
{
    if (!usingObject || m_using.get() != usingObject) return;
    m_using = nullptr;
    InteractableObjectUnused.Raise(*this, InteractableEventArgs{usingObject});
}

void Interactable::Grabbed(GameObject* grabbingObject)
{
    if (!grabbingObject || m_grabbing.get() == grabbingObject) return;
    // Taking an object out of a snap zone frees it first, so the unsnap event
    // comes before the grab.
    if (SnapDropZone* zone = m_snapZone.get()) zone->ForceUnsnap();
    // The earlier hand is not called; it finds out because its GetGrabbedObject no longer matches
    // the grabbing object.
    if (GameObject* previous = m_grabbing.get()) Ungrabbed(previous);
    m_grabbing = grabbingObject;
    InteractableObjectGrabbed.Raise(*this, InteractableEventArgs{grabbingObject});
}

void Interactable::Ungrabbed(GameObject* grabbingObject)
{
    if (!grabbingObject || m_grabbing.get() != grabbingObject) return;
    m_grabbing = nullptr;
    InteractableObjectUngrabbed.Raise(*this, InteractableEventArgs{grabbingObject});
}

bool Interactable::IsTouched() const
{
    return std::any_of(m_touching.begin(), m_touching.end(), [](const Handle<GameObject>& h) { return h.get(); });
}

bool Interactable::IsTouchedBy(const GameObject* obj) const
{
    return obj && std::any_of(m_touching.begin(), m_touching.end(),
                              [obj](const Handle<GameObject>& h) { return h.get() == obj; });
}

std::vector<GameObject*> Interactable::GetTouchingObjects() const
{
    std::vector<GameObject*> out;
    for (const auto& h : m_touching)
        if (GameObject* g = h.get()) out.push_back(g);
    return out;
}

void Interactable::ForceStopInteracting()
{
    if (GameObject* g = m_grabbing.get()) Ungrabbed(g);
    // Ungrabbed is virtual, so an override that skips the base could leave the handle set; this
    // clears it regardless, without an event. The use and touch state below get the same
    // treatment.
    m_grabbing = nullptr;
    if (GameObject* u = m_using.get()) StopUsing(u);
    m_using = nullptr;
    // Walks the separate list that GetTouchingObjects returns, since StopTouching erases from
    // m_touching during the loop.
    for (GameObject* t : GetTouchingObjects()) StopTouching(t);
    m_touching.clear();
}

SnapDropZone* Interactable::GetStoredSnapDropZone() const { return m_snapZone.get(); }

void Interactable::OnDisable() { ForceStopInteracting(); }

}  // namespace engine
