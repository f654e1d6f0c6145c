/*
 * Gives a hand its hold on one interactable, recorded on both sides: m_grabbed here and the
 * grabbing object stored in the interactable. GetGrabbedObject trusts the hold only while both
 * agree, so an object that another hand took, or that ended the grab itself, stops counting at
 * once. Update turns button state into AttemptGrab or ForceRelease, and both grab paths meet in
 * ForceGrab, which stores the offsets that Follow applies at each pose event.
 */
#include "engine/vr/InteractGrab.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Rigidbody.h"
#include "engine/vr/InteractTouch.h"
#include "engine/vr/Interactable.h"
#include "engine/vr/VRControllerEvents.h"
#include "engine/vr/XR.h"

namespace engine {

InteractGrab::InteractGrab(const InteractGrab& other) : Behaviour(other), grabButton(other.grabButton) {}

Interactable* InteractGrab::GetGrabbedObject() const
{
    Interactable* g = m_grabbed.get();
    return g && g->GetGrabbingObject() == gameObject() ? g : nullptr;
}

bool InteractGrab::AttemptGrab()
{
    auto* touch = GetComponent<InteractTouch>();
    Interactable* touched = touch ? touch->GetTouchedObject() : nullptr;
    if (!touched || !touched->isGrabbable || !touched->isActiveAndEnabled()) return false;
    return ForceGrab(touched);
}

bool InteractGrab::ForceGrab(Interactable* target)
{
    if (!target) return false;
    // Only a different object is dropped first; grabbing the held one again just takes new
    // offsets.
    if (GetGrabbedObject() && GetGrabbedObject() != target) ForceRelease();
    target->Grabbed(gameObject());
    // Grabbed is virtual and may refuse, so success is read back from the target.
    if (target->GetGrabbingObject() != gameObject()) {
        m_grabbed = nullptr;
        return false;
    }
    m_grabbed = target;
    // Keep where it sits in the hand (taken after an unsnap moved it).
    Transform* hand = transform();
    Transform* held = target->transform();
    const Quaternion inv = Quaternion::Inverse(hand->rotation());
    // With an unrotated, unscaled hand at (1,0,0) and the object at (1,0,2), the offset is
    // (0,0,2); once the hand is at (3,0,0), Follow puts the object at (3,0,2).
    m_offsetRotation = inv * held->rotation();
    m_offsetPosition = hand->InverseTransformPoint(held->position());
    return true;
}

void InteractGrab::ForceRelease()
{
    Interactable* g = GetGrabbedObject();
    // Cleared before Ungrabbed raises its event, so a listener that asks this hand already finds
    // it empty.
    m_grabbed = nullptr;
    if (!g) return;
    g->Ungrabbed(gameObject());
    if (auto* body = g->GetComponent<Rigidbody>()) {
        if (auto* events = GetComponent<VRControllerEvents>()) {
            body->SetVelocity(events->GetVelocity());
            body->SetAngularVelocity(events->GetAngularVelocity());
        }
    }
}

void InteractGrab::Follow()
{
    Interactable* g = GetGrabbedObject();
    if (!g) {
        m_grabbed = nullptr;
        return;
    }
    if (!g->followsGrabbingHand) return;
    Transform* hand = transform();
    g->transform()->SetPositionAndRotation(hand->TransformPoint(m_offsetPosition), hand->rotation() * m_offsetRotation);
}

void InteractGrab::OnEnable()
{
    m_posesToken = XR::PosesUpdated().Add([this] { Follow(); });
}

void InteractGrab::OnDisable()
{
    XR::PosesUpdated().Remove(m_posesToken);
    ForceRelease();
}

void InteractGrab::Update()
{
    auto* events = GetComponent<VRControllerEvents>();
    ControllerButton button;
    if (!events || !ButtonOfAlias(grabButton, button)) return;
    const ButtonState& b = events->state().button(button);
    Interactable* held = GetGrabbedObject();
    if (!held) m_grabbed = nullptr;

    if (b.down) {
        if (held && !held->holdButtonToGrab)
            ForceRelease();  // second press of a toggle
        else if (!held)
            AttemptGrab();
    } else if (held && held->holdButtonToGrab && !b.pressed) {
        // Tests the level, not the release edge, so an object taken by ForceGrab with the button
        // up is dropped at the next Update.
        ForceRelease();
    }
}

}  // namespace engine
