#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/vr/KeyCode.h"

namespace engine {

// Desktop keyboard and mouse for the editor and the developer scenes, with
// named axes and buttons ("Horizontal", "Fire1", ...) on a settable mapping.
//
// Tests and tools drive the device side (PressKey, TypeText, SetMousePosition,
// SetAxisValue, ...); the frame's input phase calls Commit, after which the
// game side (GetKey, GetKeyDown, GetAxis, ...) reads that frame's state. Each
// down and up edge lasts exactly one frame, and a press released again before
// the frame is still seen for one frame.
//
// GetAxis has no smoothing: it equals GetAxisRaw, so a held key reads a full
// 1 from its first frame. Mouse position is in pixels from the bottom-left.
class Input {
public:
    // A named axis: keys pull it to -1 and +1, `source` adds a device axis
    // ("mouse x", "mouse y", "mouse wheel": the frame's motion times `scale`);
    // a value set with SetAxisValue adds to both. The sum is clamped to -1..1
    // unless the axis follows the mouse.
    struct Axis {
        KeyCode negative = KeyCode::None;
        KeyCode positive = KeyCode::None;
        KeyCode altNegative = KeyCode::None;
        KeyCode altPositive = KeyCode::None;
        std::string source;
        float scale = 1.0f;
    };
    // A named button: held while any of its keys or mouse buttons is held, or
    // while a driver holds it by name (game-controller buttons such as "A").
    struct Button {
        std::vector<KeyCode> keys;
        std::vector<int> mouseButtons;
    };

    // Game side.
    static bool GetKey(KeyCode key);
    static bool GetKeyDown(KeyCode key);
    static bool GetKeyUp(KeyCode key);
    // By name as KeyName spells it; an unknown name reads false.
    static bool GetKey(std::string_view name) { return GetKey(KeyFromName(name)); }
    static bool GetKeyDown(std::string_view name) { return GetKeyDown(KeyFromName(name)); }
    static bool GetKeyUp(std::string_view name) { return GetKeyUp(KeyFromName(name)); }
    static bool anyKey();
    static bool anyKeyDown();
    // UTF-8 text typed this frame; "\b" for backspace and "\n" for return.
    static const std::string& inputString();

    static bool GetMouseButton(int button);
    static bool GetMouseButtonDown(int button);
    static bool GetMouseButtonUp(int button);
    static Vector3 mousePosition();
    static Vector2 mouseScrollDelta();
    // The device's acceleration (a handheld's tilt), zero on a desktop.
    static Vector3 acceleration();

    // A name that is neither mapped nor driven reads 0 / false.
    static float GetAxis(const std::string& name);
    static float GetAxisRaw(const std::string& name);
    static bool GetButton(const std::string& name);
    static bool GetButtonDown(const std::string& name);
    static bool GetButtonUp(const std::string& name);

    // Mapping. The defaults: "Horizontal" (a/d, left/right), "Vertical" (s/w,
    // down/up), "Mouse X", "Mouse Y", "Mouse ScrollWheel", "Fire1" (left ctrl,
    // mouse 0), "Fire2" (left alt, mouse 1), "Fire3" (left shift, mouse 2),
    // "Jump" (space), "Submit" (return, keypad enter, space), "Cancel" (escape).
    static void SetAxis(const std::string& name, Axis axis);
    static void SetButton(const std::string& name, Button button);
    static void RemoveMapping(const std::string& name);

    // Device side.
    static void PressKey(KeyCode key);
    static void ReleaseKey(KeyCode key);
    static void SetKey(KeyCode key, bool held) { held ? PressKey(key) : ReleaseKey(key); }
    static void TypeText(const std::string& utf8);
    static void PressMouseButton(int button);
    static void ReleaseMouseButton(int button);
    static void SetMousePosition(const Vector3& position);
    static void Scroll(const Vector2& delta);
    static void SetAcceleration(const Vector3& value);
    // A device axis by name (a game controller's stick, "DPadLeftRight"), held
    // until changed; reads through GetAxis of the same name, mapped or not.
    static void SetAxisValue(const std::string& name, float value);
    // A game-controller button by name, held until released; reads through
    // GetButton of the same name, mapped or not.
    static void PressButton(const std::string& name);
    static void ReleaseButton(const std::string& name);

    // Takes the device state for this frame. The runtime calls it once per
    // frame in the input phase.
    static void Commit();
    // Everything released, default mapping.
    static void Reset();
};

}  // namespace engine
