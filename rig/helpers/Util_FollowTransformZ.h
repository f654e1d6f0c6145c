#pragma once

#include "engine/core/Behaviour.h"
#include "engine/math/Vector3.h"

namespace engine {
class Transform;
}

namespace orvex {

// A transform follower that follows only along z: each frame, after all
// updates, the changed object takes the followed object's z and keeps the x
// and y it had when the follower was enabled.
class Util_FollowTransformZ : public engine::Behaviour {
public:
    // Scene values: what is followed, and what moves (this object when none).
    engine::Transform* gameObjectToFollow = nullptr;
    engine::Transform* gameObjectToChange = nullptr;
    bool followsPosition = true;

    engine::Vector3 cacheVector3;

    void SetPositionOnGameObject(const engine::Vector3& newPosition);

protected:
    void OnEnable() override;
    void LateUpdate() override;

private:
    engine::Transform* Changed();
};

}  // namespace orvex
