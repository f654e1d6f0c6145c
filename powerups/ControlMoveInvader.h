#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/core/Behaviour.h"
#include "engine/math/Vector3.h"

#include <string>
#include <utility>
#include <vector>

namespace engine {
class AudioSource;
class GameObject;
class Transform;
}  // namespace engine

namespace SpaceInvader {

class PathFollower;

// One drone of the swarm: it follows its slot's move target, faces the
// player's head and cycles through a wait, an aiming shake, a swell that
// fires a homing missile and a shrink, until its last shot; then it
// dissolves and goes 2 s later.
class ControlMoveInvader : public engine::Behaviour {
public:
    // 1 running, 0 paused: every rate and timer of the drone is multiplied by it.
    float speedTotal = 1;
    engine::Transform* targetLook = nullptr;
    float speedRotation = 5;
    engine::Transform* targetMovement = nullptr;
    float speedInterpolate = 1.5f;
    float speedMovement = 2, speedSlow = 0.25f, actualSpeed = 0, tempSpeed = 0;
    std::pair<float, float> timeBetweenChangeDirection{5, 8};
    float timeChangeDirection = 0, limitTimeDirection = 0;
    PathFollower* scriptFollower = nullptr;

    engine::GameObject* missileTemplate = nullptr;
    engine::Transform* launcher = nullptr;
    // Handed to each missile: its push (a force, so per step it gains
    // force × step² of speed) and its top speed.
    float force = 800, limit = 6;
    std::pair<float, float> rangeTimeBetweenFire{5, 10};
    float timeBetweenFire = 0;
    float waitFollowMissile = 0.5f;
    // The first shot waits for the first aim: a new drone does not fire
    // from its spawn point.
    bool enableFire = false;
    int countShots = 0;
    int limitShots = 4;
    int missilesFired = 0;

    bool activeCrazy = false;
    engine::Transform* childObject = nullptr;
    float limitMoveCrazy = 2, timeToMoveCrazy = 0, spaceRandom = 0.3f, actualSpaceRandom = 0, speedMoveCrazy = 2;
    engine::Vector3 posCrazy;
    bool initCrazy = false, directionMove = true;

    bool activeShot = false;
    float speedScale = 4;
    engine::Vector3 FinalScale{1.3f, 1.3f, 1.3f}, initScale{1, 1, 1};
    bool toFinalScale = true;

    bool activeAnimationIntro = true;
    float speedIntro = 1, spaceIntro = 1, minDistanceIntro = 1;
    bool introInit = false;

    bool destruction = false;
    float speedDestruction = 1;
    // The dissolve's amount (1 whole, 0 gone) and edge width. They run
    // without a dissolve material too, so a drone always goes and frees its slot.
    float disAmount = 1, disLineWidth = 0;
    bool removed = false;

    engine::AudioSource* myAudio = nullptr;
    std::vector<engine::AudioClipPtr> myClips;  // 0 "Blaster", 1 "End", 2 "Start"
    std::vector<std::string> sounds;            // what PlaySfx was asked to play

    void StartDestruction() { destruction = true; }
    bool Shown() const;
    void PlaySfx(const std::string& name);

protected:
    void Start() override;
    void FixedUpdate() override;

private:
    void Shake(float dt);
    void ShotPulse(float dt);
    void Fire();
    void Dissolve(float dt);
    engine::Vector3 DrawCrazyPoint() const;
};

}  // namespace SpaceInvader
