#pragma once

#include <memory>
#include <string>

#include "powerups/tuning/DebugPanelSettings.h"
#include "powerups/tuning/TuningRows.h"

// What a tuning panel's interface does with its tree, apart from the panel it
// shows in: build the tree from the game's current values and the file, and
// write a mode's values back into the game. The panel's components call these.
namespace orvex::DebugPanel {

// The spiral tables, one tab per SpiralConfig entry.
class SpiralTuning {
public:
    // Starts every tab from the entry of the current spiral intensity (entry 0
    // while none is chosen), then merges "DebugSettingsbusybody.bin".
    SpiralTuning();

    DebugPanelSettings& Settings() { return *m_settings; }
    // Every key of `mode`/`variant` into the mode's entry.
    void UpdateAll(const std::string& mode, const std::string& variant);
    // The one changed key into the mode's entry.
    void CoordinateVariables(const std::string& mode, const std::string& variant, const std::string& key);

private:
    std::unique_ptr<DebugPanelSettings> m_settings;
};

// The room's power-up rules, in a "competitive" and a "cooperative" preset.
class PowerupTuning {
public:
    // Both presets start from the current rules, then "DebugSettingsPowerups.bin" is merged.
    PowerupTuning();

    DebugPanelSettings& Settings() { return *m_settings; }
    // Every key of the shown preset into the rules, whichever preset it is.
    void UpdateAll(const std::string& mode, const std::string& variant);
    // A change reaches the rules only on the "competitive" preset; a
    // "cooperative" change waits in the tree (and the file) for UpdateAll.
    void CoordinateVariables(const std::string& mode, const std::string& variant, const std::string& key);

private:
    std::unique_ptr<DebugPanelSettings> m_settings;
};

// The pattern's worked example for a new panel: three tabs, three variant
// buttons, a bool, an int and a float under two headers, kept in
// "DebugSettingsEXAMPLE.bin". A change is read and goes nowhere in the game.
class ExampleTuning {
public:
    static constexpr const char* FILE = "DebugSettingsEXAMPLE.bin";
    ExampleTuning();

    DebugPanelSettings& Settings() { return *m_settings; }
    // The example writes nothing into the game.
    void UpdateAll(const std::string&, const std::string&) {}
    void CoordinateVariables(const std::string& mode, const std::string& variant, const std::string& key);

private:
    std::unique_ptr<DebugPanelSettings> m_settings;
};

}  // namespace orvex::DebugPanel
