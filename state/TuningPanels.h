#pragma once

#include <optional>
#include <string>

namespace orvex {

// Which developer tuning panels the menu room and the stage hold. None
// unless the developer setting names them ("spiral", "powerups", comma
// separated; $ORVEX_TUNING_PANELS or the runner's --tuning-panel): the
// game's menus never show one. Every engine reset clears it.
struct TuningPanels {
    bool spiral = false;
    bool powerups = false;

    bool Any() const { return spiral || powerups; }

    static TuningPanels& Get();
    // Empty text names none; an unknown name gives nothing, with it in `error`.
    static std::optional<TuningPanels> Parse(const std::string& text, std::string& error);
};

}  // namespace orvex
