/*
 * Does the practice panel's arithmetic as functions without state: each works from its arguments
 * alone, so the order of calls is the caller's choice. Times are cut to the song's length,
 * converted to slider values and back, and turned into labels and fill widths. Songs of no length,
 * sliders without range and empty spans are answered with 0 before a division.
 */
#include "ui/practice/PracticePanelRules.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace Util::Controller {

int PracticePanelRules::ClampStart(int start, int duration, int minLoop)
{
    // The floor at 0 comes last so that it wins: a 3 s song with a 5 s minimum gives -2, then 0.
    if (start > duration - minLoop) start = duration - minLoop;
    return std::max(start, 0);
}

int PracticePanelRules::ConstrainLoop(int loopTime, int start, int duration, int minLoop)
{
    if (loopTime < start + minLoop) loopTime = start + minLoop;
    // The song's end wins over the minimum length: start 0 and minimum 5 in a 3 s song give 5,
    // then 3.
    if (loopTime > duration) loopTime = duration;
    return loopTime;
}

int PracticePanelRules::OpeningLoopEnd(int stored, int duration)
{
    return stored < 1 || stored > duration ? duration : stored;
}

int PracticePanelRules::OpeningResumeTime(bool driverExists, bool justFailedPractice, int practiceStart, float playTime)
{
    if (!driverExists) return 0;
    if (justFailedPractice) return practiceStart;
    return static_cast<int>(playTime);
}

std::string PracticePanelRules::TimeText(int time, int duration, bool showRemaining)
{
    // At 70 s of a 200 s song the remaining time is 130 s, shown as "02:10".
    const int t = showRemaining ? duration - time : time;
    char text[16];
    std::snprintf(text, sizeof text, "%02d:%02d", t / 60, t % 60);
    return text;
}

float PracticePanelRules::StepSpeed(float speed, bool faster, float increment, float minSpeed, float maxSpeed)
{
    speed += faster ? increment : -increment;
    if (speed > maxSpeed) speed = maxSpeed;
    if (speed < minSpeed) speed = minSpeed;
    return speed;
}

std::string PracticePanelRules::SpeedText(float speed)
{
    // Rounded, not cut: repeated float steps can land just below a whole percent, and a plain cast
    // would then show one less.
    return std::to_string(static_cast<int>(std::nearbyint(speed * 100.0f))) + "%";
}

float PracticePanelRules::TimeToSliderValue(int time, int duration, float sliderMax)
{
    if (duration == 0) return 0;
    return static_cast<float>(time) / static_cast<float>(duration) * sliderMax;
}

int PracticePanelRules::SliderValueToTime(float value, int duration, float sliderMax)
{
    if (sliderMax == 0) return 0;
    return static_cast<int>(std::nearbyint(value / sliderMax * static_cast<float>(duration)));
}

float PracticePanelRules::SpanWidth(bool loopOn, float loopNormalized, float startNormalized, float trackLength)
{
    // On a track of length 10 with the start at 0.25, a loop end at 0.75 gives 5; without a loop
    // the span runs to the end, 7.5.
    return loopOn ? loopNormalized * trackLength - startNormalized * trackLength : trackLength * (1 - startNormalized);
}

int PracticePanelRules::PreviewDuration(bool loopOn, float loopNormalized, float startNormalized, int duration)
{
    return static_cast<int>(
        std::nearbyint(((loopOn ? loopNormalized : 1.0f) - startNormalized) * static_cast<float>(duration)));
}

float PracticePanelRules::ProgressWidth(float spanWidth, float previewSeconds, int start, int previewDuration)
{
    if (previewDuration == 0) return 0;
    // A span 5 wide covering 40 s from second 20 is 1.25 wide once the preview reaches second 30.
    return spanWidth * (previewSeconds - static_cast<float>(start)) / static_cast<float>(previewDuration);
}

}  // namespace Util::Controller
