#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/core/Behaviour.h"

#include <string>
#include <vector>

namespace engine {
class AudioSource;
class Collider;
class GameObject;
class Rigidbody;
class Transform;
}  // namespace engine

namespace SpaceInvader {

// A drone's homing missile: it turns towards the head for `waitFollow`
// seconds, then flies straight on, its speed capped at `limit`. An orb that
// touches it first blocks it; reaching the head counts as a wall hit.
class MissileMoveInvader : public engine::Behaviour {
public:
    engine::GameObject* spark = nullptr;
    float force = 1;
    float limit = 10;
    engine::Transform* target = nullptr;
    float waitFollow = 0.5f;
    engine::GameObject* parentObject = nullptr;
    engine::Rigidbody* rbLocal = nullptr;
    bool stopFollow = false;
    engine::AudioSource* myAudio = nullptr;
    std::vector<engine::AudioClipPtr> myClips;  // 0 "HitHand", 1 "HitHead"
    bool oneTimeEnter = false;
    bool oneTimeSFX = false;
    // "HitHand" or "HitHead" once it happened.
    std::string hit;

    void PlaySfx(const std::string& name);

protected:
    void Start() override;
    void FixedUpdate() override;
    void OnTriggerEnter(engine::Collider& other) override;
};

// The missile's head detector, on a collider of its own.
class MissilleDetectHead : public engine::Behaviour {
public:
    MissileMoveInvader* scriptMissile = nullptr;
    bool oneTimeEnter = false;

protected:
    void Start() override;
    void OnTriggerEnter(engine::Collider& other) override;
};

}  // namespace SpaceInvader
