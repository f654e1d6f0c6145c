#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"

namespace engine {
class GameObject;
}  // namespace engine

namespace orvex {

// Fires missiles at random heights and depths around itself.
class MissillesInsta : public engine::Behaviour {
public:
    engine::Handle<engine::GameObject> missile;  // template holding MissileMove
    float spaceBetweenMisille = 1.0f;
    float timeBetweenFire = 1.0f;
    bool enableFire = true;
    float force = 1.0f;
    float limit = 10.0f;

protected:
    void Start() override;
    void Update() override;

private:
    engine::Routine Wait();
};

}  // namespace orvex
