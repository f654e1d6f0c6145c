#pragma once

#include "engine/math/Color.h"

#include <vector>

namespace engine {
class Transform;
}

namespace orvex {

// What the power-up manager asks of the gameplay driver, which sits above
// the power-ups; the driver hands an implementation to the manager.
class PowerupDriver {
public:
    virtual ~PowerupDriver() = default;
    // Playing and not paused: effect countdowns run only then.
    virtual bool PowerupPlayRunning() const = 0;
    // The player's own note colours: right, left, one-hand and two-hand special.
    virtual std::vector<engine::Color> PlayerNoteColors() const = 0;
    // Sets the four note colours and redraws the note shader for both hands.
    virtual void ApplyNoteColors(const std::vector<engine::Color>& colors) = 0;
    virtual void SetColorPowerup(bool on) = 0;
    virtual void SetVanishPowerup(bool on) = 0;
    virtual void SetPrismaticPowerup(bool on) = 0;
    virtual void SetSmolPowerup(bool on) = 0;
    virtual void SetEnbiggenPowerup(bool on) = 0;
    virtual void ActivateScoreMultiplierReward() = 0;
    virtual void ResetZWarpPowerupScale() = 0;
    virtual void TriggerPowerupAttackHaptics() = 0;
    // A drone's missile reached the head: it counts as a wall hit.
    virtual void MissileHitHead(engine::Transform* missile) = 0;
};

}  // namespace orvex
