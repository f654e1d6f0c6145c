#pragma once

#include <string_view>

namespace engine {

// Keys of a desktop keyboard. Letters and the digit row are contiguous so
// code can step through them (KeyCode::A + n).
enum class KeyCode {
    None,
    A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
    Alpha0, Alpha1, Alpha2, Alpha3, Alpha4, Alpha5, Alpha6, Alpha7, Alpha8, Alpha9,
    UpArrow, DownArrow, LeftArrow, RightArrow,
    Space, Return, Escape, Tab, Backspace, Delete,
    LeftShift, RightShift, LeftControl, RightControl, LeftAlt, RightAlt,
    Minus, Equals, Plus,
    F1, F2, F3, F4, F5, F6, F7, F8, F9, F10, F11, F12,
    Keypad0, Keypad1, Keypad2, Keypad3, Keypad4, Keypad5, Keypad6, Keypad7, Keypad8, Keypad9,
    KeypadPeriod, KeypadDivide, KeypadMultiply, KeypadMinus, KeypadPlus, KeypadEnter,
    PageUp, PageDown,
    Count,
};

inline constexpr KeyCode operator+(KeyCode key, int n) { return static_cast<KeyCode>(static_cast<int>(key) + n); }

// Lower-case name as input mappings spell it ("a", "1", "up", "left shift",
// "enter", "f1", "[1]" for the keypad); "" for None.
std::string_view KeyName(KeyCode key);
// The key of a name as KeyName spells it; None when unknown.
KeyCode KeyFromName(std::string_view name);

}  // namespace engine
