/*
 * Spawns the bullet prefab on a repeating timer while enabled, passing speed and lifetime to the
 * bullet's script if it has one.
 */
#pragma once

#include "engine/core/Behaviour.h"

namespace engine {
class GameObject;
}  // namespace engine

namespace orvex::Assets::Scripts {

class BlasterWeapon : public engine::Behaviour {
public:
    engine::GameObject* BulletPrefab = nullptr;
    bool Enabled = true;
    float BulletSpeed = 1.0f;
    float LifeTime = 2.0f;

protected:
    void Start() override;

private:
    void Fire();
};

}  // namespace orvex::Assets::Scripts
