/*
 * Turns a controller button into use of the touched interactable, either held or toggled. As with
 * a grab, the use counts only while m_using and the interactable's own using object agree, so a
 * use ended from the other side is noticed at the next query. Update reads button and touch, then
 * goes through StartUsing and StopUsing, which other code may also call directly.
 */
#include "engine/vr/InteractUse.h"

#include "engine/core/GameObject.h"
#include "engine/vr/InteractTouch.h"
#include "engine/vr/Interactable.h"
#include "engine/vr/VRControllerEvents.h"

namespace engine {

InteractUse::InteractUse(const InteractUse& other) : Behaviour(other), useButton(other.useButton) {}

Interactable* InteractUse::GetUsingObject() const
{
    Interactable* u = m_using.get();
    return u && u->GetUsingObject() == gameObject() ? u : nullptr;
}

void InteractUse::StartUsing(Interactable* target)
{
    if (!target) return;
    if (Interactable* current = GetUsingObject(); current && current != target) StopUsing();
    target->StartUsing(gameObject());
    // An override may refuse the use; then this hand holds nothing.
    m_using = target->GetUsingObject() == gameObject() ? target : nullptr;
}

void InteractUse::StopUsing()
{
    Interactable* u = GetUsingObject();
    m_using = nullptr;
    if (u) u->StopUsing(gameObject());
}

void InteractUse::Update()
{
    auto* events = GetComponent<VRControllerEvents>();
    ControllerButton button;
    if (!events || !ButtonOfAlias(useButton, button)) return;
    const ButtonState& b = events->state().button(button);
    Interactable* current = GetUsingObject();
    if (!current) m_using = nullptr;

    auto* touch = GetComponent<InteractTouch>();
    Interactable* touched = touch ? touch->GetTouchedObject() : nullptr;

    if (b.down) {
        // The return keeps the press that ends a toggle from starting the same object again.
        if (current && !current->holdButtonToUse) {
            StopUsing();  // second press of a toggle
            return;
        }
        if (touched && touched->isUsable && touched->isActiveAndEnabled() &&
            (!touched->useOnlyIfGrabbed || touched->GetGrabbingObject() == gameObject()))
            StartUsing(touched);
        return;
    }
    if (!current || !current->holdButtonToUse) return;
    // With the button down and the hand off the object, the use goes on if this hand grabs it and
    // ends if not. Toggled uses returned above, so losing touch does not end them.
    const bool stillHeld = b.pressed && (touched == current || current->GetGrabbingObject() == gameObject());
    if (!stillHeld) StopUsing();
}

void InteractUse::OnDisable() { StopUsing(); }

}  // namespace engine
