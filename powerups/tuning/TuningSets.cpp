/*
 * Builds the trees behind the tuning panels and carries their values into the game. A
 * TuningDefinition gathers tabs, variants and rows, then Build turns them into a
 * DebugPanelSettings. The spiral and power-up sets feed it from their row tables through
 * BuildTree, while the example set fills it by hand. On the way back, UpdateAll and
 * CoordinateVariables look up a mode and variant in the tree and pass what they find to
 * ApplyTuningVariable, together with the table entry to write.
 */
#include "powerups/tuning/TuningSets.h"

#include "engine/core/Log.h"

namespace orvex::DebugPanel {

namespace {

// The mode list arrives by value so that its strings can be moved into the definition. No variant
// is added here, so the tree receives an empty variant list. The result is null when Build refuses
// the definition.
std::unique_ptr<DebugPanelSettings> BuildTree(const char* file, std::vector<std::string> modes,
                                              const std::vector<TuningRow>& rows, int spiralEntry)
{
    TuningDefinition definition(file);
    for (std::string& mode : modes) definition.AddMode(std::move(mode));
    for (DebugVariable& variable : TuningVariables(rows, spiralEntry)) definition.AddItem(std::move(variable));
    return definition.Build();
}

// Finds the variables of one mode and variant without creating either, and returns null when one
// is absent. The pointer refers into the settings' own map, so it is for use at once and not for
// keeping.
const DebugPanelSettings::VariantSettings* Keys(const DebugPanelSettings& settings, const std::string& mode,
                                                const std::string& variant)
{
    auto m = settings.Settings().find(mode);
    if (m == settings.Settings().end()) return nullptr;
    auto v = m->second.find(variant);
    return v == m->second.end() ? nullptr : &v->second;
}

// Walks the display order instead of the map, so values are written in row order and a key that
// the display order does not list is never applied. An unknown mode or variant writes nothing.
void ApplyAll(const DebugPanelSettings& settings, const std::vector<TuningRow>& rows, const std::string& mode,
              const std::string& variant, int spiralEntry)
{
    const auto* keys = Keys(settings, mode, variant);
    if (!keys) return;
    for (const auto& key : settings.DisplayOrder()) {
        auto it = keys->find(key);
        // A listed key may be absent from this variant and is then skipped. The returned bool is
        // dropped because headers are in the display order too and give false as a matter of
        // course.
        if (it != keys->end()) ApplyTuningVariable(rows, it->second, spiralEntry);
    }
}

void ApplyOne(const DebugPanelSettings& settings, const std::vector<TuningRow>& rows, const std::string& mode,
              const std::string& variant, const std::string& key, int spiralEntry)
{
    const auto* keys = Keys(settings, mode, variant);
    if (!keys) return;
    auto it = keys->find(key);
    if (it != keys->end()) ApplyTuningVariable(rows, it->second, spiralEntry);
}

}  // namespace

void TuningDefinition::AddHeader(std::string key, std::string label)
{
    // Passes through AddItem like the valued rows, so a header keeps its place among them in the
    // display order.
    AddItem(DebugVariable(std::move(key), std::move(label)));
}

void TuningDefinition::AddBool(std::string key, std::string label, bool value, std::string suffix, std::string hint,
                               std::optional<std::vector<std::string>> labels)
{
    AddItem(
        DebugVariable(std::move(key), std::move(label), value, std::move(suffix), std::move(hint), std::move(labels)));
}

void TuningDefinition::AddInt(std::string key, std::string label, std::int32_t value, std::int32_t min,
                              std::int32_t max, std::int32_t interval, std::string suffix, std::string hint,
                              std::optional<std::vector<std::string>> labels)
{
    AddItem(DebugVariable(std::move(key), std::move(label), value, min, max, interval, std::move(suffix),
                          std::move(hint), std::move(labels)));
}

void TuningDefinition::AddFloat(std::string key, std::string label, float value, float min, float max, float interval,
                                std::string suffix, std::string hint, std::optional<std::vector<std::string>> labels)
{
    AddItem(DebugVariable(std::move(key), std::move(label), value, min, max, interval, std::move(suffix),
                          std::move(hint), std::move(labels)));
}

void TuningDefinition::AddItem(DebugVariable variable)
{
    // The key is copied before the variable is moved from; in the opposite order, the display
    // order could receive an emptied string.
    m_displayOrder.push_back(variable.key);
    m_coreVariables.push_back(std::move(variable));
}

// The file name is checked first, so a definition lacking both name and variables logs only the
// missing name. A successful call empties the variables, so calling again without adding rows logs
// NO_VARIABLES and returns null.
std::unique_ptr<DebugPanelSettings> TuningDefinition::Build()
{
    if (m_fileName.empty()) {
        engine::Log::Error(NO_FILE_NAME);
        return nullptr;
    }
    if (m_coreVariables.empty()) {
        engine::Log::Error(NO_VARIABLES);
        return nullptr;
    }
    auto tree = std::make_unique<DebugPanelSettings>(m_fileName, m_modes, m_variants, m_displayOrder, m_coreVariables);
    m_coreVariables.clear();
    return tree;
}

// ReadIndex picks one entry to read for the whole tree, whereas writing picks the entry from the
// tab's name.
SpiralTuning::SpiralTuning()
    : m_settings(BuildTree(SPIRAL_TUNING_FILE, SpiralTuningModes(), SpiralTuningRows(), SpiralConfig::ReadIndex()))
{
}

void SpiralTuning::UpdateAll(const std::string& mode, const std::string& variant)
{
    // With mode "Vexal" every row goes to entry 2, whatever intensity is being played.
    // GetIndexByMode answers 4 for a name it doesn't know, but a mode the tree lacks stops in Keys
    // before that entry is written.
    ApplyAll(*m_settings, SpiralTuningRows(), mode, variant, GetIndexByMode(mode));
}

void SpiralTuning::CoordinateVariables(const std::string& mode, const std::string& variant, const std::string& key)
{
    ApplyOne(*m_settings, SpiralTuningRows(), mode, variant, key, GetIndexByMode(mode));
}

// The entry passed here and in the calls below is 0 because it matters only to spiral rows; these
// rows write single rule values.
PowerupTuning::PowerupTuning()
    : m_settings(BuildTree(POWERUP_TUNING_FILE, PowerupTuningModes(), PowerupTuningRows(), 0))
{
}

void PowerupTuning::UpdateAll(const std::string& mode, const std::string& variant)
{
    ApplyAll(*m_settings, PowerupTuningRows(), mode, variant, 0);
}

void PowerupTuning::CoordinateVariables(const std::string& mode, const std::string& variant, const std::string& key)
{
    // Logged ahead of the filter, so a change on "cooperative" shows in the log although it goes
    // no further.
    engine::Log::Info("CoordinateVariables, e.key: " + key);
    if (mode != "competitive" || variant != "default") return;
    ApplyOne(*m_settings, PowerupTuningRows(), mode, variant, key, 0);
}

ExampleTuning::ExampleTuning()
{
    TuningDefinition definition(FILE);
    for (const char* mode : {"ExampleTab1", "ExampleTab2", "ExampleTab3"}) definition.AddMode(mode);
    for (const char* variant : {"ExampleButton1", "ExampleButton2", "ExampleButton3"}) definition.AddVariant(variant);
    // The order of these calls is the display order: the bool and the int fall under the first
    // header, the float under the second.
    definition.AddHeader("exampleHeader1", "Example Header 1");
    definition.AddBool("exampleBool", "Example Bool", true, "", "This is an example of the debug bool setup",
                       std::vector<std::string>{"Example False", "Example True"});
    definition.AddInt("exampleInt", "Example Int", 5, 1, 10, 1, " count", "This is an example of the debug int setup",
                      std::vector<std::string>{"Example 0", "Example 1", "Example 2"});
    definition.AddHeader("exampleHeader2", "Example Header 2");
    definition.AddFloat("exampleFloat", "Example Float", 10.7f, 10.0f, 15.0f, 0.25f, " count",
                        "This is an example of the debug float setup", std::nullopt);
    m_settings = definition.Build();
}

void ExampleTuning::CoordinateVariables(const std::string& mode, const std::string& variant, const std::string& key)
{
    // Where a real panel would write the value into the game.
    const auto* keys = Keys(*m_settings, mode, variant);
    // The null test must come first, since the key lookup goes through the pointer.
    if (!keys || keys->find(key) == keys->end()) return;
}

}  // namespace orvex::DebugPanel
