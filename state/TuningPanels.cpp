/*
 * Keeps the process-wide choice of panels and reads such a choice from a comma-separated text.
 */
#include "state/TuningPanels.h"

#include "engine/core/Runtime.h"

#include <sstream>

namespace orvex {

TuningPanels& TuningPanels::Get()
{
    static TuningPanels panels = [] {
        // The handler calls Get() at a later reset, when `panels` is built; a call from within
        // this initialiser would re-enter it.
        engine::Runtime::AddResetHandler([] { Get() = TuningPanels{}; });
        return TuningPanels{};
    }();
    return panels;
}

std::optional<TuningPanels> TuningPanels::Parse(const std::string& text, std::string& error)
{
    TuningPanels panels;
    std::stringstream names(text);
    std::string name;
    while (std::getline(names, name, ',')) {
        const auto first = name.find_first_not_of(" \t");
        // Blank parts are skipped: "spiral,, powerups" names both panels and "," names none.
        if (first == std::string::npos) continue;
        name = name.substr(first, name.find_last_not_of(" \t") - first + 1);
        if (name == "spiral")
            panels.spiral = true;
        else if (name == "powerups")
            panels.powerups = true;
        else {
            error = "unknown tuning panel '" + name + "' (spiral, powerups)";
            return std::nullopt;
        }
    }
    return panels;
}

}  // namespace orvex
