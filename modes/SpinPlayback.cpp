/*
 * Plays queued turns of the track: an event whose time has come leaves the queue, StartSpinEvent
 * makes target angles of it, and tweens carry the live angles there. A second, delayed angle
 * follows showNotesThreshold milliseconds later. A note takes the live angle when it is listed, a
 * wall follows it until its final spin time, and PlaceSpinObjects turns both from their unspun
 * positions. The angle tweens' end handlers start a new tween when one stops short, so a real stop
 * must drop the handler first. Practice jumps run the same events with duration 0.
 */
#include "modes/SpinPlayback.h"

#include <algorithm>
#include <cmath>

#include "engine/core/CensusEntry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/ParticleSystem.h"
#include "engine/tween/Tweens.h"
#include "notes/Game_Note.h"

namespace SpinControl {

namespace {

// Follows the floating-point rounding mode, by default ties to even: 2.5 gives 2 and 3.5 gives 4,
// where std::round would give 3 and 4.
float RoundHalfEven(float v) { return std::nearbyint(v); }
float Now() { return engine::Time::time(); }

// Stops a tween where it is without running its end handler.
void StopQuietly(engine::Tween& tween)
{
    // The handler goes before the kill: those of the angle tweens would otherwise see an angle
    // short of its target and start the tween again.
    if (!tween.IsActive()) return;
    tween.OnKill(nullptr);
    tween.Kill();
}

// Never destroyed: a playback may outlive the statics at exit.
std::vector<const SpinPlayback*>& LivePlaybacks()
{
    static auto* live = new std::vector<const SpinPlayback*>;
    return *live;
}

}  // namespace

SpinPlayback::SpinPlayback() { LivePlaybacks().push_back(this); }

SpinPlayback::~SpinPlayback()
{
    // The tween callbacks hold this object's address, so none may outlive it.
    KillTweens();
    std::erase(LivePlaybacks(), this);
}

const std::vector<const SpinPlayback*>& SpinPlayback::Live() { return LivePlaybacks(); }

// Only the front of the queue is ever compared with the play time, so events must arrive in
// ascending time order. The full copy, kept for RefillQueue, gets only events queued while
// practiceMode is already set.
void SpinPlayback::EnqueueSpinEvent(const SpinEvent& e)
{
    spinQueue.push_back(e);
    if (practiceMode) spinQueueFull.push_back(e);
}

// Starts at most one event per call; further due events wait for the next calls. While spinning is
// switched off the queue is left as it is.
void SpinPlayback::CheckSpinQueue(float t, bool mirror)
{
    if (!spinModeEnabled || !spinOverrideEnabled || spinQueue.empty()) return;
    if (t < spinQueue.front().time) return;
    // Copied, since pop_front destroys the element.
    const SpinEvent e = spinQueue.front();
    spinQueue.pop_front();
    ++eventsPlayed;
    StartSpinEvent(e.potentialVertical, e.clockwise, e.magnitude, e.duration, mirror);
}

// Magnitude counts steps, not degrees, and adds to the steps already held in targetSpinMagnitude.
// Mirroring and a counterclockwise direction each flip the sign, so both together cancel out.
void SpinPlayback::StartSpinEvent(bool vertical, bool clockwise, float magnitude, float duration, bool mirror)
{
    float s = magnitude;
    if (mirror) s = -s;
    if (!clockwise) s = -s;
    const bool tilt = spinModeVerticalEnabled && vertical;
    float tiltSteps = 0;
    // For a tilt the event's magnitude sets the height instead, and the sideways turn becomes a
    // fixed six steps in the same direction.
    if (tilt) {
        tiltSteps = s;
        s = s > 0 ? 6.0f : -6.0f;
    }
    // A step that would leave the range goes the other way: at 4 with a maximum of 5, a step of 3
    // leads to 1 rather than stopping at 5. The clamp below still holds a reversed step that
    // overshoots the opposite end.
    if (reverseMagnitudeIfClamped &&
        (targetSpinMagnitude + s > maxSpinMagnitude || targetSpinMagnitude + s < minSpinMagnitude))
        s = -s;
    targetSpinMagnitude = RoundHalfEven(std::clamp(targetSpinMagnitude + s, minSpinMagnitude, maxSpinMagnitude));
    targetSpinOverride = RoundHalfEven(targetSpinMagnitude * spinIntervalDegrees);
    if (tilt) {
        // With 3 steps of 10 degrees and a maximum of 25, the tilt target is -25.
        const float v = RoundHalfEven(std::fabs(tiltSteps) * spinIntervalDegreesVertical);
        // A tilt always leans the track the same way.
        targetSpinOverrideVertical = -std::min(v, maxVerticalSpin);
    }
    targetEmitterSpin = RoundHalfEven(targetSpinOverride * -6.0f);
    const float d = duration / 1000.0f;
    // Set before the tweens start, because their end handlers work out the time left from it.
    targetSpinEndTime = Now() + d;
    if (duration != 0) {
        if (spiralMode && spiral.StartSpiralEvent) spiral.StartSpiralEvent(d, s);
        TriggerSpinTween(d);
        WaitForDelayedSpinTween(d, targetSpinOverride);
        if (tilt) TriggerVerticalSpinTween(d * 0.5f);
        TriggerEmitterSpinTween(d);
        return;
    }
    // A practice jump or loop: the angles the earlier events would have reached, at once.
    targetSpinOverrideVertical = 0;
    spinOverrideVertical = 0;
    spinOverride = delayedTargetSpinOverride = delayedSpinOverride = targetSpinOverride;
    emitterSpin = targetEmitterSpin;
}

// Tweens one angle member through a getter and a setter bound to this object. Negative seconds
// count as 0, which happens when an end handler restarts a tween after the turn's end time has
// passed.
engine::Tween SpinPlayback::Angle(float SpinPlayback::*angle, float target, float seconds, bool sine)
{
    engine::Tween tween =
        engine::Tweens::To([this, angle] { return this->*angle; }, [this, angle](float v) { this->*angle = v; }, target,
                           std::max(seconds, 0.0f));
    tween.SetEase(sine ? engine::Ease::InOutSine : engine::Ease::InOutQuad);
    if (practiceMode && songPitch) tween.SetTimeScale(songPitch());
    return tween;
}

void SpinPlayback::TriggerSpinTween(float seconds)
{
    // The target is read from the member again on each restart, so a tween cut off by a newer turn
    // continues to the newer target.
    spinTween = Angle(&SpinPlayback::spinOverride, targetSpinOverride, seconds, false);
    spinTween.OnKill([this] {
        // Stopped short of its target (another turn took over, or a pause
        // ran out): it goes on for the time left of the turn.
        if (spinOverride != targetSpinOverride)
            TriggerSpinTween(targetSpinEndTime - Now());
        else if (spiralMode && spiral.EndSpiralEvent)
            spiral.EndSpiralEvent();
    });
}

void SpinPlayback::TriggerDelayedSpinTween(float seconds)
{
    delayedSpinTween = Angle(&SpinPlayback::delayedSpinOverride, delayedTargetSpinOverride, seconds, false);
    delayedSpinTween.OnKill([this] {
        if (delayedSpinOverride != delayedTargetSpinOverride)
            TriggerDelayedSpinTween(delayedTargetSpinEndTime - Now());
        else if (spiralMode && spiral.EndDelayedSpiralEvent)
            spiral.EndDelayedSpiralEvent();
    });
}

void SpinPlayback::TriggerVerticalSpinTween(float seconds)
{
    // A 4000 ms event arrives here with 2 seconds: the tilt goes out in 2 and returns in the 2
    // left. The handler runs again after the return, finds the angle at 0 and stops there.
    spinTweenVertical = Angle(&SpinPlayback::spinOverrideVertical, targetSpinOverrideVertical, seconds, false);
    spinTweenVertical.OnKill([this] {
        // The tilt goes out in the first half of the turn and back in the rest.
        if (spinOverrideVertical != 0) {
            targetSpinOverrideVertical = 0;
            TriggerVerticalSpinTween(targetSpinEndTime - Now());
        }
    });
}

void SpinPlayback::TriggerEmitterSpinTween(float seconds)
{
    emitterSpinTween = Angle(&SpinPlayback::emitterSpin, targetEmitterSpin, seconds, true);
    emitterSpinTween.OnKill([this] {
        if (emitterSpin != targetEmitterSpin) TriggerEmitterSpinTween(targetSpinEndTime - Now());
    });
}

// The angle is captured by value, since a later turn may have changed targetSpinOverride by the
// time the wait is over. With a threshold of 2000, the delayed turn starts 2 seconds after the
// main one and lasts as long.
void SpinPlayback::WaitForDelayedSpinTween(float seconds, float angle)
{
    // On the engine's scaled clock, like the tweens: the pause stops neither.
    delayedSpinWait = engine::Tweens::DelayedCall(showNotesThreshold / 1000.0f, [this, seconds, angle] {
        delayedTargetSpinOverride = angle;
        delayedTargetSpinEndTime = Now() + seconds;
        TriggerDelayedSpinTween(seconds);
    });
}

bool SpinPlayback::TurnUnderWay() const { return targetSpinEndTime > Now(); }

void SpinPlayback::PauseSpinTweens()
{
    if (!TurnUnderWay()) return;
    // End times are points on the engine clock, so the time left is kept instead: an end at 12
    // paused at 10 leaves 2, and resuming at 30 moves the end to 32.
    spinTweenPauseDelay = targetSpinEndTime - Now();
    delayedSpinTweenPauseDelay = delayedTargetSpinEndTime - Now();
    for (engine::Tween* t : {&spinTween, &delayedSpinTween, &spinTweenVertical, &emitterSpinTween})
        if (t->IsActive() && t->IsPlaying()) t->Pause();
    if (spinEmitterGhostSystem) spinEmitterGhostSystem->Pause();
}

void SpinPlayback::UnpauseSpinTweens()
{
    if (spinTweenPauseDelay > 0) {
        targetSpinEndTime = Now() + spinTweenPauseDelay;
        spinTweenPauseDelay = 0;
    }
    // The stored delay is zero or negative when no delayed turn was running at the pause; the
    // delayed end time then stays untouched.
    if (delayedSpinTweenPauseDelay > 0) {
        delayedTargetSpinEndTime = Now() + delayedSpinTweenPauseDelay;
        delayedSpinTweenPauseDelay = 0;
    }
    for (engine::Tween* t : {&spinTween, &delayedSpinTween, &spinTweenVertical, &emitterSpinTween})
        if (t->IsActive() && !t->IsPlaying()) t->Play();
    if (spinEmitterGhostSystem) spinEmitterGhostSystem->Play();
}

void SpinPlayback::SetSpinTweenSpeed(float speed)
{
    if (!practiceMode) return;
    for (engine::Tween* t : {&spinTween, &delayedSpinTween, &spinTweenVertical, &emitterSpinTween})
        if (t->IsActive()) t->SetTimeScale(speed);
}

void SpinPlayback::ReturnEmitter()
{
    // The end handlers of the stopped tweens would head for the old targets
    // beside the return tweens: they are stopped without them.
    StopQuietly(spinTween);
    StopQuietly(spinTweenVertical);
    StopQuietly(emitterSpinTween);
    targetSpinOverride = 0;
    targetEmitterSpin = 0;
    // One second per step away from rest, at least one: 45 degrees at 15 per step takes 3 seconds.
    const float d = std::max(std::fabs(RoundHalfEven(spinOverride / spinIntervalDegrees)), 1.0f);
    TriggerSpinTween(d);
    TriggerEmitterSpinTween(d);
}

// Includes the pending wait, which would otherwise start a delayed tween after the others were
// stopped.
void SpinPlayback::KillTweens()
{
    for (engine::Tween* t : {&spinTween, &delayedSpinTween, &spinTweenVertical, &emitterSpinTween, &delayedSpinWait})
        StopQuietly(*t);
}

void SpinPlayback::ResetAngles()
{
    // Comes first, as a running tween would write its angle over the zeros. The queues are not
    // touched.
    KillTweens();
    targetSpinOverrideVertical = targetSpinMagnitude = targetSpinOverride = spinOverride = 0;
    emitterSpin = targetEmitterSpin = spinOverrideVertical = 0;
    delayedTargetSpinOverride = delayedSpinOverride = 0;
    spinTweenPauseDelay = delayedSpinTweenPauseDelay = 0;
    targetSpinEndTime = delayedTargetSpinEndTime = 0;
    if (spinEmitterGhostSystem) spinEmitterGhostSystem->Clear();
}

// Catches up in one call: every event up to and including playTimeMs is applied with duration 0,
// so the turns add up and no tilt remains.
void SpinPlayback::ApplyDueEvents(float playTimeMs, bool mirror)
{
    if (!spinModeEnabled || !spinOverrideEnabled) return;
    while (!spinQueue.empty() && spinQueue.front().time <= playTimeMs) {
        const SpinEvent e = spinQueue.front();
        spinQueue.pop_front();
        StartSpinEvent(e.potentialVertical, e.clockwise, e.magnitude, 0, mirror);
    }
    if (spiralMode && spiral.ForceAngleForPractice) spiral.ForceAngleForPractice(spinOverride);
    if (spinEmitterGhostSystem) spinEmitterGhostSystem->Clear();
}

// For a target of 10000 and a loop end of 20000, an event at 9000 is applied at once, those at
// 10000 and 20000 are queued, and later ones are left out. Steps add to the held
// targetSpinMagnitude, which is not zeroed here.
void SpinPlayback::RefillQueue(float targetTimeMs, float loopTimeMs, bool mirror)
{
    spinQueue.clear();
    for (const SpinEvent& e : spinQueueFull) {
        if (e.time < targetTimeMs)
            StartSpinEvent(e.potentialVertical, e.clockwise, e.magnitude, 0, mirror);
        else if (e.time <= loopTimeMs)
            spinQueue.push_back(e);
    }
    if (spinQueueFull.empty()) return;
    if (spiralMode && spiral.ForceAngleForPractice) spiral.ForceAngleForPractice(spinOverride);
    if (spinEmitterGhostSystem) spinEmitterGhostSystem->Clear();
}

// ---------------------------------------------------------------- the lists

void SpinPlayback::AddNoteToSpinList(orvex::Game_Note* note)
{
    // A note riding another note's rail turns with that rail.
    if (!spinModeEnabled || !note || note->isOnOtherRail) return;
    // The angle is taken once: a note listed again with spinSet still true keeps its first one.
    if (spinOverrideEnabled && !note->spinSet) {
        note->spin = spinOverride;
        note->spinVertical = spinOverrideVertical;
        note->spinSet = true;
    }
    // The list holds plain pointers that PlaceSpinObjects dereferences, so a note must be removed
    // before it is destroyed.
    spinListNotes.push_back(note);
}

void SpinPlayback::RemoveNoteFromSpinList(orvex::Game_Note* note)
{
    if (!spinModeEnabled) return;
    auto it = std::find(spinListNotes.begin(), spinListNotes.end(), note);
    if (it != spinListNotes.end()) spinListNotes.erase(it);
}

void SpinPlayback::AddWallToSpinList(engine::Transform* wall, float wallTimeMs)
{
    if (!spinModeEnabled || !wall) return;
    orvex::SpinObstacle record;
    record.unspunVector = wall->localPosition();
    record.spin = spinOverride;
    record.spinVertical = spinOverrideVertical;
    record.wall = wall->gameObject();
    // A wall due at 10000 with a threshold of 2000 follows the track until 8000 and then keeps its
    // angle.
    record.finalSpinTime = wallTimeMs - showNotesThreshold;
    spinListWalls.push_back(record);
    // Turned right away, after the unspun position was recorded, so the wall need not wait for the
    // next PlaceSpinObjects.
    Turn(wall, record.unspunVector, spinOverride, spinOverrideVertical);
}

void SpinPlayback::RemoveWallFromSpinList(const orvex::SpinObstacle& wall)
{
    if (!spinModeEnabled) return;
    auto it = std::find_if(spinListWalls.begin(), spinListWalls.end(),
                           [&](const orvex::SpinObstacle& r) { return r.wall == wall.wall; });
    if (it != spinListWalls.end()) spinListWalls.erase(it);
}

// Starts from the unspun position and no rotation on each call, so repeated calls do not add up.
// The position is a copy, which keeps zWarp out of the stored one. The tilt must come after the
// spin, because its axis is the object's right side as already spun.
void SpinPlayback::Turn(engine::Transform* object, engine::Vector3 unspun, float spin, float vertical,
                        float zWarp) const
{
    unspun.z *= zWarp;
    object->SetLocalPosition(unspun);
    object->SetLocalRotation(engine::Quaternion::identity);
    object->RotateAround(notesAnchor, spinAxis, spin);
    if (vertical != 0) object->RotateAround(notesAnchor, object->right(), vertical);
}

void SpinPlayback::PlaceSpinObjects(float playTimeMs, float zWarp)
{
    for (orvex::Game_Note* note : spinListNotes) {
        if (!note || note->isOnOtherRail) continue;
        Turn(note->transform(), note->unspunVector, note->spin, note->spinVertical, zWarp);
        // In spiral play the note keeps its turned position, but its rotation is replaced by a
        // plain roll.
        if (spiralMode) {
            note->transform()->SetLocalRotation(engine::Quaternion::identity);
            note->transform()->Rotate(engine::Vector3(0, 0, note->spin));
        }
    }
    for (orvex::SpinObstacle& record : spinListWalls) {
        if (!record.wall) continue;
        // The angle is copied before the flag is set, so the wall keeps the one from the first
        // call at or past its final time.
        if (!record.finalSpinSet) {
            record.spin = spinOverride;
            record.spinVertical = spinOverrideVertical;
            if (playTimeMs >= record.finalSpinTime) record.finalSpinSet = true;
        }
        engine::Transform* t = record.wall->transform();
        Turn(t, record.unspunVector, record.spin, record.spinVertical, zWarp);
        if (spiralMode) t->Rotate(engine::Vector3(0, 0, -record.spin));
    }
    // Runs backwards so that erasing an entry does not shift those still to be checked.
    for (size_t i = spinListWalls.size(); i-- > 0;) {
        if (!spinListWalls[i].wall || !spinListWalls[i].wall->activeSelf())
            spinListWalls.erase(spinListWalls.begin() + i);
    }
}

}  // namespace SpinControl

