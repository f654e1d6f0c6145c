/*
 * Keeps a clock for one input source at a time, a script or a callback, and passes each frame's
 * time on to it. Play and Drive replace the source and restart the clock.
 */
#include "engine/vr/SimulatedPlayer.h"

#include "engine/vr/XRDevice.h"

namespace engine {

void SimulatedPlayer::Play(SimulatedScript script)
{
    m_script = std::move(script);
    m_driver = nullptr;
    m_mode = Mode::Script;
    m_started = false;
    m_time = 0.0;
}

void SimulatedPlayer::Drive(Driver driver)
{
    m_driver = std::move(driver);
    m_script = SimulatedScript{};
    m_mode = m_driver ? Mode::Callback : Mode::Idle;
    m_started = false;
    m_time = 0.0;
}

void SimulatedPlayer::Stop()
{
    m_mode = Mode::Idle;
    m_driver = nullptr;
    m_started = false;
}

void SimulatedPlayer::Step(XRDevice& device, float deltaTime)
{
    if (m_mode == Mode::Idle) return;
    // Minus one marks the first frame, so button presses keyed at exactly 0 count as new.
    const double previous = m_started ? m_time : -1.0;
    if (m_started) m_time += deltaTime;
    m_started = true;
    if (m_mode == Mode::Script) {
        m_script.Apply(m_time, previous, device);
    } else if (m_driver) {
        m_driver(device, m_time, previous >= 0.0 ? deltaTime : 0.0f);
    }
}

}  // namespace engine
