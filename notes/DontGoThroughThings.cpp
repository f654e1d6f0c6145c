#include "notes/DontGoThroughThings.h"

#include <algorithm>
#include <cmath>

#include "engine/core/CensusEntry.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "notes/Game_ControllIndicator.h"

namespace orvex {

void DontGoThroughThings::Start()
{
    if (!myCollider) myCollider = GetComponent<engine::Collider>();
    previousPosition = transform()->position();
    if (!myCollider) return;
    const engine::Vector3 e = myCollider->bounds().extents;
    minimumExtent = std::min({e.x, e.y, e.z});
    partialExtent = minimumExtent * (1 - skinWidth);
    sqrMinimumExtent = minimumExtent * minimumExtent;
}

void DontGoThroughThings::AimAtOrbs()
{
    std::uint32_t mask = 0;
    for (Game_ControllIndicator* orb : {myEvenHandlerLeft, myEvenHandlerRight}) {
        const int layer = orb && orb->gameObject() ? orb->gameObject()->layer() : -1;
        if (layer >= 0 && layer < 32) mask |= 1u << layer;
    }
    if (mask) layerMask = mask;
}

void DontGoThroughThings::FixedUpdate()
{
    if (!CheckCollisions || !myCollider) return;
    const engine::Vector3 position = transform()->position();
    const engine::Vector3 movement = position - previousPosition;
    if (movement.sqrMagnitude() > sqrMinimumExtent) {
        const float length = movement.magnitude();
        const auto hits = engine::Physics::RaycastAll(previousPosition, movement / length, length, layerMask,
                                                      engine::QueryTriggerInteraction::Collide);
        Game_ControllIndicator* met = nullptr;
        for (const engine::RaycastHit& hit : hits) {
            if (hit.collider && hit.collider->isTrigger() && (met = OrbOf(*hit.collider))) break;
        }
        // The ray follows the collider's centre only: an orb the collider
        // touched off-centre between the two steps is found by the collider's
        // own sphere along the way, or a note that brushed a hand would pass
        // it unmet, met or not by where the steps happened to fall.
        if (!met) met = SweptOrb(movement, length);
        if (met) {
            ++sweptContacts;
            engine::SendTriggerMessage(*met->gameObject(), engine::TriggerMessage::Enter, *myCollider);
        }
    }
    previousPosition = position;
}

Game_ControllIndicator* DontGoThroughThings::OrbOf(const engine::Collider& collider) const
{
    const std::string& name = collider.gameObject()->name();
    return name == "Left Indicator" ? myEvenHandlerLeft : name == "Right Indicator" ? myEvenHandlerRight : nullptr;
}

Game_ControllIndicator* DontGoThroughThings::SweptOrb(const engine::Vector3& movement, float length) const
{
    // Spheres of the collider's smallest extent, no further apart than half
    // of it, between the last step's place and this one (each step meets
    // what touches the collider where it stands): the first orb along the way.
    auto orbAt = [this](const engine::Vector3& at) -> Game_ControllIndicator* {
        for (engine::Collider* collider :
             engine::Physics::OverlapSphere(at, minimumExtent, layerMask, engine::QueryTriggerInteraction::Collide)) {
            if (!collider || !collider->isTrigger()) continue;
            if (Game_ControllIndicator* orb = OrbOf(*collider)) return orb;
        }
        return nullptr;
    };
    if (minimumExtent <= 0) return nullptr;
    const int samples = static_cast<int>(std::ceil(length / (minimumExtent * 0.5f)));
    for (int i = 1; i < samples; ++i) {
        Game_ControllIndicator* orb =
            orbAt(previousPosition + movement * (static_cast<float>(i) / static_cast<float>(samples)));
        if (!orb) continue;
        // Still touching it here, the step's own contact meets it.
        return orbAt(previousPosition + movement) == orb ? nullptr : orb;
    }
    return nullptr;
}

}  // namespace orvex

ENGINE_COMPONENT(orvex::DontGoThroughThings);