namespace {

// Whether a live playback (the driver's) has the hook set.
template <class Hook>
bool AnyPlaybackHas(Hook SpinControl::SpinPlayback::*hook)
{
    const auto& live = SpinControl::SpinPlayback::Live();
    return std::any_of(live.begin(), live.end(), [hook](const auto* p) { return static_cast<bool>(p->*hook); });
}
// Separate from the template above because these hooks sit in the nested spiral member.
template <class Hook>
bool AnySpiralHookSet(Hook SpinControl::SpinPlayback::SpiralHooks::*hook)
{
    const auto& live = SpinControl::SpinPlayback::Live();
    return std::any_of(live.begin(), live.end(), [hook](const auto* p) { return static_cast<bool>(p->spiral.*hook); });
}

}  // namespace

// Each entry pairs a hook's name with whether a live playback has it set. The hooks are optional:
// the playback tests each one before calling it.
ENGINE_HOOK("SpinControl::SpinPlayback::songPitch", AnyPlaybackHas(&SpinControl::SpinPlayback::songPitch));
ENGINE_HOOK("SpinControl::SpinPlayback::spiral.StartSpiralEvent",
            AnySpiralHookSet(&SpinControl::SpinPlayback::SpiralHooks::StartSpiralEvent));
ENGINE_HOOK("SpinControl::SpinPlayback::spiral.EndSpiralEvent",
            AnySpiralHookSet(&SpinControl::SpinPlayback::SpiralHooks::EndSpiralEvent));
ENGINE_HOOK("SpinControl::SpinPlayback::spiral.EndDelayedSpiralEvent",
            AnySpiralHookSet(&SpinControl::SpinPlayback::SpiralHooks::EndDelayedSpiralEvent));
ENGINE_HOOK("SpinControl::SpinPlayback::spiral.ForceAngleForPractice",
            AnySpiralHookSet(&SpinControl::SpinPlayback::SpiralHooks::ForceAngleForPractice));
