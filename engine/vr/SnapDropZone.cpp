/*
 * Tracks which interactables a hand has carried into a trigger volume and makes one of them a
 * child of the zone once it is let go inside. The trigger callbacks edit the contact list and then
 * call Refresh, as Update does each frame; Refresh turns contacts and grab state into hover
 * entries, events and snaps. Snap and ForceUnsnap set and clear the occupant, its parent and its
 * m_snapZone back link, and these must change together.
 */
#include "engine/vr/SnapDropZone.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/vr/Interactable.h"
#include "engine/vr/PolicyList.h"

namespace engine {

SnapDropZone::SnapDropZone(const SnapDropZone& other)
    : Behaviour(other),
      defaultSnappedObject(other.defaultSnappedObject),
      validObjectListPolicy(other.validObjectListPolicy)
{
}

void SnapDropZone::Awake()
{
    Collider* own = GetComponent<Collider>();
    if (own && !own->attachedRigidbody()) {
        // Kinematic and without gravity, so the added body does not make the zone fall.
        auto* body = gameObject()->AddComponent<Rigidbody>();
        body->SetIsKinematic(true);
        body->SetUseGravity(false);
    }
}

void SnapDropZone::Start()
{
    if (GameObject* obj = defaultSnappedObject.get(); obj && !m_snapped.get()) ForceSnap(obj);
}

GameObject* SnapDropZone::GetCurrentSnappedObject() const
{
    Interactable* i = m_snapped.get();
    return i ? i->gameObject() : nullptr;
}

Interactable* SnapDropZone::GetCurrentSnappedInteractableObject() const { return m_snapped.get(); }

bool SnapDropZone::IsObjectHovering(const GameObject* obj) const
{
    return obj && std::any_of(m_hovering.begin(), m_hovering.end(),
                              [obj](const Handle<Interactable>& h) { return h.get() && h->gameObject() == obj; });
}

bool SnapDropZone::Accepts(const Interactable* interactable) const
{
    // Check answers true for an object to refuse, hence the negation.
    return interactable && !PolicyList::Check(interactable->gameObject(), validObjectListPolicy.get());
}

bool SnapDropZone::ForceSnap(GameObject* obj)
{
    Interactable* interactable = obj ? obj->GetComponent<Interactable>() : nullptr;
    if (!Accepts(interactable) || m_snapped.get()) return false;
    if (GameObject* hand = interactable->GetGrabbingObject()) interactable->Ungrabbed(hand);
    // Leaving the other zone first puts the object back under its earlier parent, so Snap records
    // that parent and not the other zone.
    if (SnapDropZone* other = interactable->GetStoredSnapDropZone()) other->ForceUnsnap();
    Snap(interactable);
    return true;
}

void SnapDropZone::Snap(Interactable* interactable)
{
    // The hover ends here without an exited event; the snapped event below stands in for it.
    std::erase_if(m_hovering, [interactable](const Handle<Interactable>& h) { return h.get() == interactable; });
    Transform* t = interactable->transform();
    m_previousParent = t->parent();
    t->SetParent(transform(), true);
    t->SetLocalPosition(Vector3::zero);
    t->SetLocalRotation(Quaternion::identity);
    m_snapped = interactable;
    interactable->m_snapZone = this;
    ObjectSnappedToDropZone.Raise(*this, SnapDropZoneEventArgs{interactable->gameObject()});
}

void SnapDropZone::ForceUnsnap()
{
    Interactable* interactable = m_snapped.get();
    // Cleared before the null check, so the zone is free again even if the snapped object was
    // destroyed, and handlers of the event below find it empty.
    m_snapped = nullptr;
    if (!interactable) return;
    interactable->m_snapZone = nullptr;
    interactable->transform()->SetParent(m_previousParent.get(), true);
    m_previousParent = nullptr;
    ObjectUnsnappedFromDropZone.Raise(*this, SnapDropZoneEventArgs{interactable->gameObject()});
}

void SnapDropZone::OnTriggerEnter(Collider& other)
{
    Interactable* interactable = other.GetComponentInParent<Interactable>();
    if (!interactable || !Accepts(interactable)) return;
    // One entry per collider: an object with two colliders inside has two entries and stays in
    // contact until both are gone.
    m_contacts.push_back(Contact{&other, interactable});
    Refresh();
}

void SnapDropZone::OnTriggerExit(Collider& other)
{
    std::erase_if(m_contacts, [&other](const Contact& c) { return c.collider.get() == &other; });
    Refresh();
}

void SnapDropZone::Update() { Refresh(); }

void SnapDropZone::Refresh()
{
    // Colliders leave physics without an exit when their object is hidden.
    std::erase_if(m_contacts, [](const Contact& c) {
        return !c.collider.get() || !c.collider->inPhysics() || !c.interactable.get() ||
               !c.interactable->isActiveAndEnabled();
    });
    auto inContact = [this](const Interactable* i) {
        return std::any_of(m_contacts.begin(), m_contacts.end(),
                           [i](const Contact& c) { return c.interactable.get() == i; });
    };

    // Hovering objects that left, or were let go of.
    const auto hovering = m_hovering;
    // Walks a copy, because the body erases from m_hovering and the events it raises may lead to
    // further changes.
    for (const auto& h : hovering) {
        Interactable* i = h.get();
        if (i && inContact(i) && i->IsGrabbed()) continue;
        std::erase_if(m_hovering, [i](const Handle<Interactable>& x) { return x.get() == i || !x.get(); });
        if (!i) continue;
        // An object still in contact got here because no hand holds it. If two are let go in the
        // same frame, the first fills the zone and the second gets the exited event.
        if (inContact(i) && !m_snapped.get()) {
            Snap(i);  // let go of inside the zone
        } else {
            ObjectExitedSnapDropZone.Raise(*this, SnapDropZoneEventArgs{i->gameObject()});
        }
    }

    // Objects carried in.
    const auto contacts = m_contacts;
    for (const Contact& c : contacts) {
        Interactable* i = c.interactable.get();
        // The hovering test makes an object with several colliders enter once.
        if (!i || !i->IsGrabbed() || i == m_snapped.get() || IsObjectHovering(i->gameObject())) continue;
        m_hovering.emplace_back(i);
        ObjectEnteredSnapDropZone.Raise(*this, SnapDropZoneEventArgs{i->gameObject()});
    }
}

}  // namespace engine
