#pragma once

#include "engine/core/Behaviour.h"
#include "engine/math/Vector3.h"
#include "stages/EasingFunction.h"

namespace orvex::Utils {

// Scales its object up and back once per pulse in time with the song: the
// first peak falls on the next beat, each later pulse follows the last.
class TempoBasedScalePulser : public engine::Behaviour {
public:
    float targetBeatsPerPulse = 1;
    // Bounds of a pulse's length in seconds. (The half and double of the
    // 120 BPM beat; bounds of hundreds of seconds would never pulse.)
    float minSecondsPerPulse = 0.5f;
    float maxSecondsPerPulse = 2.0f;
    float maxScale = 1.5f;
    float peakFactor = 0.1f;
    EasingFunction::Ease inEasing = EasingFunction::Ease::EaseInQuad;
    EasingFunction::Ease outEasing = EasingFunction::Ease::EaseOutQuad;
    float songBPM = 120;
    float secondsPerBeat = 0.5f, secondsPerPulse = 0.5f, secondsToPeak = 0.05f;
    engine::Vector3 baselineScale{1, 1, 1};
    float start = 0, peak = 0, end = 0;
    float currentScale = 1;
    engine::RoutineHandle pulseRoutine;
    bool Active() const { return m_active; }

    void SetBPM(float bpm);
    void Activate(float songTime);
    void Deactivate() { m_active = false; }
    float GetBeatMeasureByTime(float ms) const { return ms / 1000 / 60 * songBPM; }
    float GetTimeByMeasure(float beat) const { return 60000 / songBPM * beat; }
    // Seconds from `songTime` to the next beat (0 exactly on one).
    float WaitToNextBeat(float songTime) const;

protected:
    void Awake() override;
    void OnDisable() override;

private:
    engine::Routine Pulse(float wait);
    void ApplyScale(float s);
    EasingFunction::Function m_in = nullptr, m_out = nullptr;
    bool m_active = false;
};

}  // namespace orvex::Utils
