#pragma once

#include <deque>
#include <functional>
#include <vector>

#include "chartdata/SpinEvent.h"
#include "engine/math/Vector3.h"
#include "engine/tween/Tween.h"
#include "notes/SpinObstacle.h"

namespace engine {
class Transform;
class ParticleSystem;
}  // namespace engine

namespace orvex {
class Game_Note;
}

namespace SpinControl {

// The turning of the track in spin and spiral play, as the driver plays it:
// the queue of events made when the song loaded, the target and current
// angles, the four tweens that move them, and the notes and walls released
// while the track turns, each of which keeps the angle of its release.
//
// Angles are degrees; event times and durations are song milliseconds;
// end times are seconds of engine time, the clock the tweens run on.
class SpinPlayback {
public:
    using SpinEvent = orvex::SpinEvent;

    // Set up by the driver (spin play on, the bounds and step sizes).
    bool spinModeEnabled = false;
    bool spinModeVerticalEnabled = false;
    bool spinOverrideEnabled = true;
    bool spiralMode = false;
    bool practiceMode = false;
    float minSpinMagnitude = -12, maxSpinMagnitude = 12;
    float spinIntervalDegrees = 30;
    float spinIntervalDegreesVertical = 7.5f;
    float maxVerticalSpin = 0;
    bool reverseMagnitudeIfClamped = true;
    engine::Vector3 notesAnchor{0, 0, 0};
    engine::Vector3 spinAxis{0, 1, 0};
    engine::Vector3 spinAxisVertical{1, 0, 0};
    // The delay of the delayed turn (the note lead time), ms.
    float showNotesThreshold = 3500;

    // The running turn.
    float targetSpinMagnitude = 0;
    float targetSpinOverride = 0, spinOverride = 0;
    float delayedTargetSpinOverride = 0, delayedSpinOverride = 0;
    float targetSpinOverrideVertical = 0, spinOverrideVertical = 0;
    float targetEmitterSpin = 0, emitterSpin = 0;
    float targetSpinEndTime = 0, delayedTargetSpinEndTime = 0;
    float spinTweenPauseDelay = 0, delayedSpinTweenPauseDelay = 0;
    engine::Tween spinTween, delayedSpinTween, spinTweenVertical, emitterSpinTween;
    // The 3.5 s wait before the delayed turn starts.
    engine::Tween delayedSpinWait;

    std::deque<SpinEvent> spinQueue, spinQueueFull;
    // Events started from the queue in this play.
    int eventsPlayed = 0;
    std::vector<orvex::Game_Note*> spinListNotes;
    std::vector<orvex::SpinObstacle> spinListWalls;
    engine::ParticleSystem* spinEmitterGhostSystem = nullptr;

    // The pitch of the song audio, which practice play runs the tweens at.
    std::function<float()> songPitch;
    // Spiral play's pipe, told of the turns when a spiral manager exists.
    struct SpiralHooks {
        std::function<void(float seconds, float steps)> StartSpiralEvent;
        std::function<void()> EndSpiralEvent;
        std::function<void()> EndDelayedSpiralEvent;
        std::function<void(float spin)> ForceAngleForPractice;
    } spiral;

    SpinPlayback();
    SpinPlayback(const SpinPlayback&) = delete;
    SpinPlayback& operator=(const SpinPlayback&) = delete;
    ~SpinPlayback();
    // The playbacks alive now, in the order made: the hooks above are set by
    // their owner, and the census reads them through this list.
    static const std::vector<const SpinPlayback*>& Live();

    void EnqueueSpinEvent(const SpinEvent& e);
    // Starts the first queued event once the song reaches it (one a frame).
    void CheckSpinQueue(float playTimeMs, bool mirror);
    void StartSpinEvent(bool vertical, bool clockwise, float magnitude, float durationMs, bool mirror);

    void TriggerSpinTween(float seconds);
    void TriggerDelayedSpinTween(float seconds);
    void TriggerVerticalSpinTween(float seconds);
    void TriggerEmitterSpinTween(float seconds);
    void WaitForDelayedSpinTween(float seconds, float angle);

    void PauseSpinTweens();
    void UnpauseSpinTweens();
    void SetSpinTweenSpeed(float speed);
    // Game over: the track turns back to rest, one second per step away.
    void ReturnEmitter();
    // Stops the four tweens and the delayed wait without their end handlers.
    void KillTweens();
    // A practice loop or jump: every angle back to rest, the tweens stopped.
    void ResetAngles();
    // Applies at once (duration 0) every queued event due by `playTimeMs`.
    void ApplyDueEvents(float playTimeMs, bool mirror);
    // The practice refill: earlier events at once, those in the span queued.
    void RefillQueue(float targetTimeMs, float loopTimeMs, bool mirror);

    // Lists of the released notes and walls that turn.
    void AddNoteToSpinList(orvex::Game_Note* note);
    void RemoveNoteFromSpinList(orvex::Game_Note* note);
    void AddWallToSpinList(engine::Transform* wall, float wallTimeMs);
    void RemoveWallFromSpinList(const orvex::SpinObstacle& wall);
    // Each frame: notes at their own angles, walls at the track's until their
    // final spin time; walls gone inactive leave the list. `zWarp` stretches
    // the track's depth (the z-warp power-up; 1 without it).
    void PlaceSpinObjects(float playTimeMs, float zWarp = 1);
    // Places one object at `unspun` (its depth times `zWarp`) turned by
    // `spin` about the anchor and then by `vertical` about its own right axis.
    void Turn(engine::Transform* object, engine::Vector3 unspun, float spin, float vertical, float zWarp = 1) const;

    bool TurnUnderWay() const;

private:
    engine::Tween Angle(float SpinPlayback::*angle, float target, float seconds, bool sine);
};

}  // namespace SpinControl
