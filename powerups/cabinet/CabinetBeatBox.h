#pragma once

#include "powerups/cabinet/CabinetCycleClock.h"

namespace orvex::Cabinet {

// The cabinet's beat clock: follows the running track's tempo and tells how
// close to a beat this frame is, which weights every score. One per scene.
class CabinetBeatBox : public CabinetCycleClock {
public:
    static inline CabinetBeatBox* s_instance = nullptr;

    float beatProgress = 0.0f;

    // The progress through the current beat while a clock runs, else 0.
    static float BeatProgress();
    // 3 within a tenth of a cycle of a beat, 2 within three tenths, else 1.
    static int BeatAccuracy();
    static int AccuracyAt(float progress);

    float GetBeatMeasureByTime(float ms) const { return ms / 1000.0f / 60.0f * songBPM; }
    float GetTimeByMeasure(float beat) const { return 60000.0f / songBPM * beat; }

protected:
    void Awake() override;
    void Progress(float progress) override { beatProgress = progress; }
};

}  // namespace orvex::Cabinet
