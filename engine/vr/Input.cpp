/*
 * Buffers what drivers report on a device side and publishes it to a frame side once per Commit,
 * so keys, buttons, mouse and text read the same throughout a frame. The setters and Press/Release
 * calls write the device side; the getters read the frame side. Axis mappings and driver-set axis
 * values are the exception: AxisValue reads them directly, so a change shows at once. The first
 * call that goes through S() also hooks Commit and Reset into the runtime. There is no locking.
 */
#include "engine/vr/Input.h"

#include <array>
#include <map>
#include <set>

#include "engine/core/Runtime.h"
#include "engine/vr/ButtonState.h"

namespace engine {

namespace {

constexpr int kKeyCount = static_cast<int>(KeyCode::Count);
constexpr int kMouseButtons = 3;

// Press latches `tapped`, which Release leaves set; only Commit clears it. A press and release
// between two frames therefore still reaches ButtonState::Advance.
struct Held {
    bool held = false;
    bool tapped = false;
    void Press() { held = tapped = true; }
    void Release() { held = false; }
};

struct State {
    // Device side.
    std::array<Held, kKeyCount> keys{};
    std::array<Held, kMouseButtons> mouse{};
    std::string typed;
    Vector3 mouseDevice;
    Vector3 accelerationDevice;
    Vector2 scrollDevice;
    // Not copied by Commit: a value stays in force until it is set again or the state is reset.
    std::map<std::string, float> deviceAxes;
    std::map<std::string, Held> deviceButtons;

    // Frame side.
    std::array<ButtonState, kKeyCount> keyState{};
    std::array<ButtonState, kMouseButtons> mouseState{};
    // Entries outlive their mapping, so Commit can still report the release of a button whose
    // mapping was removed.
    std::map<std::string, ButtonState> buttonState;
    std::string inputString;
    Vector3 mousePosition;
    Vector3 mouseDelta;
    Vector3 acceleration;
    Vector2 scroll;
    bool anyKeyDown = false;
    bool anyKey = false;

