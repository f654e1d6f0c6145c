#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "powerups/tuning/DebugVariable.h"

namespace orvex::DebugPanel {

// The values of one tuning panel: mode -> variant -> key -> variable, every
// mode holding every variant and every variant every key, each its own copy.
// Kept in a JSON file beside the application's data folder; values change in
// place through the panel and reach the file only through FlushDataToDisk.
class DebugPanelSettings {
public:
    using VariantSettings = std::map<std::string, DebugVariable>;
    using ModeSettings = std::map<std::string, VariantSettings>;
    using SettingsMap = std::map<std::string, ModeSettings>;

    // An empty mode or variant list becomes {"default"}. Each (mode, variant)
    // gets a clone of every core variable; then the file is merged in.
    DebugPanelSettings(std::string fileName, std::vector<std::string> modes, std::vector<std::string> variants,
                       std::vector<std::string> displayOrder, const std::vector<DebugVariable>& coreVariables);

    const std::vector<std::string>& Modes() const { return modes; }
    const std::vector<std::string>& Variants() const { return variants; }
    const std::vector<std::string>& DisplayOrder() const { return displayOrder; }
    // The live tree itself: the panel steps its values in place.
    SettingsMap& Settings() { return settings; }
    const SettingsMap& Settings() const { return settings; }

    // The whole tree (every mode and variant) written over the file by an
    // atomic replace: a save that fails keeps the previous file whole.
    bool FlushDataToDisk();
    std::string SerializeToJSON() const;
    // Merges the saved kinds and values of the modes, variants and keys the
    // program defines; labels, bounds and hints stay as built. True when at
    // least one (mode, variant) pair was taken, or there is no file.
    bool LoadDataFromDisk();

    // <data folder>/../<file name>
    std::filesystem::path FilePath() const;

private:
    std::vector<std::string> modes;
    std::vector<std::string> variants;
    std::vector<std::string> displayOrder;
    SettingsMap settings;
    const std::string DEBUG_SETTINGS_FILE;
};

}  // namespace orvex::DebugPanel
