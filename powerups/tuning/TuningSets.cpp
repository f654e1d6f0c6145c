#include "powerups/tuning/TuningSets.h"

#include "engine/core/Log.h"

namespace orvex::DebugPanel {

namespace {

std::unique_ptr<DebugPanelSettings> BuildTree(const char* file, std::vector<std::string> modes,
                                              const std::vector<TuningRow>& rows, int spiralEntry)
{
    return std::make_unique<DebugPanelSettings>(file, std::move(modes), std::vector<std::string>{},
                                                TuningDisplayOrder(rows), TuningVariables(rows, spiralEntry));
}

const DebugPanelSettings::VariantSettings* Keys(const DebugPanelSettings& settings, const std::string& mode,
                                                const std::string& variant)
{
    auto m = settings.Settings().find(mode);
    if (m == settings.Settings().end()) return nullptr;
    auto v = m->second.find(variant);
    return v == m->second.end() ? nullptr : &v->second;
}

void ApplyAll(const DebugPanelSettings& settings, const std::vector<TuningRow>& rows, const std::string& mode,
              const std::string& variant, int spiralEntry)
{
    const auto* keys = Keys(settings, mode, variant);
    if (!keys) return;
    for (const auto& key : settings.DisplayOrder()) {
        auto it = keys->find(key);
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

SpiralTuning::SpiralTuning()
    : m_settings(BuildTree(SPIRAL_TUNING_FILE, SpiralTuningModes(), SpiralTuningRows(), SpiralConfig::ReadIndex()))
{
}

void SpiralTuning::UpdateAll(const std::string& mode, const std::string& variant)
{
    ApplyAll(*m_settings, SpiralTuningRows(), mode, variant, GetIndexByMode(mode));
}

void SpiralTuning::CoordinateVariables(const std::string& mode, const std::string& variant, const std::string& key)
{
    ApplyOne(*m_settings, SpiralTuningRows(), mode, variant, key, GetIndexByMode(mode));
}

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
    engine::Log::Info("CoordinateVariables, e.key: " + key);
    if (mode != "competitive" || variant != "default") return;
    ApplyOne(*m_settings, PowerupTuningRows(), mode, variant, key, 0);
}

ExampleTuning::ExampleTuning()
{
    const std::vector<DebugVariable> rows{
        DebugVariable("exampleHeader1", "Example Header 1"),
        DebugVariable("exampleBool", "Example Bool", true, "", "This is an example of the debug bool setup",
                      std::vector<std::string>{"Example False", "Example True"}),
        DebugVariable("exampleInt", "Example Int", std::int32_t{5}, 1, 10, 1, " count",
                      "This is an example of the debug int setup",
                      std::vector<std::string>{"Example 0", "Example 1", "Example 2"}),
        DebugVariable("exampleHeader2", "Example Header 2"),
        DebugVariable("exampleFloat", "Example Float", 10.7f, 10.0f, 15.0f, 0.25f, " count",
                      "This is an example of the debug float setup", std::nullopt),
    };
    std::vector<std::string> order;
    for (const DebugVariable& row : rows) order.push_back(row.key);
    m_settings = std::make_unique<DebugPanelSettings>(
        FILE, std::vector<std::string>{"ExampleTab1", "ExampleTab2", "ExampleTab3"},
        std::vector<std::string>{"ExampleButton1", "ExampleButton2", "ExampleButton3"}, std::move(order), rows);
}

void ExampleTuning::CoordinateVariables(const std::string& mode, const std::string& variant, const std::string& key)
{
    // Where a real panel would write the value into the game.
    const auto* keys = Keys(*m_settings, mode, variant);
    if (!keys || keys->find(key) == keys->end()) return;
}

}  // namespace orvex::DebugPanel
