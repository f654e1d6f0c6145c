#pragma once

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Handle.h"

namespace engine {

class Collider;
class Interactable;
class PolicyList;
class SnapDropZone;

struct SnapDropZoneEventArgs {
    GameObject* snappedObject = nullptr;
};

// A place that takes one interactable: an object held in a hand inside the
// zone's trigger collider hovers there (entered / exited events), and when
// the hand lets go of it inside, it snaps: it becomes a child of the zone's object at
// the zone's origin (so it moves, and spins, with the zone) and the snapped
// event fires. Grabbing it again, or ForceUnsnap, puts it back under its old
// parent where it is and fires the unsnapped event.
//
// `validObjectListPolicy` limits which objects may snap. `defaultSnappedObject`
// is snapped when the zone starts. The zone adds a kinematic rigid body to
// itself when its collider has none, so carried objects need no body.
class SnapDropZone : public Behaviour {
public:
    using ZoneEvent = Event<SnapDropZone&, const SnapDropZoneEventArgs&>;

    Handle<GameObject> defaultSnappedObject;
    Handle<PolicyList> validObjectListPolicy;

    ZoneEvent ObjectEnteredSnapDropZone, ObjectExitedSnapDropZone;
    ZoneEvent ObjectSnappedToDropZone, ObjectUnsnappedFromDropZone;

    GameObject* GetCurrentSnappedObject() const;
    Interactable* GetCurrentSnappedInteractableObject() const;
    bool IsObjectHovering(const GameObject* obj) const;

    // Snaps the interactable on `obj` now, releasing it from a hand if held.
    // False when the zone is full, the object has no interactable, or the
    // policy refuses it.
    bool ForceSnap(GameObject* obj);
    void ForceUnsnap();

    SnapDropZone() = default;
    SnapDropZone(const SnapDropZone& other);

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;

private:
    bool Accepts(const Interactable* interactable) const;
    void Snap(Interactable* interactable);
    // Brings hover state and events up to date with the contacts.
    void Refresh();

    struct Contact {
        Handle<Collider> collider;
        Handle<Interactable> interactable;
    };
    std::vector<Contact> m_contacts;               // every accepted interactable collider inside
    std::vector<Handle<Interactable>> m_hovering;  // carried in and not yet let go
    Handle<Interactable> m_snapped;
    Handle<Transform> m_previousParent;
};

}  // namespace engine
