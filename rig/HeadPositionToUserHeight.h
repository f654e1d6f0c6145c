#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/SceneSingletons.h"
#include "engine/core/Transform.h"
#include "engine/vr/XR.h"

namespace orvex {

// Reads the player's height from the headset. Its scene-wide instance is cleared by every
// scene change, so a scene never sees the one of the scene before it.
class HeadPositionToUserHeight : public engine::Behaviour {
public:
    static inline HeadPositionToUserHeight* s_instance = nullptr;

    // The headset's height above the floor now; 1 when there is no headset to measure.
    static float GetUserHeight()
    {
        const engine::Transform* head = engine::XR::headsetTransform();
        return head ? head->position().y : 1.0f;
    }

protected:
    void Awake() override { engine::SceneSingletons::Register(&s_instance); }
};

}  // namespace orvex
