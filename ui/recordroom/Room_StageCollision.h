#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/core/Behaviour.h"

namespace engine {
class AudioSource;
class PolicyList;
}  // namespace engine

namespace orvex {

// The record-player room's floor: a prop dropped on it knocks, once the
// room lets the player walk (the room switches the sound on 3 s after, so
// the props settling at the start stay quiet).
class Room_StageCollision : public engine::Behaviour {
public:
    engine::AudioClipPtr m_hittingTheFloor;
    engine::AudioSource* sfxAudioSource = nullptr;
    engine::PolicyList* policy = nullptr;

    bool EnableCollisions() const { return _enableCollisions; }
    void SetEnableCollisions(bool value) { _enableCollisions = value; }
    void PlaySFX();
    // A prop touched the floor.
    void OnPropHit(engine::GameObject& prop);

protected:
    void Awake() override;
    void OnTriggerEnter(engine::Collider& other) override;

private:
    bool _enableCollisions = false;
};

}  // namespace orvex
