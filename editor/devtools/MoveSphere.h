/*
 * Holds the state of two spheres that fly to a target and back to their start points. Update turns
 * mouse buttons into flags, FixedUpdate moves the spheres by them, and MissileMove reads the
 * smoothed magnitudes through the static pointer.
 */
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"

namespace orvex {

// Dummy hand spheres thrown at a target with the mouse buttons.
class MoveSphere : public engine::Behaviour {
public:
    static inline MoveSphere* MOVE_SPHERE = nullptr;

    engine::Handle<engine::Transform> leftObject, rightObject, target;
    float velocity = 1.0f;
    float amount = 1.0f;
    float interpolateSpeed = 10.0f;
    float magnitudeLeft = 0, magnitudeRight = 0;
    float velocityLeft = 0, velocityRight = 0;
    bool left = false, right = false, ReadyLeft = false, ReadyRight = false;
    engine::Vector3 startLeft, startRight;

protected:
    void Awake() override { MOVE_SPHERE = this; }
    void OnDestroy() override
    {
        // Another instance's Awake may have taken the pointer since, so only its current holder
        // clears it.
        if (MOVE_SPHERE == this) MOVE_SPHERE = nullptr;
    }
    void Start() override;
    void Update() override;
    void FixedUpdate() override;
};

}  // namespace orvex
