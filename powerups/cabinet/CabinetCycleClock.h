#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Routine.h"

namespace orvex::Cabinet {

// The cycle machinery the beat clock and the screen blinker share: a tempo
// folded into a cycle length within [min, max] seconds, started on the next
// whole beat of a song position, then one cycle after another on the
// engine's scaled frame clock. A new cycle begins at the frame that finds the
// old one over, so the cycles follow the frames instead of re-anchoring to
// the old end.
class CabinetCycleClock : public engine::Behaviour {
public:
    float targetBeatsPerCycle = 1.0f;
    float minSecondsPerCycle = 0.25f;
    float maxSecondsPerCycle = 2.0f;
    float secondsPerBeat = 0.0f;
    float secondsPerCycle = 0.0f;
    float songBPM = 145.0f;
    float start = 0.0f;
    float end = 0.0f;
    engine::RoutineHandle cycleRoutine;
    bool active = false;

    bool Active() const { return active; }

    // A tempo that is not a positive finite number keeps the previous one:
    // the folding loops below would never end on it.
    void SetBPM(float bpm);
    // Starts cycling at the next whole beat after `songTime` (seconds of song).
    void Activate(float songTime);
    virtual void Deactivate() { active = false; }

    // Seconds from `songTime` to the next whole beat at `bpm`; 0 on a beat.
    static float DelayToNextBeat(float songTime, float bpm);

protected:
    // A cycle ran out and a new one begins now.
    virtual void CycleElapsed() {}
    // Progress 0..1 through the current cycle, each frame.
    virtual void Progress(float) {}

    void OnDisable() override;

private:
    engine::Routine Cycle(float delay);
};

}  // namespace orvex::Cabinet
