#pragma once

#include <string>
#include <vector>

#include "powerups/tuning/DebugVariable.h"
#include "state/SpiralConfig.h"

// The rows of the two tuning panels as data, and where each row's value goes
// in the game: the spiral panel writes SpiralConfig's per-intensity tables at
// its tab's entry, the power-up panel the room's power-up rules of the same
// name as the row's key.
namespace orvex::DebugPanel {

// One row as the panel defines it. Headers use only key and label. `labels`
// tells "no label list" (nullptr) from "an empty list" (the files keep them apart).
struct TuningRow {
    SettingType kind;
    const char* key;
    const char* label;
    float min;
    float max;
    float step;
    const char* suffix;
    const char* hint;
    const std::vector<std::string>* labels;
    // Where the value lives (one of them for a value row, none for a header).
    SpiralConfig::Table<bool>* spiralBool = nullptr;
    SpiralConfig::Table<float>* spiralFloat = nullptr;
    bool* ruleBool = nullptr;
    int* ruleInt = nullptr;
    float* ruleFloat = nullptr;
};

// The spiral panel: rows, tabs and file.
const std::vector<TuningRow>& SpiralTuningRows();
std::vector<std::string> SpiralTuningModes();
inline constexpr const char* SPIRAL_TUNING_FILE = "DebugSettingsbusybody.bin";
// The SpiralConfig entry a tab writes: "Spiral" 0, "Tvexal" 1, "Vexal" 2, "Ulvan" 3, any other 4.
int GetIndexByMode(const std::string& mode);

// The power-up panel: rows, presets and file.
const std::vector<TuningRow>& PowerupTuningRows();
std::vector<std::string> PowerupTuningModes();
inline constexpr const char* POWERUP_TUNING_FILE = "DebugSettingsPowerups.bin";

// The rows' variables with the game's current values: a spiral row reads the
// entry of the current spiral intensity (entry 0 while none is chosen).
std::vector<DebugVariable> TuningVariables(const std::vector<TuningRow>& rows, int spiralEntry = 0);
std::vector<std::string> TuningDisplayOrder(const std::vector<TuningRow>& rows);

// Writes `variable` (read by its own kind) to its row's game value, at table
// entry `spiralEntry` for a spiral row. False for a header or an unknown key.
bool ApplyTuningVariable(const std::vector<TuningRow>& rows, const DebugVariable& variable, int spiralEntry = 0);

}  // namespace orvex::DebugPanel
