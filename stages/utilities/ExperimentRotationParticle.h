#pragma once

#include "engine/core/Behaviour.h"
#include "engine/math/Vector3.h"

namespace engine {
class Transform;
}  // namespace engine

namespace orvex {

// Follows the note collider it touches, within a small square before the player.
class ExperimentRotationParticle : public engine::Behaviour {
public:
    engine::Transform* target = nullptr;
    engine::Behaviour* script_gameControll = nullptr;
    float m_Max = 0.25f;

    void InitColliderExperiment(const engine::Vector3& scale, float pushZ);

protected:
    void OnTriggerEnter(engine::Collider& other) override;
};

}  // namespace orvex
