/*
 * Simulates a headset and two controllers without hardware. Drivers fill in raw poses, axes and
 * button flags, and Commit turns them into the state the game reads, comparing with the raw poses
 * it kept from the previous commit to get velocities. Recenter stores an offset that ToTracking
 * removes from raw poses, so input stays in device space while output is relative to the last
 * recentring. Haptic requests are stamped with the frame and time of the latest Commit, which is
 * also the clock CurrentVibration measures pulses against.
 */
#include "engine/vr/XRDevice.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include <fmt/format.h>

namespace engine {

// The result tells whether `button` was written. For None, or a value outside the enum, `button`
// keeps what the caller had in it, so test the result before using it.
bool ButtonOfAlias(ButtonAlias alias, ControllerButton& button)
{
    switch (alias) {
    case ButtonAlias::None: return false;
    case ButtonAlias::TriggerPress: button = ControllerButton::Trigger; return true;
    case ButtonAlias::GripPress: button = ControllerButton::Grip; return true;
    case ButtonAlias::ButtonOnePress: button = ControllerButton::ButtonOne; return true;
    case ButtonAlias::ButtonTwoPress: button = ControllerButton::ButtonTwo; return true;
    case ButtonAlias::ThumbstickPress: button = ControllerButton::Thumbstick; return true;
    case ButtonAlias::TouchpadPress: button = ControllerButton::Touchpad; return true;
    case ButtonAlias::StartMenuPress: button = ControllerButton::StartMenu; return true;
    }
    return false;
}

// Compass-style angle in degrees: 0 is up and values grow clockwise. For (1, 0) atan2 gives 0, so
// the result is 90; for (0, -1) it gives -90, so the result is 180. A centred pad also reads 0,
// the same as straight up, so check the axis itself to tell the two apart.
float TouchpadAngle(const Vector2& axis)
{
    if (axis.x == 0.0f && axis.y == 0.0f) return 0.0f;
    float angle = 90.0f - std::atan2(axis.y, axis.x) * Mathf::Rad2Deg;
    // The left-up quarter comes out negative: (-1, 0) gives 90 - 180 = -90, which wraps to 270.
    if (angle < 0.0f) angle += 360.0f;
    // A tiny negative angle plus 360 can round to exactly 360 in float, which would break the
    // range of 0 up to but not including 360.
    if (angle >= 360.0f) angle -= 360.0f;
    return angle;
}

// Takes the turn between the two rotations as one quaternion, splits it into axis and angle, and
// spreads the angle over dt. A quarter turn in 0.5 s has sinHalf and w both near 0.707, so the
// angle is about 1.571 and the speed about 3.14 radians per second.
Vector3 AngularVelocity(const Quaternion& from, const Quaternion& to, float dt)
{
    if (dt <= 0.0f) return Vector3::zero;
    Quaternion delta = to * Quaternion::Inverse(from);
    // q and -q are the same turn; take the short way round.
    if (delta.w < 0.0f) delta = Quaternion(-delta.x, -delta.y, -delta.z, -delta.w);
    const float sinHalf = std::sqrt(delta.x * delta.x + delta.y * delta.y + delta.z * delta.z);
    // With almost no turn the axis is undefined, and the divisions below would be by zero or close
    // to it.
    if (sinHalf < 1e-7f) return Vector3::zero;
    const float angle = 2.0f * std::atan2(sinHalf, delta.w);
    const Vector3 axis(delta.x / sinHalf, delta.y / sinHalf, delta.z / sinHalf);
    return axis * (angle / dt);
}

namespace {

// Indices into the per-button arrays, for the buttons that also have an analog value or an axis.
constexpr int kTrigger = static_cast<int>(ControllerButton::Trigger);
constexpr int kGrip = static_cast<int>(ControllerButton::Grip);
constexpr int kTouchpad = static_cast<int>(ControllerButton::Touchpad);
constexpr int kThumbstick = static_cast<int>(ControllerButton::Thumbstick);

}  // namespace

XRDevice::XRDevice()
{
    // Hands held in front of a standing player, as a runtime reports them at rest.
    m_input[HandIndex(HandSide::Left)].pose.position = Vector3(-0.25f, 1.1f, 0.3f);
    m_input[HandIndex(HandSide::Right)].pose.position = Vector3(0.25f, 1.1f, 0.3f);
}

// Undoes the recentring offset: subtract its position first, then turn by its inverse rotation.
// With an offset at (1, 0, 2) and no yaw, a raw position of (1, 1.7, 3) becomes (0, 1.7, 1).
Pose XRDevice::ToTracking(const Pose& raw) const
{
    const Quaternion inv = Quaternion::Inverse(m_offset.rotation);
    return Pose{inv * (raw.position - m_offset.position), inv * raw.rotation};
}

void XRDevice::Commit(int frame, double time, float dt)
{
    // Stored first because haptic requests made after this commit are stamped with these values.
    m_frame = frame;
    m_time = time;
    const Quaternion inv = Quaternion::Inverse(m_offset.rotation);

    // Head.
    m_head.tracked = info.present && headInput.tracked;
    if (m_head.tracked) {
        const Pose& raw = headInput.pose;
        m_head.pose = ToTracking(raw);
        // A velocity supplied by the driver wins over the measured one. The difference is taken
        // between raw poses, not recentred ones, so a Recenter between two commits does not show
        // up as a sudden movement.
        Vector3 v = headInput.velocity.value_or(
            m_hasLastHead && dt > 0.0f ? (raw.position - m_lastHeadRaw.position) / dt : Vector3::zero);
        Vector3 w = headInput.angularVelocity.value_or(
            m_hasLastHead ? AngularVelocity(m_lastHeadRaw.rotation, raw.rotation, dt) : Vector3::zero);
        // Velocities are directions, so they take the offset's rotation but not its position.
        m_head.velocity = inv * v;
        m_head.angularVelocity = inv * w;
        m_lastHeadRaw = raw;
        m_hasLastHead = true;
    } else {
        m_head.velocity = Vector3::zero;
        m_head.angularVelocity = Vector3::zero;
        // Forgetting the last pose makes the first frame after tracking returns report zero
        // velocity, unless the driver supplies one, instead of a jump across the gap. The pose
        // itself keeps its last tracked value.
        m_hasLastHead = false;
    }
    // Supplied velocities last for one commit; a driver that wants to override the measurement
    // must set them again each frame.
    headInput.velocity.reset();
    headInput.angularVelocity.reset();

    // Controllers.
    for (int h = 0; h < kHandCount; ++h) {
        ControllerInput& in = m_input[h];
        ControllerState& st = m_state[h];
        st.connected = in.connected;

        if (in.connected) {
            st.pose = ToTracking(in.pose);
            Vector3 v = in.velocity.value_or(m_hasLast[h] && dt > 0.0f ? (in.pose.position - m_lastRaw[h].position) / dt
                                                                       : Vector3::zero);
            Vector3 w = in.angularVelocity.value_or(
                m_hasLast[h] ? AngularVelocity(m_lastRaw[h].rotation, in.pose.rotation, dt) : Vector3::zero);
            st.velocity = inv * v;
            st.angularVelocity = inv * w;
            m_lastRaw[h] = in.pose;
            m_hasLast[h] = true;
        } else {
            st.velocity = Vector3::zero;
            st.angularVelocity = Vector3::zero;
            m_hasLast[h] = false;
        }

        // A disconnected controller reads as all buttons released, so held
        // buttons send their release instead of staying down forever.
        const bool live = in.connected;
        const float trigger = live ? Mathf::Clamp01(in.trigger) : 0.0f;
        const float grip = live ? Mathf::Clamp01(in.grip) : 0.0f;
        for (int b = 0; b < kControllerButtonCount; ++b) {
            bool held = live && in.held[b];
            // Either the digital flag or enough analog pull counts as held. With the default
            // threshold of 0.5, a trigger at 0.5 is pressed and one at 0.49 is not.
            if (b == kTrigger) held = held || trigger >= pressThreshold;
            if (b == kGrip) held = held || grip >= pressThreshold;
            const bool tapped = live && in.tapped[b];
            st.buttons[b].Advance(held, tapped);
            // A pad or stick off centre is being touched.
            bool touched = in.touched[b] || held;
            if (b == kTouchpad) touched = touched || in.touchpad.x != 0.0f || in.touchpad.y != 0.0f;
            if (b == kThumbstick) touched = touched || in.thumbstick.x != 0.0f || in.thumbstick.y != 0.0f;
            st.touches[b].Advance(live && touched, tapped);
        }
        // A tap is consumed by the commit that sees it, while the held and touched flags stay
        // until the driver changes them.
        in.tapped.fill(false);

        // A digital press reads as a full pull.
        st.trigger = st.buttons[kTrigger].pressed && trigger < pressThreshold ? 1.0f : trigger;
        st.grip = st.buttons[kGrip].pressed && grip < pressThreshold ? 1.0f : grip;

        const Vector2 pad = live ? in.touchpad : Vector2::zero;
        const Vector2 stick = live ? in.thumbstick : Vector2::zero;
        // Compared with the previous frame's axes, so these two lines must run before the new
        // values are stored. Losing a controller with its stick off centre counts as a change,
        // because the axis drops to zero.
        st.touchpadAxisChanged = pad.x != st.touchpad.x || pad.y != st.touchpad.y;
        st.thumbstickAxisChanged = stick.x != st.thumbstick.x || stick.y != st.thumbstick.y;
        st.touchpad = pad;
        st.thumbstick = stick;
        st.touchpadAngle = TouchpadAngle(pad);

        in.velocity.reset();
        in.angularVelocity.reset();
    }
}

void XRDevice::Recenter()
{
    const Pose& raw = headInput.pose;
    // Only the heading counts: recentring never tilts the world.
    Vector3 forward = raw.rotation * Vector3::forward;
    forward.y = 0.0f;
    // Heading from the flattened forward vector: (1, 0, 0) gives atan2(1, 0), a yaw of 90 degrees.
    // Looking straight up or down leaves almost no horizontal part, and the yaw falls back to 0.
    const float yaw = forward.sqrMagnitude() > 1e-8f ? std::atan2(forward.x, forward.z) * Mathf::Rad2Deg : 0.0f;
    m_offset.rotation = Quaternion::AngleAxis(yaw, Vector3::up);
    // With a floor origin the height is kept, so a head at 1.7 still reads 1.7; with an eye-level
    // origin it becomes 0.
    const float y = info.trackingOrigin == TrackingOrigin::EyeLevel ? raw.position.y : 0.0f;
    m_offset.position = Vector3(raw.position.x, y, raw.position.z);
    ++m_recenterCount;
    // Poses already handed out for this frame are recomputed from the current raw input, so
    // readers need not wait for the next Commit to see the new origin. Untracked or disconnected
    // devices keep their old pose.
    if (m_head.tracked) m_head.pose = ToTracking(raw);
    for (int h = 0; h < kHandCount; ++h) {
        if (m_state[h].connected) m_state[h].pose = ToTracking(m_input[h].pose);
    }
}

void XRDevice::TriggerHapticPulse(HandSide hand, float strength, float duration, float interval)
{
    if (strength <= 0.0f) return;
    HapticPulse pulse;
    pulse.kind = HapticPulse::Kind::Pulse;
    pulse.hand = hand;
    pulse.strength = Mathf::Clamp01(strength);
    pulse.duration = std::max(0.0f, duration);
    pulse.interval = std::max(0.0f, interval);
    pulse.frame = m_frame;
    pulse.time = m_time;
    m_haptics[HandIndex(hand)].push_back(pulse);
}

// Sets a standing level for the chosen hands that lasts until the next call or ClearHaptics. An
// amplitude of 0 is recorded too and is how a vibration is stopped, unlike a pulse of strength 0,
// which is dropped.
void XRDevice::SetControllerVibration(float frequency, float amplitude, ControllerMask mask)
{
    const auto bits = static_cast<uint32_t>(mask);
    for (HandSide hand : {HandSide::Left, HandSide::Right}) {
        const uint32_t bit = hand == HandSide::Left ? 1u : 2u;
        if ((bits & bit) == 0) continue;
        HapticPulse pulse;
        pulse.kind = HapticPulse::Kind::Vibration;
        pulse.hand = hand;
        pulse.strength = Mathf::Clamp01(amplitude);
        pulse.frequency = Mathf::Clamp01(frequency);
        // A negative duration marks a vibration with no set end.
        pulse.duration = -1.0f;
        pulse.frame = m_frame;
        pulse.time = m_time;
        m_haptics[HandIndex(hand)].push_back(pulse);
        m_vibration[HandIndex(hand)] = pulse.strength;
    }
}

void XRDevice::ClearHaptics()
{
    for (auto& list : m_haptics) list.clear();
    m_vibration.fill(0.0f);
}

// Takes the strongest of the standing level and the pulses running now; they are not added up. The
// end is exclusive: a pulse made at time 10 for 0.5 s counts at 10.4 but not at 10.5. Ended pulses
// stay in the list until ClearHaptics.
float XRDevice::CurrentVibration(HandSide hand) const
{
    float amplitude = m_vibration[HandIndex(hand)];
    for (const HapticPulse& p : m_haptics[HandIndex(hand)]) {
        if (p.kind == HapticPulse::Kind::Pulse && m_time >= p.time && m_time < p.time + p.duration)
            amplitude = std::max(amplitude, p.strength);
    }
    return amplitude;
}

void XRDevice::SetRefreshRate(float hz)
{
    const auto& rates = info.availableRefreshRates;
    const auto it = std::find_if(rates.begin(), rates.end(), [hz](float r) { return std::fabs(r - hz) < 0.01f; });
    if (it == rates.end())
        throw std::invalid_argument(fmt::format("refresh rate {} Hz is not offered by the headset", hz));
    info.refreshRate = *it;
}

// Also drops driver input, the press threshold, the recentring offset, both counters and recorded
// haptics; references from input() or controller() stay valid but see the fresh values.
void XRDevice::Reset() { *this = XRDevice{}; }

}  // namespace engine
