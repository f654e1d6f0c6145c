#pragma once

#include <functional>

#include "engine/vr/SimulatedScript.h"

namespace engine {

class XRDevice;

// Drives the VR device frame by frame in place of a person: either plays a
// keyframed script or calls a function that computes the poses and buttons of
// each frame (the autoplay player moves the hands onto the notes this way).
// Its clock is real time: it starts at 0 on the first frame after Play/Drive
// and advances by the unscaled frame time, so a paused game still gets input.
class SimulatedPlayer {
public:
    // Writes this frame's input into the device. `time` is the player's clock.
    using Driver = std::function<void(XRDevice& device, double time, float deltaTime)>;

    void Play(SimulatedScript script);
    void Drive(Driver driver);
    // Stops driving; the device keeps the last input it was given.
    void Stop();

    bool active() const { return m_mode != Mode::Idle; }
    // True once a script has reached its last key (its values then hold).
    bool finished() const { return m_mode == Mode::Script && m_started && m_time >= m_script.duration(); }
    double time() const { return m_time; }
    const SimulatedScript& script() const { return m_script; }

    // Advances the clock by `deltaTime` (nothing on the first frame) and
    // writes the input. Called by the XR service in the frame's input phase.
    void Step(XRDevice& device, float deltaTime);

private:
    enum class Mode { Idle, Script, Callback };

    Mode m_mode = Mode::Idle;
    SimulatedScript m_script;
    Driver m_driver;
    bool m_started = false;
    double m_time = 0.0;
};

}  // namespace engine
