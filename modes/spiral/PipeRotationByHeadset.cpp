/*
 * Turns the player's sideways head lean into a roll of the pipe. Start copies the tuning and finds
 * the driver; LateUpdate then measures the lean, sizes the dead zone, scales the step by the
 * magnet and adds it to pipeAngle, which PipeRotation writes to the transforms. pipeAngle, in
 * degrees, carries the roll from frame to frame, and SpiralModeManager writes it too for practice.
 * SetEndTime has to supply the song's end: songEndTime starts at 0, and a song time above it
 * counts as after the end.
 */
#include "modes/spiral/PipeRotationByHeadset.h"

#include <algorithm>
#include <cmath>

#include "engine/core/CensusEntry.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneSingletons.h"
#include "engine/core/Time.h"
#include "engine/math/Quaternion.h"
#include "modes/spiral/SpiralCentralityIndicator.h"
#include "modes/spiral/SpiralDriver.h"
#include "state/SpiralConfig.h"

namespace orvex::Spiral {

namespace {
float Lerp(float p, float q, float s) { return p + (q - p) * std::clamp(s, 0.0f, 1.0f); }
}  // namespace

void PipeRotationByHeadset::Awake()
{
    s_instance = this;
    engine::SceneSingletons::Register<PipeRotationByHeadset>(&s_instance);
    myTransform = transform();
}

void PipeRotationByHeadset::OnDestroy()
{
    // A newer instance may have taken the slot, so it is cleared only while it still points here.
    if (s_instance == this) s_instance = nullptr;
}

void PipeRotationByHeadset::Start()
{
    rotationSpeed = SpiralConfig::PipeRotationSpeed();
    baselineDeadZone = SpiralConfig::PipeRotationDeadZone();
    easing = SpiralConfig::PipeRotationPower();
    magnetMaxRange = SpiralConfig::MagnetMaxRange();
    magnetMinRange = SpiralConfig::MagnetMinRange();
    magnetMinScale = SpiralConfig::MagnetMinScale();
    magnetMaxRangeDeadzone = SpiralConfig::MagnetMaxRangeDeadzone();
    magnetMinRangeDeadzone = SpiralConfig::MagnetMinRangeDeadzone();
    magnetMaxScaleDeadzone = SpiralConfig::MagnetMaxScaleDeadzone();
    maxDistance = SpiralConfig::PipeRotationMaximum();
    gameController = SpiralDriver::Current();
    timeSinceSongEnd = 0;
    // Eight beats in seconds: at 120 BPM this is (1 / 2) * 8 = 4.
    deadzoneSongBoundaryRampPeriod = (1.0f / (SpiralSongBpm() / 60.0f)) * 8.0f;
    if (!gameController) engine::Object::Destroy(this);
}

// With R = 10 and T = 4 s the factor is 11 at t = 0, 6 at t = 4 and 1 from t = 8. Past the end it
// has no upper limit: 4 s later it is 11 again. A call there adds dt to timeSinceSongEnd, so call
// this once a frame.
float PipeRotationByHeadset::BoundaryFactor(float t, float dt)
{
    const float T = deadzoneSongBoundaryRampPeriod;
    const float R = deadzoneSongBoundaryRamp;
    if (t > songEndTime) {
        timeSinceSongEnd += dt;
        return 1 + R * timeSinceSongEnd / T;
    }
    if (t < 2 * T) return 1 + R - R * t / (2 * T);
    return 1;
}

void PipeRotationByHeadset::LateUpdate()
{
    SpiralDriver* driver = gameController;
    if (!driver || driver->SpiralPaused() || !driver->SpiralSongPlaying()) return;
    const float dt = engine::Time::deltaTime();
    currentSpin = -driver->SpiralDelayedSpin();
    const float b = BoundaryFactor(driver->SpiralPlayTime(), dt);

    if (SpiralConfig::ForceRotation()) {
        // Forced rotation follows the spin exactly and skips the lean, the dead zone and the
        // magnet.
        pipeAngle = currentSpin;
        PipeRotation(pipeAngle);
        return;
    }

    if (stageRotationTransform) offset = myTransform->position().x - stageRotationTransform->position().x;
    dist = std::fabs(offset);

    if (SpiralConfig::MagnetEnabledDeadzone()) {
        // This angle was left by an earlier frame, because the magnet block further down is what
        // updates it.
        const float a = angleFromTarget;
        if (a <= magnetMinRangeDeadzone) {
            deadZone = magnetMaxScaleDeadzone / 100 * baselineDeadZone;
        } else if (a <= magnetMaxRangeDeadzone) {
            // With ranges 5 and 25 and a scale of 40 percent, an angle of 15 gives s = 0.5 and a
            // dead zone of 0.7 times the baseline.
            const float s = (magnetMaxRangeDeadzone - a) / (magnetMaxRangeDeadzone - magnetMinRangeDeadzone);
            deadZone = Lerp(1, magnetMaxScaleDeadzone / 100, s) * baselineDeadZone;
        } else {
            deadZone = baselineDeadZone;
        }
    } else {
        deadZone = baselineDeadZone;
    }
    deadZone *= b;
    // Updated before the early return, so the display also moves while the head is inside the dead
    // zone.
    if (centralityIndicator) {
        centralityIndicator->SetDeadzone(deadZone);
        centralityIndicator->SetPlayerOffset(offset);
    }
    if (dist <= deadZone) return;

    // The limit holds with the magnet off too: a turn never outruns the
    // pipe's fastest speed, whatever the tuning panel switched.
    maxFrameDistance = maxDistance * dt;
    magnetScale = 1;
    if (SpiralConfig::MagnetEnabled()) {
        // Brings pipeAngle back by one turn without changing the pose: 350 against a spin of -20
        // becomes -10.
        if (pipeAngle - currentSpin > 180)
            pipeAngle -= 360;
        else if (pipeAngle - currentSpin < -180)
            pipeAngle += 360;
        angleFromTarget = std::fabs(std::fabs(pipeAngle) - std::fabs(currentSpin));
        if (angleFromTarget <= magnetMinRange) {
            magnetScale = magnetMinScale / 100;
        } else if (angleFromTarget <= magnetMaxRange) {
            magnetScale =
                Lerp(1, magnetMinScale / 100, (magnetMaxRange - angleFromTarget) / (magnetMaxRange - magnetMinRange));
        }
    }

    dir = offset >= 0 ? 1.0f : -1.0f;
    // The return above leaves dist greater than deadZone, so the base of the power is positive.
    expo = std::pow(dist - deadZone, easing);
    const float step = expo * rotationSpeed * dt * dir * magnetScale;
    pipeAngleChange = std::clamp(step, -maxFrameDistance, maxFrameDistance);

    if (dist > MAX_LEAN) {
        // This frame's step is dropped: pipeAngle stays as it was when the menu is requested.
        ++pausesForLean;
        driver->SpiralStartGame(true);
        return;
    }
    pipeAngle += pipeAngleChange;
    PipeRotation(pipeAngle);
}

void PipeRotationByHeadset::PipeRotation(float angle)
{
    if (gameController && gameController->SpiralPaused()) return;
    using engine::Quaternion;
    if (stageRotationTransform) stageRotationTransform->SetLocalRotation(Quaternion::Euler(0, 0, angle));
    if (gameElementsSpiralWrapPlayer) gameElementsSpiralWrapPlayer->SetLocalRotation(Quaternion::Euler(0, 0, angle));
    if (extrasSpiralWrapPlayer) extrasSpiralWrapPlayer->SetLocalRotation(Quaternion::Euler(0, 0, -angle));
}

void PipeRotationByHeadset::ForcePipeRotation(float angle)
{
    // Stored even while paused, when PipeRotation shows nothing; the next turn starts from it.
    pipeAngle = angle;
    PipeRotation(angle);
}

float PipeRotationByHeadset::ClampAngle(float angle) { return std::fmod(angle, 360.0f); }

}  // namespace orvex::Spiral

ENGINE_COMPONENT(orvex::Spiral::PipeRotationByHeadset);
