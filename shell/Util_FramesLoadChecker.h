#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"

namespace orvex {

// Watches the frame rate over 0.5 s windows of unscaled time. A window at or
// below target − 10 fps starts a low-rate period; one above target − 5 ends
// it (in between it goes on). A period older than m_checkInterval raises
// FramesLoad and ends, so a rate that stays low raises it about every 3.5 s.
// Does nothing while isEditor is set (the default): a scene that wants the
// check clears it.
class Util_FramesLoadChecker : public engine::Behaviour {
public:
    static constexpr float updateInterval = 0.5f;

    float m_targetFPS = 90;
    float m_checkInterval = 3;
    bool loadChecked = false;
    bool isEditor = true;

    engine::Event<> FramesLoad;

    // One measuring step of the current frame.
    void CheckFramesLoad();
    bool lowRatePeriodRunning() const { return lastCheckedTime != 0; }

protected:
    void Update() override;
    virtual void OnFramesLoad() { FramesLoad.Raise(); }

private:
    float lastCheckedTime = 0;
    int framesCount = 0;
    float framesTime = 0;
};

}  // namespace orvex
