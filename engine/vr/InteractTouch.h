#pragma once

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"

namespace engine {

class Collider;
class Interactable;

// A hand's touch: the trigger collider on the controller object (made when
// missing: a small sphere, with a kinematic rigid body so trigger contacts
// happen against plain colliders) meets an interactable's collider and the
// hand touches it. The first interactable met is touched; when it is left (or
// disabled) the next one still in contact is. Use and grab work on what this
// component touches.
class InteractTouch : public Behaviour {
public:
    float colliderRadius = 0.05f;  // of the collider made when the object has none

    Interactable* GetTouchedObject() const;
    // Touches `target` now (it stays touched until the contact with it ends or
    // ForceStopTouching).
    void ForceTouch(Interactable* target);
    void ForceStopTouching();

    InteractTouch() = default;
    InteractTouch(const InteractTouch& other);

protected:
    void Awake() override;
    void Update() override;
    void OnDisable() override;
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;

private:
    struct Contact {
        Handle<Collider> collider;
        Handle<Interactable> interactable;
    };
    void Prune();
    void TouchNext();

    std::vector<Contact> m_contacts;
    Handle<Interactable> m_touched;
};

}  // namespace engine
