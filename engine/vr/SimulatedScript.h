#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "engine/math/Vector2.h"
#include "engine/util/Result.h"
#include "engine/vr/XRTypes.h"

namespace engine {

class XRDevice;

// A timed keyframe of the simulated player. Every field is optional: a key
// sets only what it names, and each channel (head position, right trigger,
// left button one, ...) interpolates between the keys that set it.
struct SimulatedKeyframe {
    struct Hand {
        std::optional<Vector3> position;
        std::optional<Quaternion> rotation;
        std::optional<float> trigger;
        std::optional<float> grip;
        std::optional<Vector2> thumbstick;
        std::optional<Vector2> touchpad;
        std::array<std::optional<bool>, kControllerButtonCount> buttons{};

        Hand& Button(ControllerButton b, bool held)
        {
            buttons[static_cast<int>(b)] = held;
            return *this;
        }
    };

    double time = 0.0;  // seconds since the script started
    std::optional<Vector3> headPosition;
    std::optional<Quaternion> headRotation;
    std::array<Hand, kHandCount> hands{};

    Hand& hand(HandSide side) { return hands[HandIndex(side)]; }
    const Hand& hand(HandSide side) const { return hands[HandIndex(side)]; }
};

// A list of keyframes played against time.
//
// Positions and analog values interpolate linearly and rotations spherically
// between the two keys around the sampled time; before the first key and
// after the last a channel holds the nearest key's value. Buttons step: a
// button is held from a key that presses it until a key that releases it, and
// a press whose key falls between two samples is never lost (see
// ButtonState). Channels no key sets are left as the device has them.
//
// Text form (JSON):
//   {"keys": [{"t": 0.5,
//              "head":  {"pos": [0, 1.7, 0], "rot": [0, 90, 0]},
//              "right": {"pos": [0.2, 1.2, 0.4], "quat": [0, 0, 0, 1],
//                        "trigger": 0.8, "grip": 0, "stick": [0, 1], "pad": [1, 0],
//                        "buttons": {"trigger": true, "one": false}}}]}
// "rot" is Euler angles in degrees; "quat" a quaternion (x, y, z, w). Button
// names: trigger, grip, one, two, stick, pad, menu.
class SimulatedScript {
public:
    // Inserted in time order; keys with equal times keep the order they came in.
    SimulatedScript& Add(SimulatedKeyframe key);
    const std::vector<SimulatedKeyframe>& keys() const { return m_keys; }
    bool empty() const { return m_keys.empty(); }
    // Time of the last key.
    double duration() const { return m_keys.empty() ? 0.0 : m_keys.back().time; }

    // Writes the state at `time` into the device input. `previousTime` is the
    // time of the previous sample (negative before the first): button presses
    // keyed in (previousTime, time] are delivered even when released again.
    void Apply(double time, double previousTime, XRDevice& device) const;

    static Result<SimulatedScript> FromJson(const std::string& text);

private:
    std::vector<SimulatedKeyframe> m_keys;
};

}  // namespace engine
