/*
 * Tracks which interactables a hand's trigger overlaps and keeps at most one of them touched.
 * Trigger callbacks add and remove entries in m_contacts, Prune drops stale ones, and TouchNext
 * picks the oldest remaining entry whenever nothing is touched. Update repeats the pruning and
 * choosing each frame, because a touch can also end without a trigger exit. The touch itself is
 * recorded in the interactable too, and GetTouchedObject reports it only while both sides agree.
 */
#include "engine/vr/InteractTouch.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/vr/Interactable.h"

namespace engine {

InteractTouch::InteractTouch(const InteractTouch& other) : Behaviour(other), colliderRadius(other.colliderRadius) {}

void InteractTouch::Awake()
{
    if (!GetComponent<Collider>()) {
        auto* sphere = gameObject()->AddComponent<SphereCollider>();
        sphere->SetRadius(colliderRadius);
        sphere->SetIsTrigger(true);
    }
    // A body on a parent is enough, so a hand below a rig that has one gets no second body.
    if (!GetComponentInParent<Rigidbody>(true)) {
        auto* body = gameObject()->AddComponent<Rigidbody>();
        body->SetIsKinematic(true);
        body->SetUseGravity(false);
    }
}

Interactable* InteractTouch::GetTouchedObject() const
{
    Interactable* t = m_touched.get();
    // The interactable may have ended the touch itself (ForceStopInteracting).
    return t && t->IsTouchedBy(gameObject()) ? t : nullptr;
}

void InteractTouch::ForceTouch(Interactable* target)
{
    if (!target || GetTouchedObject() == target) return;
    ForceStopTouching();
    // Set before StartTouching, so listeners of the touch event already see the target through
    // GetTouchedObject.
    m_touched = target;
    target->StartTouching(gameObject());
}

void InteractTouch::ForceStopTouching()
{
    Interactable* t = m_touched.get();
    // Forgotten before the event goes out, so a listener that calls back in finds no touch to stop
    // again.
    m_touched = nullptr;
    if (t) t->StopTouching(gameObject());
}

void InteractTouch::Prune()
{
    // Colliders leave physics without an exit when their object is hidden,
    // so contacts with inactive objects are dropped here.
    m_contacts.erase(std::remove_if(m_contacts.begin(), m_contacts.end(),
                                    [](const Contact& c) {
                                        Collider* col = c.collider.get();
                                        Interactable* i = c.interactable.get();
                                        return !col || !col->inPhysics() || !i || !i->isActiveAndEnabled();
                                    }),
                     m_contacts.end());
}

void InteractTouch::TouchNext()
{
    // A valid touch is never replaced by a newer contact; m_contacts is in order of arrival, so
    // the longest-standing one is next.
    if (GetTouchedObject()) return;
    m_touched = nullptr;
    for (const Contact& c : m_contacts) {
        if (Interactable* i = c.interactable.get()) {
            ForceTouch(i);
            return;
        }
    }
}

void InteractTouch::OnTriggerEnter(Collider& other)
{
    Interactable* target = other.GetComponentInParent<Interactable>();
    if (!target || !target->isActiveAndEnabled()) return;
    // One entry per collider, not per object: an interactable with two colliders inside the
    // trigger has two entries, and leaving one of them keeps the touch.
    m_contacts.push_back(Contact{&other, target});
    Prune();
    TouchNext();
}

void InteractTouch::OnTriggerExit(Collider& other)
{
    m_contacts.erase(std::remove_if(m_contacts.begin(), m_contacts.end(),
                                    [&other](const Contact& c) { return c.collider.get() == &other; }),
                     m_contacts.end());
    Prune();
    Interactable* touched = m_touched.get();
    const bool stillInContact =
        touched && std::any_of(m_contacts.begin(), m_contacts.end(),
                               [touched](const Contact& c) { return c.interactable.get() == touched; });
    if (touched && !stillInContact) ForceStopTouching();
    TouchNext();
}

void InteractTouch::Update()
{
    Prune();
    Interactable* touched = m_touched.get();
    // Checks the object itself, not m_contacts, so a touch made by ForceTouch without a contact
    // survives this step.
    if (touched && !touched->isActiveAndEnabled()) ForceStopTouching();
    TouchNext();
}

void InteractTouch::OnDisable()
{
    // TouchNext is not called here, so a disabled hand does not move on to another contact.
    ForceStopTouching();
    m_contacts.clear();
}

}  // namespace engine
