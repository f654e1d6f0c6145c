/*
 * Maps keys to their names and back through one table indexed by the enum value. The table is
 * built on first use and then shared by KeyName, which indexes it, and KeyFromName, which searches
 * it. A key that is given no name here keeps an empty string and cannot be found by name.
 */
#include "engine/vr/KeyCode.h"

#include <array>
#include <string>

namespace engine {

namespace {

constexpr int kCount = static_cast<int>(KeyCode::Count);

const std::array<std::string, kCount>& Names()
{
    static const std::array<std::string, kCount> names = [] {
        std::array<std::string, kCount> n{};
        // Relies on the letters being contiguous in the enum: i = 2 gives KeyCode::C the name "c".
        // The digit, keypad and function key loops need the same of their ranges.
        for (int i = 0; i < 26; ++i) n[static_cast<int>(KeyCode::A + i)] = std::string(1, static_cast<char>('a' + i));
        for (int i = 0; i < 10; ++i) {
            n[static_cast<int>(KeyCode::Alpha0 + i)] = std::string(1, static_cast<char>('0' + i));
            // Brackets keep the two digit sets apart: "7" is the digit row and "[7]" the keypad.
            n[static_cast<int>(KeyCode::Keypad0 + i)] = "[" + std::string(1, static_cast<char>('0' + i)) + "]";
        }
        // Key names count from 1 while i counts from 0, so i = 11 gives F12 the name "f12".
        for (int i = 0; i < 12; ++i) n[static_cast<int>(KeyCode::F1 + i)] = "f" + std::to_string(i + 1);
        auto set = [&n](KeyCode k, const char* name) { n[static_cast<int>(k)] = name; };
        set(KeyCode::UpArrow, "up");
        set(KeyCode::DownArrow, "down");
        set(KeyCode::LeftArrow, "left");
        set(KeyCode::RightArrow, "right");
        set(KeyCode::Space, "space");
        set(KeyCode::Return, "return");
        set(KeyCode::Escape, "escape");
        set(KeyCode::Tab, "tab");
        set(KeyCode::Backspace, "backspace");
        set(KeyCode::Delete, "delete");
        set(KeyCode::LeftShift, "left shift");
        set(KeyCode::RightShift, "right shift");
        set(KeyCode::LeftControl, "left ctrl");
        set(KeyCode::RightControl, "right ctrl");
        set(KeyCode::LeftAlt, "left alt");
        set(KeyCode::RightAlt, "right alt");
        set(KeyCode::Minus, "-");
        set(KeyCode::Equals, "=");
        set(KeyCode::Plus, "+");
        set(KeyCode::KeypadPeriod, "[.]");
        set(KeyCode::KeypadDivide, "[/]");
        set(KeyCode::KeypadMultiply, "[*]");
        set(KeyCode::KeypadMinus, "[-]");
        set(KeyCode::KeypadPlus, "[+]");
        set(KeyCode::KeypadEnter, "enter");
        set(KeyCode::PageUp, "page up");
        set(KeyCode::PageDown, "page down");
        return n;
    }();
    return names;
}

}  // namespace

std::string_view KeyName(KeyCode key)
{
    const int i = static_cast<int>(key);
    // Rejects None, Count and values outside the enum, which would otherwise index past the table
    // or below it.
    if (i <= 0 || i >= kCount) return {};
    // The view points into the static table, so it stays valid after the call and callers need not
    // copy it.
    return Names()[i];
}

KeyCode KeyFromName(std::string_view name)
{
    if (name.empty()) return KeyCode::None;
    const auto& names = Names();
    // Exact, case-sensitive match starting after None: "space" is found, "Space" gives None.
    // "return" is the main key and "enter" the keypad one.
    for (int i = 1; i < kCount; ++i) {
        if (names[i] == name) return static_cast<KeyCode>(i);
    }
    return KeyCode::None;
}

}  // namespace engine
