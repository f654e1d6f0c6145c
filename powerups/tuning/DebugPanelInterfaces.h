#pragma once

#include <memory>
#include <string>

#include "engine/core/Behaviour.h"
#include "powerups/tuning/DebugPanel.h"
#include "powerups/tuning/DebugSettingItem.h"
#include "powerups/tuning/TuningSets.h"

namespace orvex::DebugPanel {

// What a tuning interface does on the panel's object: builds its tree (which
// merges the file), fills the panel with it, writes the shown mode into the
// game each time it is enabled and each changed value as it changes.
template <class Tunings>
class TuningInterface : public engine::Behaviour {
public:
    Tunings* Tuning() { return m_tuning.get(); }
    // The panel's mode and variant; "default" without a panel.
    std::string CurrentMode() const { return m_panel ? m_panel->CurrentMode() : "default"; }
    std::string CurrentVariant() const { return m_panel ? m_panel->CurrentVariant() : "default"; }

protected:
    void Awake() override
    {
        m_panel = GetComponent<DebugPanel>();
        if (m_panel) m_panel->SettingItemChanged.Add(this, &TuningInterface::CoordinateVariables);
        m_tuning = std::make_unique<Tunings>();
        if (m_panel) m_panel->Populate(&m_tuning->Settings());
    }
    // A real interface writes the shown mode into the game; the example has
    // nothing to write.
    void OnEnable() override
    {
        if constexpr (requires(Tunings & t, const std::string& s) { t.UpdateAll(s, s); }) {
            if (m_tuning) m_tuning->UpdateAll(CurrentMode(), CurrentVariant());
        }
    }
    void OnDestroy() override
    {
        if (m_panel) m_panel->SettingItemChanged.Remove(this, &TuningInterface::CoordinateVariables);
    }

private:
    void CoordinateVariables(DebugPanel*, const VariableChangedEventArgs& e)
    {
        if (m_tuning) m_tuning->CoordinateVariables(CurrentMode(), CurrentVariant(), e.key);
    }

    DebugPanel* m_panel = nullptr;
    std::unique_ptr<Tunings> m_tuning;
};

// The spiral tables, a tab per SpiralConfig entry. A build without spiral
// mode takes the panel away.
class DebugPanelSettingsBusybodyInterface : public TuningInterface<SpiralTuning> {
protected:
    void Awake() override;
};

// The room's power-up rules in a "competitive" and a "cooperative" preset.
class DebugPanelSettingsPowerupsInterface : public TuningInterface<PowerupTuning> {};

// The template a new tuning panel starts from; nothing places it in a scene.
class DebugPanelSettingsEXAMPLEInterface : public TuningInterface<ExampleTuning> {};

}  // namespace orvex::DebugPanel
