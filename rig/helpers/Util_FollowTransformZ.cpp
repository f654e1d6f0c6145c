/*
 * Moves an object along world z with another one, holding x and y at values cached on enabling.
 * The cache is refreshed only in OnEnable, so the object to move should be chosen before that.
 */
#include "rig/helpers/Util_FollowTransformZ.h"

#include "engine/core/CensusEntry.h"
#include "engine/core/Transform.h"

namespace orvex {

engine::Transform* Util_FollowTransformZ::Changed() { return gameObjectToChange ? gameObjectToChange : transform(); }

void Util_FollowTransformZ::OnEnable() { cacheVector3 = Changed()->position(); }

void Util_FollowTransformZ::LateUpdate()
{
    if (followsPosition && gameObjectToFollow) SetPositionOnGameObject(gameObjectToFollow->position());
}

void Util_FollowTransformZ::SetPositionOnGameObject(const engine::Vector3& newPosition)
{
    // A cache of (1, 2, 5) and a followed z of 7 give (1, 2, 7).
    Changed()->SetPosition(engine::Vector3(cacheVector3.x, cacheVector3.y, newPosition.z));
}

}  // namespace orvex

ENGINE_DORMANT_COMPONENT(
    orvex::Util_FollowTransformZ,
    "the follower and what it follows are a scene's own data, which we don't have; nothing in the game uses it");
