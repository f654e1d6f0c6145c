/*
 * Registers the tuning interfaces with the engine and lets the spiral one remove its object when
 * spiral mode is hidden.
 */
#include "powerups/tuning/DebugPanelInterfaces.h"

#include "engine/core/CensusEntry.h"
#include "engine/core/GameObject.h"
#include "state/SpiralConfig.h"

namespace orvex::DebugPanel {

void DebugPanelSettingsBusybodyInterface::Awake()
{
    // Returning before the base Awake leaves m_tuning null, which the base's other methods test
    // for.
    if (SpiralConfig::HideSpiralMode) {
        engine::Object::Destroy(gameObject());
        return;
    }
    TuningInterface::Awake();
}

}  // namespace orvex::DebugPanel

ENGINE_COMPONENT(orvex::DebugPanel::DebugPanelSettingsBusybodyInterface);
ENGINE_DORMANT_COMPONENT(orvex::DebugPanel::DebugPanelSettingsEXAMPLEInterface,
                         "an example of how to write a tuning interface; nothing in the game uses it");
ENGINE_COMPONENT(orvex::DebugPanel::DebugPanelSettingsPowerupsInterface);
