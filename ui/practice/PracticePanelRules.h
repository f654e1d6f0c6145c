#pragma once

#include <string>

namespace Util::Controller {

// The rules of the practice panel, apart from its widgets: times in whole
// seconds of the song, slider values on the active slider's own scale.
struct PracticePanelRules {
    static constexpr int MIN_LOOP_TIME = 5;

    // The start (or resume) point: at most `minLoop` seconds before the end,
    // and never before the song's start. A song shorter than the shortest
    // loop (or of no length) would otherwise give a negative start, which the
    // stage would later jump to.
    static int ClampStart(int start, int duration, int minLoop = MIN_LOOP_TIME);
    // The loop end: at least `minLoop` after the start, at most the song's end.
    static int ConstrainLoop(int loopTime, int start, int duration, int minLoop = MIN_LOOP_TIME);
    // A stored loop end that is unset or beyond the song becomes the song's end.
    static int OpeningLoopEnd(int stored, int duration);
    // Where the pause menu's resume slider opens: the practice start after a
    // practice run failed (it was reset), else the time the song had reached.
    static int OpeningResumeTime(bool driverExists, bool justFailedPractice, int practiceStart, float playTime);

    // "mm:ss", or the time left when the remaining time is shown.
    static std::string TimeText(int time, int duration, bool showRemaining);
    // A speed press, clamped to the bounds; and its label, "85%".
    static float StepSpeed(float speed, bool faster, float increment, float minSpeed, float maxSpeed);
    static std::string SpeedText(float speed);

    // The active slider's value of a time and back (0 for a song of no length
    // or a slider without range); seconds round half to even.
    static float TimeToSliderValue(int time, int duration, float sliderMax);
    static int SliderValueToTime(float value, int duration, float sliderMax);

    // The fills, in the units of the slider track's length: the selected
    // span, and the preview's progress through it. A span of no length shows
    // no progress rather than dividing by zero.
    static float SpanWidth(bool loopOn, float loopNormalized, float startNormalized, float trackLength);
    static int PreviewDuration(bool loopOn, float loopNormalized, float startNormalized, int duration);
    static float ProgressWidth(float spanWidth, float previewSeconds, int start, int previewDuration);
};

}  // namespace Util::Controller
