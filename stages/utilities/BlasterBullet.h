/*
 * Declares a bullet behaviour hooked to Start and Update. Its two public effect objects are plain
 * pointers, null until assigned, while the private effect is kept through a Handle.
 */
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"

namespace engine {
class GameObject;
}  // namespace engine

namespace orvex::Assets::Scripts {

class BlasterBullet : public engine::Behaviour {
public:
    engine::GameObject* BulletEffect = nullptr;
    engine::GameObject* ImpactEffect = nullptr;
    float Speed = 1.0f;
    float LifeTime = 2.0f;
    bool DestroyOnCollision = true;

protected:
    void Start() override;
    void Update() override;

private:
    engine::Handle<engine::GameObject> m_effect;
};

}  // namespace orvex::Assets::Scripts
