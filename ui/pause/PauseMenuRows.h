#pragma once

// Small helpers the pause menu's row files share.

#include <string>

#include "engine/ui/Text.h"
#include "ui/pause/Game_PauseMenu.h"

namespace orvex::pause_rows {

// A label the scene may leave out is simply not written.
inline void Write(engine::Text* label, const std::string& text)
{
    if (label) label->setText(text);
}

inline std::string OnOff(bool on) { return Game_PauseMenu::GetLabelLocale(on ? "valueON" : "valueOFF"); }

// A row's choice past either end goes round to the other.
inline int Wrap(int value, int count)
{
    if (value >= count) return 0;
    if (value < 0) return count - 1;
    return value;
}

}  // namespace orvex::pause_rows
