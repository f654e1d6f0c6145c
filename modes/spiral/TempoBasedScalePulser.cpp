/*
 * Pulses an object's scale on the beat. SetBPM turns the tempo into a pulse length and a time to
 * peak, Activate works out the wait to the next beat, and the Pulse coroutine then eases the scale
 * up and down until Deactivate clears the flag.
 */
#include "modes/spiral/TempoBasedScalePulser.h"

#include <algorithm>
#include <cmath>

#include "engine/core/CensusEntry.h"
#include "engine/core/Time.h"

namespace orvex::Utils {

void TempoBasedScalePulser::Awake()
{
    baselineScale = transform()->localScale();
    m_in = EasingFunction::GetEasingFunction(inEasing);
    m_out = EasingFunction::GetEasingFunction(outEasing);
    SetBPM(120);
    peakFactor = std::clamp(peakFactor, 0.0f, 1.0f);
}

void TempoBasedScalePulser::OnDisable()
{
    if (pulseRoutine) StopCoroutine(pulseRoutine);
}

void TempoBasedScalePulser::SetBPM(float bpm)
{
    songBPM = bpm;
    secondsPerBeat = 60 / bpm;
    // Halving or doubling keeps the pulse in step with the beat: at 200 BPM 0.3 s becomes 0.6 s,
    // at 20 BPM 3 s becomes 1.5 s.
    secondsPerPulse = secondsPerBeat * targetBeatsPerPulse;
    // Bounded both ways so the halving and doubling end.
    if (secondsPerPulse > 0 && maxSecondsPerPulse > 0 && minSecondsPerPulse <= maxSecondsPerPulse) {
        while (secondsPerPulse > maxSecondsPerPulse) secondsPerPulse /= 2;
        while (secondsPerPulse < minSecondsPerPulse) secondsPerPulse *= 2;
    }
    secondsToPeak = secondsPerPulse * peakFactor;
}

float TempoBasedScalePulser::WaitToNextBeat(float songTime) const
{
    const float ms = songTime * 1000;
    // At 120 BPM and 1.3 s the position is beat 2.6, so beat 3 at 1500 ms is 0.2 s away.
    return (std::ceil(ms / 1000 / 60 * songBPM) * (60000 / songBPM) - ms) * 0.001f;
}

void TempoBasedScalePulser::Activate(float songTime)
{
    m_active = true;
    if (pulseRoutine) StopCoroutine(pulseRoutine);
    pulseRoutine = StartCoroutine(Pulse(WaitToNextBeat(songTime)));
}

void TempoBasedScalePulser::ApplyScale(float s)
{
    currentScale = s;
    transform()->SetLocalScale(baselineScale * s);
}

engine::Routine TempoBasedScalePulser::Pulse(float wait)
{
    transform()->SetLocalScale(baselineScale);
    // Starts early by the rise time so that the peak, not the start, meets the beat. If that
    // moment has passed, it moves on by whole pulses.
    start = engine::Time::time() + wait - secondsToPeak;
    while (start < engine::Time::time()) start += secondsPerPulse;
    while (engine::Time::time() < start) co_await engine::NextFrame{};
    for (;;) {
        // Checked between pulses only, so a pulse under way finishes after Deactivate.
        if (!m_active) {
            transform()->SetLocalScale(baselineScale);
            co_return;
        }
        const float now = engine::Time::time();
        start = now;
        peak = now + secondsToPeak;
        end = now + secondsPerPulse;
        while (engine::Time::time() <= end) {
            const float t = engine::Time::time();
            float s;
            if (t < peak)
                s = m_in ? m_in(1, maxScale, secondsToPeak > 0 ? (t - start) / secondsToPeak : 1) : 1;
            else {
                const float fall = secondsPerPulse - secondsToPeak;
                s = m_out ? m_out(maxScale, 1, fall > 0 ? (t - peak) / fall : 1) : 1;
            }
            // Both easings work on a factor of the baseline, so an object authored at scale 2
            // peaks at 3 with maxScale 1.5.
            ApplyScale(s);
            co_await engine::NextFrame{};
        }
    }
}

}  // namespace orvex::Utils

ENGINE_COMPONENT(orvex::Utils::TempoBasedScalePulser);
