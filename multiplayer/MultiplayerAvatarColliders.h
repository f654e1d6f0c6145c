#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/physics/Collider.h"

#include <vector>

namespace orvex {

class OrvexSessionPlayer;

// The local player's body colliders (head and both hands) against its
// personal-space volumes: one collider leaving the outer volume enters the
// no-go zone; more than two inside the inner volume leave it.
class MultiplayerAvatarColliders : public engine::Behaviour {
public:
    engine::Handle<OrvexSessionPlayer> SessionPlayer;
    std::vector<engine::Collider*> activeCollisions;
    bool active = false;

    // Off also returns the player to the allowed zone.
    void SetActive(bool on);
    void TriggerEnterInner(engine::Collider* collider);
    void TriggerExit(engine::Collider* collider);
    void TriggerEnter(engine::Collider*) {}
    void TriggerExitInner(engine::Collider*) {}

protected:
    void Start() override { Reset(); }

private:
    void Reset();
};

// One body collider of the local rig; reports its volume contacts to its set.
class MultiplayerAvatarCollider : public engine::Behaviour {
public:
    static constexpr const char* OuterTag = "PersonalSpace";
    static constexpr const char* InnerTag = "PersonalSpaceInner";

    engine::Handle<MultiplayerAvatarColliders> colliderSet;
    engine::Handle<engine::Collider> myCollider;

protected:
    void Awake() override;
    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;
};

}  // namespace orvex
