#pragma once

#include <cstdint>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/physics/Collision.h"

namespace engine {
class GameObject;
}  // namespace engine

namespace orvex {

// A prototype missile: pushed along -x by a force, it sparks on its first touch.
class MissileMove : public engine::Behaviour, public engine::CollisionReceiver {
public:
    float force = 1.0f;
    float limit = 10.0f;
    engine::Handle<engine::GameObject> spark;  // template, may hold ControlSpeedParticle

    // The spark's yaw after a touch on the player from a missile at `yaw` degrees.
    static float SparkYaw(float yaw);
    // The spark's start speed for a touch on the collider named `name`; a
    // touch on neither hand leaves `current`.
    static float SparkStartSpeed(const std::string& name, float current);

    bool collided = false;
    void OnCollisionEnter(const engine::Collision& collision) override;

protected:
    void FixedUpdate() override;
    void Update() override;

private:
    engine::GameObject* MakeSpark(const engine::Vector3& euler);
    std::int64_t m_touchFrame = -1;  // the frame of the first touch
};

}  // namespace orvex
