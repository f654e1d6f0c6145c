/*
 * Holds keyframes sorted by time and turns them into device input for a given moment. FromJson
 * validates the text and feeds each key through Add, which keeps the order that the binary
 * searches and scans in Apply rely on. Apply samples each channel on its own, since a key may set
 * only a few of them, and treats buttons separately because they step and their presses must not
 * be missed.
 */
#include "engine/vr/SimulatedScript.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "engine/vr/XRDevice.h"

namespace engine {

namespace {

// One overload per channel type lets SampleChannel blend any of them with the same call; rotations
// take the spherical form.
float Lerp(float a, float b, float u) { return a + (b - a) * u; }
Vector2 Lerp(const Vector2& a, const Vector2& b, float u) { return Vector2::LerpUnclamped(a, b, u); }
Vector3 Lerp(const Vector3& a, const Vector3& b, float u) { return Vector3::LerpUnclamped(a, b, u); }
Quaternion Lerp(const Quaternion& a, const Quaternion& b, float u) { return Quaternion::SlerpUnclamped(a, b, u); }

// Value of one channel at `time`. `get` returns the channel of a key as a
// pointer to its optional. `upper` is the index of the first key after `time`.
template <class Get>
auto SampleChannel(const std::vector<SimulatedKeyframe>& keys, size_t upper, double time, Get get)
    -> std::optional<typename std::remove_cvref_t<decltype(*get(keys.front()))>::value_type>
{
    using T = typename std::remove_cvref_t<decltype(*get(keys.front()))>::value_type;
    // Searches outward from `upper` for the nearest keys that set this channel, skipping those
    // that don't. With keys at 0, 1 and 2 where only 0 and 2 set the grip, a sample at 1.5 blends
    // 0 with 2.
    const SimulatedKeyframe* before = nullptr;
    for (size_t i = upper; i-- > 0;) {
        if (get(keys[i])->has_value()) {
            before = &keys[i];
            break;
        }
    }
    const SimulatedKeyframe* after = nullptr;
    for (size_t i = upper; i < keys.size(); ++i) {
        if (get(keys[i])->has_value()) {
            after = &keys[i];
            break;
        }
    }
    // No key sets the channel, so the caller leaves the device value alone. With keys on one side
    // only, the nearest one's value holds.
    if (!before && !after) return std::nullopt;
    if (!after) return T(**get(*before));
    if (!before) return T(**get(*after));
    const double span = after->time - before->time;
    // `before` is at or before `time` and `after` is later, so u grows from 0 towards 1: keys at
    // 1.0 and 3.0 sampled at 1.5 give 0.25.
    const float u = span > 0.0 ? static_cast<float>((time - before->time) / span) : 1.0f;
    return T(Lerp(**get(*before), **get(*after), u));
}

}  // namespace

SimulatedScript& SimulatedScript::Add(SimulatedKeyframe key)
{
    // Finds the first key strictly later than the new one, so a key at 1 added to 0, 1, 2 goes in
    // at index 2, behind its equal.
    const auto at = std::upper_bound(m_keys.begin(), m_keys.end(), key.time,
                                     [](double t, const SimulatedKeyframe& k) { return t < k.time; });
    m_keys.insert(at, std::move(key));
    return *this;
}

void SimulatedScript::Apply(double time, double previousTime, XRDevice& device) const
{
    // An empty script leaves the device untouched.
    if (m_keys.empty()) return;
    // Also the number of keys at or before `time`: keys at 0, 1 and 2 sampled at 1 give 2, so a
    // key takes effect exactly at its own time.
    const size_t upper =
        static_cast<size_t>(std::upper_bound(m_keys.begin(), m_keys.end(), time,
                                             [](double t, const SimulatedKeyframe& k) { return t < k.time; }) -
                            m_keys.begin());

    if (auto p = SampleChannel(m_keys, upper, time, [](const SimulatedKeyframe& k) { return &k.headPosition; }))
        device.headInput.pose.position = *p;
    if (auto r = SampleChannel(m_keys, upper, time, [](const SimulatedKeyframe& k) { return &k.headRotation; }))
        device.headInput.pose.rotation = *r;

    for (int h = 0; h < kHandCount; ++h) {
        ControllerInput& in = device.input(static_cast<HandSide>(h));
        auto hand = [h](const SimulatedKeyframe& k) -> const SimulatedKeyframe::Hand& { return k.hands[h]; };
        if (auto v = SampleChannel(m_keys, upper, time, [&](const auto& k) { return &hand(k).position; }))
            in.pose.position = *v;
        if (auto v = SampleChannel(m_keys, upper, time, [&](const auto& k) { return &hand(k).rotation; }))
            in.pose.rotation = *v;
        if (auto v = SampleChannel(m_keys, upper, time, [&](const auto& k) { return &hand(k).trigger; }))
            in.trigger = *v;
        if (auto v = SampleChannel(m_keys, upper, time, [&](const auto& k) { return &hand(k).grip; })) in.grip = *v;
        if (auto v = SampleChannel(m_keys, upper, time, [&](const auto& k) { return &hand(k).thumbstick; }))
            in.thumbstick = *v;
        if (auto v = SampleChannel(m_keys, upper, time, [&](const auto& k) { return &hand(k).touchpad; }))
            in.touchpad = *v;

        for (int b = 0; b < kControllerButtonCount; ++b) {
            const auto button = static_cast<ControllerButton>(b);
            // Held state: the last key at or before `time` that sets the button.
            std::optional<bool> held;
            // Walks back from the latest key, so among keys with equal times the one added last
            // decides.
            for (size_t i = upper; i-- > 0;) {
                if (m_keys[i].hands[h].buttons[b].has_value()) {
                    held = m_keys[i].hands[h].buttons[b];
                    break;
                }
            }
            // Presses keyed since the previous sample, even if already released.
            for (size_t i = upper; i-- > 0 && m_keys[i].time > previousTime;) {
                // Samples at 0.49 and 0.52 around a press at 0.50 and a release at 0.51 find held
                // false, but still reach Press. The walk stops at previousTime so that a press is
                // not delivered again by the next sample, and several presses within one interval
                // make a single call.
                if (m_keys[i].hands[h].buttons[b].value_or(false)) {
                    in.Press(button);
                    break;
                }
            }
            // Written after Press, so the keyed state has the last word on held. Buttons no key
            // has set so far keep the device's state.
            if (held.has_value()) in.held[b] = *held;
        }
    }
}

namespace {

using nlohmann::json;

bool ReadVector3(const json& j, Vector3& out)
{
    // The readers check shape and types before converting, and write `out` only on success, so a
    // bad value becomes an error message rather than a JSON exception.
    if (!j.is_array() || j.size() != 3) return false;
    for (const auto& e : j)
        if (!e.is_number()) return false;
    out = Vector3(j[0].get<float>(), j[1].get<float>(), j[2].get<float>());
    return true;
}

bool ReadVector2(const json& j, Vector2& out)
{
    if (!j.is_array() || j.size() != 2 || !j[0].is_number() || !j[1].is_number()) return false;
    out = Vector2(j[0].get<float>(), j[1].get<float>());
    return true;
}

bool ReadFloat(const json& j, float& out)
{
    if (!j.is_number()) return false;
    out = j.get<float>();
    return true;
}

// Reads "pos" and "rot"/"quat" of a head or hand object.
bool ReadPose(const json& j, std::optional<Vector3>& position, std::optional<Quaternion>& rotation, std::string& error)
{
    if (j.contains("pos")) {
        Vector3 v;
        if (!ReadVector3(j["pos"], v)) {
            error = "\"pos\" must be three numbers";
            return false;
        }
        position = v;
    }
    if (j.contains("rot")) {
        Vector3 e;
        if (!ReadVector3(j["rot"], e)) {
            error = "\"rot\" must be three numbers";
            return false;
        }
        rotation = Quaternion::Euler(e);
    }
    // Read after "rot", so the quaternion wins when both are given.
    if (j.contains("quat")) {
        const json& q = j["quat"];
        if (!q.is_array() || q.size() != 4 || !q[0].is_number() || !q[1].is_number() || !q[2].is_number() ||
            !q[3].is_number()) {
            error = "\"quat\" must be four numbers";
            return false;
        }
        // Scripts may give any length: (0, 0, 0, 2) becomes (0, 0, 0, 1).
        rotation = Quaternion::Normalize(
            Quaternion(q[0].get<float>(), q[1].get<float>(), q[2].get<float>(), q[3].get<float>()));
    }
    return true;
}

bool ButtonByName(const std::string& name, ControllerButton& out)
{
    static const std::pair<const char*, ControllerButton> kNames[] = {
        {"trigger", ControllerButton::Trigger},  {"grip", ControllerButton::Grip},
        {"one", ControllerButton::ButtonOne},    {"two", ControllerButton::ButtonTwo},
        {"stick", ControllerButton::Thumbstick}, {"pad", ControllerButton::Touchpad},
        {"menu", ControllerButton::StartMenu},
    };
    // Names must match exactly, including case.
    for (const auto& [n, b] : kNames) {
        if (name == n) {
            out = b;
            return true;
        }
    }
    return false;
}

bool ReadHand(const json& j, SimulatedKeyframe::Hand& hand, std::string& error)
{
    // Needed because contains() is false on anything but an object: a hand given as a number would
    // otherwise pass as one that sets nothing.
    if (!j.is_object()) {
        error = "a hand must be an object";
        return false;
    }
    if (!ReadPose(j, hand.position, hand.rotation, error)) return false;
    // Scratch values, copied into the hand only when the name is present, so channels that are
    // left out stay unset instead of becoming zero.
    float f = 0.0f;
    Vector2 v;
    if (j.contains("trigger")) {
        if (!ReadFloat(j["trigger"], f)) {
            error = "\"trigger\" must be a number";
            return false;
        }
        hand.trigger = f;
    }
    if (j.contains("grip")) {
        if (!ReadFloat(j["grip"], f)) {
            error = "\"grip\" must be a number";
            return false;
        }
        hand.grip = f;
    }
    if (j.contains("stick")) {
        if (!ReadVector2(j["stick"], v)) {
            error = "\"stick\" must be two numbers";
            return false;
        }
        hand.thumbstick = v;
    }
    if (j.contains("pad")) {
        if (!ReadVector2(j["pad"], v)) {
            error = "\"pad\" must be two numbers";
            return false;
        }
        hand.touchpad = v;
    }
    if (j.contains("buttons")) {
        const json& buttons = j["buttons"];
        if (!buttons.is_object()) {
            error = "\"buttons\" must be an object";
            return false;
        }
        for (const auto& [name, value] : buttons.items()) {
            ControllerButton b;
            // An unknown button fails the whole script, while unknown names next to "buttons" are
            // simply not looked at.
            if (!ButtonByName(name, b)) {
                error = "unknown button \"" + name + "\"";
                return false;
            }
            if (!value.is_boolean()) {
                error = "button \"" + name + "\" must be true or false";
                return false;
            }
            // False is stored too, as a release; a button that isn't named stays unset and keeps
            // its earlier state.
            hand.Button(b, value.get<bool>());
        }
    }
    return true;
}

}  // namespace

Result<SimulatedScript> SimulatedScript::FromJson(const std::string& text)
{
    // The last argument turns exceptions off, so bad text comes back as a discarded value, tested
    // first.
    const json root = json::parse(text, nullptr, false);
    if (root.is_discarded()) return makeError(ErrorKind::Parse, "simulated player script is not valid JSON");
    // contains() has to come before the lookup, since operator[] on a const object requires the
    // name to exist.
    if (!root.is_object() || !root.contains("keys") || !root["keys"].is_array())
        return makeError(ErrorKind::Parse, "simulated player script needs a \"keys\" array");

    SimulatedScript script;
    // Counts keys from 0 in the order of the text, not by time, so an error in the third entry
    // reads "key 2: ...".
    size_t index = 0;
    for (const json& k : root["keys"]) {
        std::string error;
        SimulatedKeyframe key;
        auto fail = [&](const std::string& why) {
            return makeError(ErrorKind::Parse, "key " + std::to_string(index) + ": " + why);
        };
        if (!k.is_object()) return fail("must be an object");
        if (!k.contains("t") || !k["t"].is_number()) return fail("needs a number \"t\"");
        key.time = k["t"].get<double>();
        if (k.contains("head")) {
            if (!k["head"].is_object()) return fail("\"head\" must be an object");
            if (!ReadPose(k["head"], key.headPosition, key.headRotation, error)) return fail(error);
        }
        if (k.contains("left") && !ReadHand(k["left"], key.hand(HandSide::Left), error)) return fail(error);
        if (k.contains("right") && !ReadHand(k["right"], key.hand(HandSide::Right), error)) return fail(error);
        // Entries may come in any order, as Add sorts them. The first bad entry returns an error
        // and drops the keys read before it.
        script.Add(std::move(key));
        ++index;
    }
    return script;
}

}  // namespace engine
