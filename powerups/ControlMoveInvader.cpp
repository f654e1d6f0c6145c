/*
 * Flies one drone from its entrance to its end, with FixedUpdate as the driver and flags handing
 * the turn from one stage to the next. After the intro flight FireWait sleeps, then sets off the
 * shake; the shake starts the scale pulse; the pulse at full swell lets Fire launch a missile,
 * which starts FireWait again. ShotCount counts finished pulses and begins the destruction at the
 * limit, after which Dissolve runs its course and removes the drone. speedTotal scales the motion,
 * so 0 holds the drone in place.
 */
#include "powerups/ControlMoveInvader.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/CensusEntry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Random.h"
#include "powerups/ControlInvaders.h"
#include "powerups/MissileMoveInvader.h"
#include "state/DisplayAndAudioOptions.h"
#include "state/InfoProviderStatics.h"

#include <algorithm>
#include <cmath>

namespace SpaceInvader {

namespace {

// Lands exactly on the target once it is within reach, so Dissolve's comparisons with 0 and 1 can
// end.
float MoveTowards(float current, float target, float maxDelta)
{
    if (std::abs(target - current) <= maxDelta) return target;
    return current + (target > current ? maxDelta : -maxDelta);
}

engine::Routine FireWait(ControlMoveInvader* drone)
{
    // Left set, the flag would launch another missile in the next step.
    drone->enableFire = false;
    drone->timeBetweenFire =
        engine::Random::Range(drone->rangeTimeBetweenFire.first, drone->rangeTimeBetweenFire.second);
    co_await engine::WaitForSeconds{drone->timeBetweenFire};
    drone->activeCrazy = true;
    drone->actualSpeed = drone->speedSlow;
}

engine::Routine ShotCount(ControlMoveInvader* drone)
{
    co_await engine::WaitForSeconds{0.5f};
    // With a limit of 4, the fourth pulse raises the count from 3 to 4 and starts the destruction.
    if (drone->countShots < drone->limitShots) ++drone->countShots;
    if (drone->countShots >= drone->limitShots) drone->StartDestruction();
    drone->actualSpeed = drone->speedMovement;
}

}  // namespace

// False once destruction begins, so the swarm neither restarts a dissolve nor pauses it.
bool ControlMoveInvader::Shown() const { return gameObject()->activeInHierarchy() && !destruction && !removed; }

void ControlMoveInvader::Start()
{
    countShots = 0;
    actualSpeed = tempSpeed = speedMovement;
    if (childObject) initScale = childObject->localScale();
    // A range left at zero gets a default, else the drone would shake and fire without a wait.
    if (rangeTimeBetweenFire.first == 0 && rangeTimeBetweenFire.second == 0) rangeTimeBetweenFire = {1, 2};
    if (targetMovement) {
        if (timeBetweenChangeDirection.first == 0 && timeBetweenChangeDirection.second == 0)
            timeBetweenChangeDirection = {4, 8};
        limitTimeDirection = engine::Random::Range(timeBetweenChangeDirection.first, timeBetweenChangeDirection.second);
    }
}

void ControlMoveInvader::FixedUpdate()
{
    // The object outlives its dissolve by two seconds and must do nothing in them.
    if (removed) return;
    const float dt = engine::Time::deltaTime();
    const float run = dt * speedTotal;
    engine::Transform* t = transform();

    if (activeAnimationIntro) {
        if (!introInit) {
            introInit = true;
            PlaySfx("Start");
            actualSpeed = speedIntro;
            // The entrance point is shifted by spaceIntro in y and z just once; the lerp below
            // then flies the drone in.
            t->SetPosition(t->position() + engine::Vector3(0, spaceIntro, spaceIntro));
        }
        if (targetMovement && (targetMovement->position() - t->position()).magnitude() <= minDistanceIntro) {
            activeAnimationIntro = false;
            actualSpeed = speedMovement;
            StartCoroutine(FireWait(this));
        }
    }

    // Facing goes on while paused: the drone keeps its eyes on the player.
    if (targetLook) {
        const engine::Vector3 look = targetLook->position() - t->position();
        if (look.sqrMagnitude() > 0)
            t->SetRotation(
                engine::Quaternion::Slerp(t->rotation(), engine::Quaternion::LookRotation(look), speedRotation * dt));
    }

    if (targetMovement) {
        tempSpeed = MoveTowards(tempSpeed, actualSpeed, speedInterpolate * run);
        // The factor is a share of the remaining gap: a speed of 2 and a step of 0.02 s close 4%
        // of it, so the drone slows as it nears.
        t->SetPosition(engine::Vector3::Lerp(t->position(), targetMovement->position(), tempSpeed * run));
        timeChangeDirection += run;
        if (timeChangeDirection >= limitTimeDirection) {
            timeChangeDirection = 0;
            // Flipping the sign sends the move target back along its path.
            if (scriptFollower) scriptFollower->speed = -scriptFollower->speed;
            limitTimeDirection =
                engine::Random::Range(timeBetweenChangeDirection.first, timeBetweenChangeDirection.second);
        }
        if (scriptFollower) scriptFollower->speedTotal = speedTotal;
    }

    if (activeCrazy) Shake(dt);

    if (!destruction) {
        if (activeShot) ShotPulse(dt);
        if (enableFire) Fire();
    } else {
        Dissolve(dt);
    }
}

engine::Vector3 ControlMoveInvader::DrawCrazyPoint() const
{
    const float x = engine::Random::Range(-actualSpaceRandom, actualSpaceRandom);
    const float y = directionMove ? engine::Random::Range(0.0f, actualSpaceRandom)
                                  : engine::Random::Range(-actualSpaceRandom, 0.0f);
    return {x, y, 0};
}

void ControlMoveInvader::Shake(float dt)
{
    if (!childObject) return;
    const float run = dt * speedTotal;
    if (!initCrazy) {
        initCrazy = true;
        actualSpaceRandom = spaceRandom;
        directionMove = true;
        timeToMoveCrazy = 0;
        posCrazy = DrawCrazyPoint();
    }
    if (childObject->localPosition() != posCrazy) {
        childObject->SetLocalPosition(
            engine::Vector3::MoveTowards(childObject->localPosition(), posCrazy, speedMoveCrazy * run));
    } else {
        // Each point reached narrows the swing by a fifteenth, say from 0.3 to 0.28, down to 0.1.
        // The inner max keeps the upper bound from falling below the lower, which std::clamp does
        // not allow.
        actualSpaceRandom = std::clamp(actualSpaceRandom - actualSpaceRandom / 15, 0.1f, std::max(0.1f, spaceRandom));
        directionMove = !directionMove;
        posCrazy = DrawCrazyPoint();
    }
    if (timeToMoveCrazy < limitMoveCrazy) {
        timeToMoveCrazy += run;
        return;
    }
    // The child is centred before ShotPulse takes over; clearing initCrazy lets the next shake
    // begin at full width.
    childObject->SetLocalPosition(engine::Vector3::zero);
    activeCrazy = false;
    initCrazy = false;
    activeShot = true;
}

void ControlMoveInvader::ShotPulse(float dt)
{
    if (!childObject) return;
    const float step = speedScale * dt * speedTotal;
    if (toFinalScale) {
        childObject->SetLocalScale(engine::Vector3::MoveTowards(childObject->localScale(), FinalScale, step));
        if (childObject->localScale() == FinalScale) {
            enableFire = true;  // the missile leaves at the swell, in this step
            toFinalScale = false;
        }
        return;
    }
    childObject->SetLocalScale(engine::Vector3::MoveTowards(childObject->localScale(), initScale, step));
    if (childObject->localScale() != initScale) return;
    // The shot is counted only once the child is back at its first scale.
    StartCoroutine(ShotCount(this));
    activeShot = false;
    toFinalScale = true;
}

void ControlMoveInvader::Fire()
{
    if (!missileTemplate || !launcher) return;
    engine::GameObject* missile =
        engine::Object::Instantiate(missileTemplate, launcher->position(), transform()->rotation());
    if (auto* move = missile->GetComponent<MissileMoveInvader>()) {
        move->force = force;
        move->limit = limit;
        move->target = targetLook;
        move->waitFollow = waitFollowMissile;
    }
    // The missile has its force, limit and target before it is switched on.
    missile->SetActive(true);
    engine::Object::Destroy(missile, 5.0f);
    ++missilesFired;
    PlaySfx("Blaster");
    StartCoroutine(FireWait(this));
}

void ControlMoveInvader::Dissolve(float dt)
{
    const float step = speedDestruction * dt * speedTotal;
    // Both values must arrive, so the slower one sets how long the dissolve lasts.
    if (disAmount > 0 || disLineWidth < 1) {
        disAmount = MoveTowards(disAmount, 0, step);
        disLineWidth = MoveTowards(disLineWidth, 1, step);
        return;
    }
    removed = true;
    disAmount = 1;
    disLineWidth = 0;
    // A pending FireWait or ShotCount must not act on a drone that has ended.
    StopAllCoroutines();
    if (childObject) childObject->gameObject()->SetActive(false);
    PlaySfx("End");
    engine::Object::Destroy(gameObject(), 2.0f);
}

void ControlMoveInvader::PlaySfx(const std::string& name)
{
    // The name is noted even when no clip can be played.
    sounds.push_back(name);
    if (!myAudio || !myAudio->enabled() || myClips.empty()) return;
    // The clips lie in the order Blaster, End, Start. Another name gets an index past the end and
    // is turned away below, as is a list too short.
    const std::size_t clip = name == "Blaster" ? 0 : name == "End" ? 1 : name == "Start" ? 2 : myClips.size();
    if (clip >= myClips.size() || !myClips[clip]) return;
    myAudio->Stop();
    myAudio->setPitch(engine::Random::Range(0.95f, 1.1f));
    const float volume = orvex::InfoProviderStatics::s_instance ? orvex::DisplayAndAudioOptions::SFXMasterVol() *
                                                                      orvex::DisplayAndAudioOptions::NoteHitVol()
                                                                : 1.0f;
    myAudio->PlayOneShot(myClips[clip], volume);
}

}  // namespace SpaceInvader

ENGINE_COMPONENT(SpaceInvader::ControlMoveInvader);
