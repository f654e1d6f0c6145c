#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "powerups/tuning/DebugPanelSettings.h"
#include "powerups/tuning/TuningRows.h"

// What a tuning panel's interface does with its tree, apart from the panel it
// shows in: build the tree from the game's current values and the file, and
// write a mode's values back into the game. The panel's components call these.
namespace orvex::DebugPanel {

// How a tuning interface defines its tree: its file, tabs (modes), variant
// buttons and rows in order. Build checks the definition, as a new panel's
// author needs to hear, and makes the tree (which merges the file); the
// definition's own variables go, the tree holds the clones.
class TuningDefinition {
public:
    static constexpr const char* NO_FILE_NAME = "You must specify a file name for your custom debug settings!";
    static constexpr const char* NO_VARIABLES = "You must define some variables for your custom debug settings!";

    explicit TuningDefinition(std::string fileName) : m_fileName(std::move(fileName)) {}
    void AddMode(std::string mode) { m_modes.push_back(std::move(mode)); }
    void AddVariant(std::string variant) { m_variants.push_back(std::move(variant)); }
    void AddHeader(std::string key, std::string label);
    void AddBool(std::string key, std::string label, bool value, std::string suffix, std::string hint,
                 std::optional<std::vector<std::string>> labels);
    void AddInt(std::string key, std::string label, std::int32_t value, std::int32_t min, std::int32_t max,
                std::int32_t interval, std::string suffix, std::string hint,
                std::optional<std::vector<std::string>> labels);
    void AddFloat(std::string key, std::string label, float value, float min, float max, float interval,
                  std::string suffix, std::string hint, std::optional<std::vector<std::string>> labels);
    // A row of any kind, after the rows before it.
    void AddItem(DebugVariable variable);

    // The tree, or none (with the reason in the developer log) without a
    // file name or without variables.
    std::unique_ptr<DebugPanelSettings> Build();

private:
    std::string m_fileName;
    std::vector<std::string> m_modes, m_variants, m_displayOrder;
    std::vector<DebugVariable> m_coreVariables;
};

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
    // It has no UpdateAll: it writes nothing into the game.
    void CoordinateVariables(const std::string& mode, const std::string& variant, const std::string& key);

private:
    std::unique_ptr<DebugPanelSettings> m_settings;
};

}  // namespace orvex::DebugPanel
