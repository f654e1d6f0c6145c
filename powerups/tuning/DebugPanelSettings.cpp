/*
 * Holds a panel's values in a tree that is first filled from built-in variables and then overlaid
 * with a saved JSON file. The constructor must create every mode, variant and key before loading,
 * since the merge only updates entries that exist. LoadDataFromDisk parses and checks the whole
 * file before it touches the live tree, so a file that fails to parse changes nothing. The
 * program's own lists of modes, variants and keys filter both what is written and what is read
 * back. Saving writes whole variables, but loading takes only their kind and the value belonging
 * to that kind.
 */
#include "powerups/tuning/DebugPanelSettings.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>
#include <utility>

#include <nlohmann/json.hpp>

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/util/Files.h"
#include "engine/util/Json.h"

namespace orvex::DebugPanel {

namespace {

bool Contains(const std::vector<std::string>& list, const std::string& name)
{
    return std::find(list.begin(), list.end(), name) != list.end();
}

// Null marks a text that is not set, which keeps it apart from an empty one.
void WriteOptionalString(engine::json::Writer& w, const std::optional<std::string>& text)
{
    if (text)
        w.writeString(*text);
    else
        w.writeNull();
}

// What the merge takes of a saved variable: its kind and its values.
struct SavedVariable {
    // These defaults stand in for absent or null members: an entry of {} reads as an Int of 0, and
    // the merge writes that over the built-in value. The kind stays a plain integer so that an
    // unknown number can be detected before it is cast to the enum.
    std::int64_t settingType = static_cast<std::int64_t>(SettingType::Int);
    bool boolValue = false;
    std::int32_t intValue = 0;
    float floatValue = 0.0f;
};

// A saved tree keeps the file's order of modes, variants and keys: the merge
// reads the variant names of the first mode and the keys of its first variant.
using SavedTree = nlohmann::ordered_json;

// Reads one variable; a value of the wrong kind fails the whole file, as a
// typed reader would.
SavedVariable ReadVariable(const nlohmann::ordered_json& j, const std::string& where)
{
    if (!j.is_object()) throw std::runtime_error(where + " is not an object");
    SavedVariable v;
    // Treats a null member like an absent one, so the default is kept instead of failing the file.
    auto member = [&](const char* name) -> const nlohmann::ordered_json* {
        auto it = j.find(name);
        return it == j.end() || it->is_null() ? nullptr : &*it;
    };
    // Accepts whole numbers written as floats: 3.0 gives 3, while 3.5 throws. The 9.0e18 limit
    // keeps the cast inside the 64-bit range, which ends near 9.22e18.
    auto integer = [&](const nlohmann::ordered_json& n, const char* name) -> std::int64_t {
        if (n.is_number_integer()) return n.get<std::int64_t>();
        if (n.is_number_float()) {
            double d = n.get<double>();
            if (std::isfinite(d) && d == std::floor(d) && std::fabs(d) < 9.0e18) return static_cast<std::int64_t>(d);
        }
        throw std::runtime_error(where + "." + name + " is not an integer");
    };
    if (const auto* n = member("settingType")) v.settingType = integer(*n, "settingType");
    if (const auto* n = member("intValue")) {
        std::int64_t value = integer(*n, "intValue");
        // The check precedes the narrowing cast, so 2147483648 fails the file instead of turning
        // into another number.
        if (value < std::numeric_limits<std::int32_t>::min() || value > std::numeric_limits<std::int32_t>::max())
            throw std::runtime_error(where + ".intValue is out of range");
        v.intValue = static_cast<std::int32_t>(value);
    }
    if (const auto* n = member("floatValue")) {
        // Integers pass as well, so 5 is read as 5.0.
        if (!n->is_number()) throw std::runtime_error(where + ".floatValue is not a number");
        v.floatValue = n->get<float>();
    }
    if (const auto* n = member("boolValue")) {
        // Only true and false pass; 0 or 1 throws.
        if (!n->is_boolean()) throw std::runtime_error(where + ".boolValue is not a bool");
        v.boolValue = n->get<bool>();
    }
    return v;
}

// The file as mode -> variant -> key -> variable; throws on text that is not
// that shape.
SavedTree ParseTree(const std::string& text)
{
    // The last two arguments make bad syntax throw and let the file contain comments.
    auto root = nlohmann::ordered_json::parse(text, nullptr, true, true);
    if (!root.is_object()) throw std::runtime_error("the file is not a JSON object");
    for (auto& [mode, variantsJson] : root.items()) {
        if (!variantsJson.is_object()) throw std::runtime_error("mode " + mode + " is not an object");
        for (auto& [variant, keysJson] : variantsJson.items()) {
            if (!keysJson.is_object()) throw std::runtime_error("variant " + variant + " is not an object");
            // The result is dropped because the call serves as a check. One bad variable rejects
            // the file, even under a mode the program does not define, and the merge can later
            // read the same entries outside a try block without throwing.
            for (auto& [key, variable] : keysJson.items()) ReadVariable(variable, mode + "." + variant + "." + key);
        }
    }
    return root;
}

}  // namespace

DebugPanelSettings::DebugPanelSettings(std::string fileName, std::vector<std::string> modes_,
                                       std::vector<std::string> variants_, std::vector<std::string> displayOrder_,
                                       const std::vector<DebugVariable>& coreVariables)
    : modes(std::move(modes_)),
      variants(std::move(variants_)),
      displayOrder(std::move(displayOrder_)),
      DEBUG_SETTINGS_FILE(std::move(fileName))
{
    // The fallbacks must be in place before the loops, or an empty list would leave the tree
    // without entries.
    if (modes.empty()) modes.push_back("default");
    if (variants.empty()) variants.push_back("default");
    for (const auto& mode : modes) {
        for (const auto& variant : variants) {
            auto& keys = settings[mode][variant];
            // Each pair gets its own clones, so changing a value in one mode or variant leaves the
            // others alone. If a key occurs twice in coreVariables, the later one wins.
            for (const auto& variable : coreVariables) keys.insert_or_assign(variable.key, variable.Clone());
        }
    }
    if (LoadDataFromDisk())
        engine::Log::Info("Successfully loaded debug settings from disk or no save file exists");
    else
        engine::Log::Info("Failed to load debug settings from disk");
}

std::filesystem::path DebugPanelSettings::FilePath() const
{
    // The file sits one level above the data folder.
    return std::filesystem::path(engine::Application::dataPath() + "/../" + DEBUG_SETTINGS_FILE);
}

std::string DebugPanelSettings::SerializeToJSON() const
{
    engine::json::Writer w(engine::json::Indent::Two);
    w.beginObject();
    // Walks the lists rather than the maps, which would sort by name. The order matters on
    // loading, where the first mode and its first variant decide which names are read.
    for (const auto& mode : modes) {
        auto modeIt = settings.find(mode);
        if (modeIt == settings.end()) continue;
        w.key(mode);
        w.beginObject();
        for (const auto& variant : variants) {
            auto variantIt = modeIt->second.find(variant);
            if (variantIt == modeIt->second.end()) continue;
            w.key(variant);
            w.beginObject();
            // A variable whose key is not in displayOrder lives in the tree but is not saved.
            for (const auto& key : displayOrder) {
                auto it = variantIt->second.find(key);
                if (it == variantIt->second.end()) continue;
                const DebugVariable& v = it->second;
                w.key(key);
                w.beginObject();
                w.key("key");
                w.writeString(v.key);
                w.key("label");
                w.writeString(v.label);
                w.key("boolValue");
                w.writeBool(v.boolValue);
                w.key("intValue");
                w.writeInt(v.intValue);
                w.key("floatValue");
                w.writeFloat(v.floatValue);
                w.key("minValue");
                w.writeFloat(v.minValue);
                w.key("maxValue");
                w.writeFloat(v.maxValue);
                w.key("interval");
                w.writeFloat(v.interval);
                w.key("valueSuffix");
                WriteOptionalString(w, v.valueSuffix);
                w.key("hint");
                WriteOptionalString(w, v.hint);
                w.key("valueLabels");
                if (v.valueLabels) {
                    w.beginArray();
                    for (const auto& label : *v.valueLabels) w.writeString(label);
                    w.endArray();
                } else {
                    w.writeNull();
                }
                // The kind is written as its number, so renumbering SettingType would change the
                // meaning of files already saved.
                w.key("settingType");
                w.writeInt(static_cast<std::int64_t>(v.settingType));
                w.endObject();
            }
            w.endObject();
        }
        w.endObject();
    }
    w.endObject();
    return w.take();
}

bool DebugPanelSettings::FlushDataToDisk()
{
    // The text is complete before the write starts, and a failure is logged and reported as false.
    auto status = engine::files::writeAtomic(FilePath(), SerializeToJSON());
    if (!status) {
        engine::Log::Error("Saving debug settings error:\n" + status.message());
        return false;
    }
    return true;
}

bool DebugPanelSettings::LoadDataFromDisk()
{
    const auto path = FilePath();
    std::error_code ec;
    // With an error code, exists does not throw; a path that cannot be checked gives false and is
    // treated as having no file. The built-in values then stand and the load counts as successful.
    if (!std::filesystem::exists(path, ec)) {
        engine::Log::Info("Specified debug settings file does not exist.");
        return true;
    }

    // Stays an empty object if reading or parsing fails, so both failures fall through to the
    // check for modes below and return false.
    SavedTree saved = SavedTree::object();
    auto text = engine::files::readText(path);
    if (!text) {
        engine::Log::Error("Parsing debug settings error:\n" + text.message());
    } else {
        try {
            saved = ParseTree(*text);
        } catch (const std::exception& e) {
            engine::Log::Error(std::string("Parsing debug settings error:\n") + e.what());
        }
    }

    // These three checks run from the outside in, because begin().value() needs a non-empty object
    // at each level.
    if (saved.empty()) {
        engine::Log::Error("Loaded debug settings contained no modes!");
        return false;
    }
    const auto& firstMode = saved.begin().value();
    if (firstMode.empty()) {
        engine::Log::Error("Loaded debug settings contained modes but no variants!");
        return false;
    }
    const auto& firstVariant = firstMode.begin().value();
    if (firstVariant.empty()) {
        engine::Log::Error("Loaded debug settings contained modes and variants but no settings!");
        return false;
    }
    // The file's first mode names the variants for all modes, and its first variant names the keys
    // for all variants. If the first mode holds only "default", another variant under a later mode
    // is not read. This holds even if the program does not define that first mode.
    std::vector<std::string> fileVariants;
    for (const auto& [variant, unused] : firstMode.items()) fileVariants.push_back(variant);
    std::vector<std::string> fileKeys;
    for (const auto& [key, unused] : firstVariant.items()) fileKeys.push_back(key);

    bool result = false;
    for (const auto& [mode, savedMode] : saved.items()) {
        // Names the program does not define are passed over, so the operator[] calls on settings
        // below find existing entries and the tree does not grow.
        if (!Contains(modes, mode)) continue;
        for (const auto& variant : fileVariants) {
            if (!Contains(variants, variant)) continue;
            // A later mode may lack a variant the first one has: that pair is skipped.
            auto savedVariant = savedMode.find(variant);
            if (savedVariant == savedMode.end()) continue;
            auto& live = settings[mode][variant];
            for (const auto& key : fileKeys) {
                if (!Contains(displayOrder, key)) continue;
                auto savedIt = savedVariant->find(key);
                auto liveIt = live.find(key);
                // The key must be both in this saved variant and in the live one; otherwise the
                // built-in value stays.
                if (savedIt == savedVariant->end() || liveIt == live.end()) continue;
                SavedVariable from = ReadVariable(*savedIt, key);
                if (!IsSettingType(from.settingType)) {
                    // A kind this program does not know would leave the row
                    // unable to show or step its value: keep the built-in one.
                    engine::Log::Warning("Skipped debug setting " + mode + "/" + variant + "/" + key +
                                         " with unknown settingType " + std::to_string(from.settingType));
                    continue;
                }
                // Updates the existing variable rather than replacing it, so pointers that panel
                // rows hold into the tree stay valid.
                DebugVariable& to = liveIt->second;
                // The saved kind replaces the built-in one and then selects the value to copy. An
                // entry saved as Float sets floatValue and leaves intValue and boolValue as they
                // were.
                to.settingType = static_cast<SettingType>(from.settingType);
                switch (to.settingType) {
                case SettingType::Int: to.intValue = from.intValue; break;
                case SettingType::Float: to.floatValue = from.floatValue; break;
                case SettingType::Bool: to.boolValue = from.boolValue; break;
                case SettingType::Header: break;
                }
            }
            // Set once the pair exists on both sides, even if each of its keys was skipped.
            result = true;
        }
    }
    // False here means the file was well formed but shared no mode and variant pair with the
    // program.
    return result;
}

}  // namespace orvex::DebugPanel
