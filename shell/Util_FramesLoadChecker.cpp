/*
 * Measures the frame rate in short windows and raises an event when it stays low for too long.
 * Each frame is measured before the period's age is tested.
 */
#include "shell/Util_FramesLoadChecker.h"

#include "engine/core/CensusEntry.h"
#include "engine/core/Time.h"

namespace orvex {

void Util_FramesLoadChecker::Update()
{
    if (isEditor) return;
    CheckFramesLoad();
    if (lastCheckedTime != 0 && engine::Time::time() - lastCheckedTime > m_checkInterval) {
        lastCheckedTime = 0;
        OnFramesLoad();
    }
}

void Util_FramesLoadChecker::CheckFramesLoad()
{
    ++framesCount;
    framesTime += engine::Time::unscaledDeltaTime();
    if (framesTime <= updateInterval) return;
    float rate = static_cast<float>(framesCount) / framesTime;
    // With a target of 90, 80 or less starts a period and more than 85 ends it; 42 frames in 0.51
    // s, about 82, change nothing.
    if (rate <= m_targetFPS - 10) {
        if (lastCheckedTime == 0) lastCheckedTime = engine::Time::time();
    } else if (rate > m_targetFPS - 5) {
        lastCheckedTime = 0;
    }
    framesCount = 0;
    framesTime = 0;
}

}  // namespace orvex

ENGINE_DORMANT_COMPONENT(orvex::Util_FramesLoadChecker,
                         "nothing in the game listens for its low frame-rate event; which scene would check the rate "
                         "is left to scene data we do not have");
