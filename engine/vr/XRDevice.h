#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/vr/ControllerState.h"
#include "engine/vr/HapticPulse.h"
#include "engine/vr/HeadsetInfo.h"

namespace engine {

// The headless VR runtime: the headset and the two controllers.
//
// A driver writes the device side (`headInput`, `input(hand)`); once per frame
// `Commit` turns that into what the game reads (`head()`, `controller(hand)`):
// button edges, velocities from the change of pose, axis changes, and the
// recentred tracking space. Haptic requests are recorded with the frame they
// started in so tests can read them back. Plain data, no scene: the XR service
// owns one and commits it in the frame's input phase.
class XRDevice {
public:
    struct HeadInput {
        bool tracked = true;
        Pose pose{Vector3(0.0f, 1.7f, 0.0f), Quaternion::identity};
        std::optional<Vector3> velocity;
        std::optional<Vector3> angularVelocity;
    };

    XRDevice();

    HeadsetInfo info;
    HeadInput headInput;
    // Analog trigger and grip values at or above this read as pressed.
    float pressThreshold = 0.5f;

    ControllerInput& input(HandSide hand) { return m_input[HandIndex(hand)]; }
    const ControllerInput& input(HandSide hand) const { return m_input[HandIndex(hand)]; }

    // Takes this frame's device input. `dt` is the unscaled frame time the
    // velocities are measured over; a non-positive dt leaves them at zero.
    void Commit(int frame, double time, float dt);

    const HeadState& head() const { return m_head; }
    const ControllerState& controller(HandSide hand) const { return m_state[HandIndex(hand)]; }
    int frame() const { return m_frame; }
    double time() const { return m_time; }

    // Makes the current head position (on the floor, or at the eyes with an
    // eye-level origin) and facing the origin of tracking space. Poses read
    // afterwards are relative to it; velocities do not jump.
    void Recenter();
    int recenterCount() const { return m_recenterCount; }
    const Pose& recenterOffset() const { return m_offset; }

    // Seated zero pose reset of a PC runtime, counted.
    void ResetSeatedZeroPose() { ++m_seatedZeroResets; }
    int seatedZeroResetCount() const { return m_seatedZeroResets; }

    // The toolkit's pulse: strength 0..1 for `duration` seconds, repeating
    // every `interval`. A strength at or below 0 asks for nothing.
    void TriggerHapticPulse(HandSide hand, float strength, float duration, float interval);
    // The runtime's vibration of the controllers in `mask`, until changed.
    void SetControllerVibration(float frequency, float amplitude, ControllerMask mask);
    const std::vector<HapticPulse>& haptics(HandSide hand) const { return m_haptics[HandIndex(hand)]; }
    void ClearHaptics();
    // Amplitude the hand vibrates with at the current device time.
    float CurrentVibration(HandSide hand) const;

    // The selected refresh rate. A rate the headset does not offer is refused
    // with std::invalid_argument, as a runtime reports an unsupported mode.
    void SetRefreshRate(float hz);

    // Back to a freshly connected headset with default info.
    void Reset();

private:
    Pose ToTracking(const Pose& raw) const;

    std::array<ControllerInput, kHandCount> m_input{};
    std::array<ControllerState, kHandCount> m_state{};
    std::array<Pose, kHandCount> m_lastRaw{};
    std::array<bool, kHandCount> m_hasLast{};
    HeadState m_head;
    Pose m_lastHeadRaw;
    bool m_hasLastHead = false;
    Pose m_offset;
    int m_recenterCount = 0;
    int m_seatedZeroResets = 0;
    std::array<std::vector<HapticPulse>, kHandCount> m_haptics{};
    std::array<float, kHandCount> m_vibration{};
    int m_frame = 0;
    double m_time = 0.0;
};

// Velocity that turns rotation `from` into `to` over `dt` seconds, in radians
// per second about each axis; zero for a non-positive dt.
Vector3 AngularVelocity(const Quaternion& from, const Quaternion& to, float dt);

}  // namespace engine
