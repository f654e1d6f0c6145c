#pragma once

#include <cstdint>

#include "engine/core/Behaviour.h"
#include "engine/math/Vector3.h"
#include "engine/physics/Physics.h"

namespace engine {
class Collider;
}

namespace orvex {

class Game_ControllIndicator;

// The sweep test on a note's moving collider. Physics tests overlaps only at
// each step, so a fast note can pass an orb between two steps: when the
// collider has moved further than its own smallest extent, a ray along the
// movement finds the orb it skipped ("Left Indicator", "Right Indicator") and
// that orb gets the trigger entry it missed. An orb the ray passes beside,
// yet within the collider's reach, is found by the collider's sphere along
// the movement: whether a note meets a hand does not hang on where the
// physics steps fall in its flight.
class DontGoThroughThings : public engine::Behaviour {
public:
    std::uint32_t layerMask = engine::Physics::AllLayers;
    float skinWidth = 0.1f;
    float minimumExtent = 0, partialExtent = 0, sqrMinimumExtent = 0;
    engine::Vector3 previousPosition;
    engine::Collider* myCollider = nullptr;
    Game_ControllIndicator* myEvenHandlerLeft = nullptr;
    Game_ControllIndicator* myEvenHandlerRight = nullptr;
    bool CheckCollisions = true;
    int sweptContacts = 0;

    // Narrows layerMask to the layers the orbs are on: the sweep wants only
    // them, and every note casts it at every physics step.
    void AimAtOrbs();

protected:
    void Start() override;
    void FixedUpdate() override;

private:
    Game_ControllIndicator* OrbOf(const engine::Collider& collider) const;
    Game_ControllIndicator* SweptOrb(const engine::Vector3& movement, float length) const;
};

}  // namespace orvex