    std::map<std::string, Input::Axis> axes;
    std::map<std::string, Input::Button> buttons;
};

void DefaultMapping(State& s);

// The state without the runtime hooks. The default mapping is applied during static
// initialisation, so no caller sees empty maps.
State& Raw()
{
    static State state = [] {
        State s;
        DefaultMapping(s);
        return s;
    }();
    return state;
}

// Hooks into the frame loop on first use: the commit runs at the start of the
// input phase, before the VR service, and the engine reset clears the state.
State& S()
{
    // A function-local static runs this once per process; Reset does not touch it, so the hooks
    // are not added twice.
    static const bool installed = [] {
        Runtime::AddHook(
            FramePhase::Input, [] { Input::Commit(); }, -10, true);
        Runtime::AddResetHandler([] { Input::Reset(); });
        return true;
    }();
    (void)installed;
    return Raw();
}

int KeyIndex(KeyCode key)
{
    const int i = static_cast<int>(key);
    // Index 0 is rejected along with everything from Count up, matching the loop in Commit that
    // starts at 1. Callers treat -1 as a key that is never held.
    return i > 0 && i < kKeyCount ? i : -1;
}

void DefaultMapping(State& s)
{
    s.axes.clear();
    s.buttons.clear();
    s.axes["Horizontal"] = {KeyCode::LeftArrow, KeyCode::RightArrow, KeyCode::A, KeyCode::D, "", 1.0f};
    s.axes["Vertical"] = {KeyCode::DownArrow, KeyCode::UpArrow, KeyCode::S, KeyCode::W, "", 1.0f};
    // 0.1 per pixel, the usual mouse sensitivity of engine input managers.
    s.axes["Mouse X"] = {KeyCode::None, KeyCode::None, KeyCode::None, KeyCode::None, "mouse x", 0.1f};
    s.axes["Mouse Y"] = {KeyCode::None, KeyCode::None, KeyCode::None, KeyCode::None, "mouse y", 0.1f};
    s.axes["Mouse ScrollWheel"] = {KeyCode::None, KeyCode::None, KeyCode::None, KeyCode::None, "mouse wheel", 0.1f};
    s.buttons["Fire1"] = {{KeyCode::LeftControl}, {0}};
    s.buttons["Fire2"] = {{KeyCode::LeftAlt}, {1}};
    s.buttons["Fire3"] = {{KeyCode::LeftShift}, {2}};
    s.buttons["Jump"] = {{KeyCode::Space}, {}};
    s.buttons["Submit"] = {{KeyCode::Return, KeyCode::KeypadEnter, KeyCode::Space}, {}};
    s.buttons["Cancel"] = {{KeyCode::Escape}, {}};
}

bool KeyHeld(const State& s, KeyCode key)
{
    const int i = KeyIndex(key);
    return i >= 0 && s.keyState[i].pressed;
}

float AxisValue(const std::string& name)
{
    const State& s = S();
    float value = 0.0f;
    bool fromMouse = false;
    if (auto it = s.axes.find(name); it != s.axes.end()) {
        const Input::Axis& a = it->second;
        float keys = 0.0f;
        // A key and its alternative count once together, and opposite directions cancel: both
        // positive keys give 1, positive plus negative gives 0.
        if (KeyHeld(s, a.positive) || KeyHeld(s, a.altPositive)) keys += 1.0f;
        if (KeyHeld(s, a.negative) || KeyHeld(s, a.altNegative)) keys -= 1.0f;
        value += keys;
        if (a.source == "mouse x") {
            value += s.mouseDelta.x * a.scale;
            fromMouse = true;
        } else if (a.source == "mouse y") {
            value += s.mouseDelta.y * a.scale;
            fromMouse = true;
        } else if (a.source == "mouse wheel") {
            value += s.scroll.y * a.scale;
            fromMouse = true;
        }
    }
    // Added for any name, mapped or not, so a driver can feed an axis that has no mapping.
    if (auto it = s.deviceAxes.find(name); it != s.deviceAxes.end()) value += it->second;
    // Mouse axes are movement per frame, not a position within a range: 25 pixels at scale 0.1
    // must give 2.5, which the clamp would cut to 1. Other axes are limited, so a held key plus a
    // device value of 0.5 gives 1, not 1.5.
    return fromMouse ? value : Mathf::Clamp(value, -1.0f, 1.0f);
}

const ButtonState* NamedButton(const std::string& name)
{
    // A name has an entry only after a Commit has seen it; until then the result is null and the
    // getters answer false.
    const auto& states = S().buttonState;
    const auto it = states.find(name);
    return it == states.end() ? nullptr : &it->second;
}

}  // namespace

bool Input::GetKey(KeyCode key) { return KeyHeld(S(), key); }
bool Input::GetKeyDown(KeyCode key)
{
    const int i = KeyIndex(key);
    return i >= 0 && S().keyState[i].down;
}
bool Input::GetKeyUp(KeyCode key)
{
    const int i = KeyIndex(key);
    return i >= 0 && S().keyState[i].up;
}
bool Input::anyKey() { return S().anyKey; }
bool Input::anyKeyDown() { return S().anyKeyDown; }
const std::string& Input::inputString() { return S().inputString; }

bool Input::GetMouseButton(int button)
{
    return button >= 0 && button < kMouseButtons && S().mouseState[button].pressed;
}
bool Input::GetMouseButtonDown(int button)
{
    return button >= 0 && button < kMouseButtons && S().mouseState[button].down;
}
bool Input::GetMouseButtonUp(int button) { return button >= 0 && button < kMouseButtons && S().mouseState[button].up; }
Vector3 Input::mousePosition() { return S().mousePosition; }
Vector3 Input::acceleration() { return S().acceleration; }
// Goes through Raw(), so it does not install the hooks; the value becomes readable at the next
// Commit.
void Input::SetAcceleration(const Vector3& value) { Raw().accelerationDevice = value; }
Vector2 Input::mouseScrollDelta() { return S().scroll; }

float Input::GetAxis(const std::string& name) { return AxisValue(name); }
// Identical to GetAxis: neither applies smoothing.
float Input::GetAxisRaw(const std::string& name) { return AxisValue(name); }
bool Input::GetButton(const std::string& name)
{
    const ButtonState* b = NamedButton(name);
    return b && b->pressed;
}
bool Input::GetButtonDown(const std::string& name)
{
    const ButtonState* b = NamedButton(name);
    return b && b->down;
}
bool Input::GetButtonUp(const std::string& name)
{
    const ButtonState* b = NamedButton(name);
    return b && b->up;
}

// Takes effect on the next axis query, whereas a button mapping set below waits for the next
// Commit.
void Input::SetAxis(const std::string& name, Axis axis) { S().axes[name] = std::move(axis); }
void Input::SetButton(const std::string& name, Button button) { S().buttons[name] = std::move(button); }
void Input::RemoveMapping(const std::string& name)
{
    // Only the mappings go. A button held through its keys reads as up at the next Commit, while
    // one held by PressButton stays pressed.
    S().axes.erase(name);
    S().buttons.erase(name);
}

void Input::PressKey(KeyCode key)
{
    if (const int i = KeyIndex(key); i >= 0) S().keys[i].Press();
}
void Input::ReleaseKey(KeyCode key)
{
    if (const int i = KeyIndex(key); i >= 0) S().keys[i].Release();
}
// Appends, so several calls within one frame arrive together in inputString.
void Input::TypeText(const std::string& utf8) { S().typed += utf8; }
void Input::PressMouseButton(int button)
{
    if (button >= 0 && button < kMouseButtons) S().mouse[button].Press();
}
void Input::ReleaseMouseButton(int button)
{
    if (button >= 0 && button < kMouseButtons) S().mouse[button].Release();
}
void Input::SetMousePosition(const Vector3& position) { S().mouseDevice = position; }
// Accumulates until Commit: two scrolls of (0, 1) read as (0, 2). The mouse position above is
// overwritten instead.
void Input::Scroll(const Vector2& delta) { S().scrollDevice += delta; }
void Input::SetAxisValue(const std::string& name, float value) { S().deviceAxes[name] = value; }
void Input::PressButton(const std::string& name) { S().deviceButtons[name].Press(); }
void Input::ReleaseButton(const std::string& name) { S().deviceButtons[name].Release(); }

void Input::Commit()
{
    State& s = S();
    // Rebuilt from keys and mouse buttons on each Commit; a named button pressed by a driver does
    // not count towards either flag.
    s.anyKey = false;
    s.anyKeyDown = false;
    for (int i = 1; i < kKeyCount; ++i) {
        // Keys and mouse buttons must advance before the named buttons below, which read their
        // frame state.
        s.keyState[i].Advance(s.keys[i].held, s.keys[i].tapped);
        // Must be cleared once consumed. Left set on a released key, it would read as pressed in
        // every other frame, since Advance honours a tap whenever the key is up.
        s.keys[i].tapped = false;
        s.anyKey = s.anyKey || s.keyState[i].pressed;
        s.anyKeyDown = s.anyKeyDown || s.keyState[i].down;
    }
    for (int i = 0; i < kMouseButtons; ++i) {
        s.mouseState[i].Advance(s.mouse[i].held, s.mouse[i].tapped);
        s.mouse[i].tapped = false;
        s.anyKey = s.anyKey || s.mouseState[i].pressed;
        s.anyKeyDown = s.anyKeyDown || s.mouseState[i].down;
    }

    // Named buttons: the mapping's keys and mouse buttons (already advanced,
    // so a tapped key's frame counts) or the driver holding the name itself.
    std::set<std::string> names;
    // Collected in a set so that a name found in several maps advances once; a second Advance in
    // the same frame would wipe its down or up edge.
    for (const auto& [name, _] : s.buttons) names.insert(name);
    for (const auto& [name, _] : s.deviceButtons) names.insert(name);
    // Without the known names, a pressed button whose mapping was removed would stay pressed for
    // good.
    for (const auto& [name, _] : s.buttonState) names.insert(name);
    for (const std::string& name : names) {
        bool held = false;
        bool tapped = false;
        if (auto it = s.buttons.find(name); it != s.buttons.end()) {
            for (KeyCode key : it->second.keys) held = held || KeyHeld(s, key);
            // Mouse button numbers outside 0 to 2 are ignored rather than used as an index.
            for (int m : it->second.mouseButtons)
                held = held || (m >= 0 && m < kMouseButtons && s.mouseState[m].pressed);
        }
        if (auto it = s.deviceButtons.find(name); it != s.deviceButtons.end()) {
            held = held || it->second.held;
            tapped = it->second.tapped;
            it->second.tapped = false;
        }
        // A new name starts as released, so a button held on its first Commit reads down in that
        // frame, stays pressed without down in the next, and reads up once let go.
        s.buttonState[name].Advance(held, tapped);
    }

    s.inputString = std::move(s.typed);
    // A moved-from string has an unspecified value, so it is cleared before new text is appended.
    s.typed.clear();
    // Needs the previous frame's position, so it comes before mousePosition is overwritten. Moving
    // from x 100 to 130 gives 30, which "Mouse X" scales to 3.
    s.mouseDelta = s.mouseDevice - s.mousePosition;
    s.acceleration = s.accelerationDevice;
    s.mousePosition = s.mouseDevice;
    s.scroll = s.scrollDevice;
    // Scrolling is a sum for one frame and starts again from zero; position and acceleration keep
    // their last device value.
    s.scrollDevice = Vector2::zero;
}

void Input::Reset()
{
    State& s = Raw();
    // Drops custom mappings, held keys and pending text. The frame side is cleared too, so keys
    // held until now report no up edge. The fresh State has empty maps, hence the default mapping
    // afterwards.
    s = State{};
    DefaultMapping(s);
}

}  // namespace engine
