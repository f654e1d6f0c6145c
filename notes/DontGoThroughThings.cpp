#include "notes/DontGoThroughThings.h"

#include <algorithm>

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
        for (const engine::RaycastHit& hit : hits) {
            if (!hit.collider || !hit.collider->isTrigger()) continue;
            const std::string& name = hit.collider->gameObject()->name();
            Game_ControllIndicator* handler = name == "Left Indicator"    ? myEvenHandlerLeft
                                              : name == "Right Indicator" ? myEvenHandlerRight
                                                                          : nullptr;
            if (!handler) continue;
            ++sweptContacts;
            engine::SendTriggerMessage(*handler->gameObject(), engine::TriggerMessage::Enter, *myCollider);
            break;
        }
    }
    previousPosition = position;
}

}  // namespace orvex

ENGINE_COMPONENT(orvex::DontGoThroughThings);
