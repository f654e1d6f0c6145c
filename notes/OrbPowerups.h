#pragma once

namespace engine {
class GameObject;
}

namespace orvex {

// What the orbs hand to the power-ups, which sit above the notes: a hit on a
// note that hosts a power-up collects it, a touch of the power-up platform
// fires the held one. An orb reaches it through its driver
// (PlayDriverView::orbPowerups), which the driver's power-up start
// (PowerupPlay::InitPowerupManager) sets; none outside a play with power-ups.
class OrbPowerups {
public:
    virtual ~OrbPowerups() = default;
    virtual void CollectPowerup(engine::GameObject* powerup) = 0;
    virtual void ActivatePowerup() = 0;
};

}  // namespace orvex
