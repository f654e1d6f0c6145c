#pragma once

#include "engine/core/Behaviour.h"
#include "engine/math/Color.h"

#include <memory>
#include <vector>

namespace engine {
class Collider;
class Material;
}  // namespace engine

namespace orvex {

class PowerupEffects;
class PowerupManager;

// Pulses the platform's tint between two colours while a missile flies.
class PowerupPingPongColor : public engine::Behaviour {
public:
    std::vector<std::shared_ptr<engine::Material>> materials;
    engine::Color minColor = engine::Color::black, maxColor = engine::Color::white;
    engine::Color currentColor = engine::Color::black, targetColor = engine::Color::white;
    float speedInterpolate = 1;
    float waitNextColor = 1;
    bool waiting = false;
    bool active = false;

    // keep false: pulsing stops 1 s from now; true: pulsing is on.
    void ActivatePingPong(bool keep);

protected:
    void Awake() override;
    void FixedUpdate() override;
};

// The shield's trigger: a touch raises the shield.
class PowerupActivateShield : public engine::Behaviour {
public:
    PowerupEffects* effects = nullptr;

protected:
    void OnTriggerEnter(engine::Collider& other) override;
};

// The platform's trigger holds the manager it belongs to.
class PowerupPlatformCollision : public engine::Behaviour {
public:
    PowerupManager* PManager = nullptr;
};

}  // namespace orvex
