/*
 * Switches the display elements on or off in one pass over a table of object and setting. The
 * settings are read afresh at each call and nothing is kept, so a changed setting shows only after
 * the next refresh.
 */
#include "notes/ScoreInterfaceController.h"

#include "engine/core/CensusEntry.h"
#include "engine/core/GameObject.h"
#include "notes/PlayDriverView.h"
#include "state/InfoProviderLiveSettings.h"
#include "state/InfoProviderSettings.h"
#include "state/ModifierSelection.h"

namespace orvex {

void ScoreInterfaceController::RefreshDisplayedInterface()
{
    const InfoProviderLiveSettings* info = InfoProviderLiveSettings::Current();
    // Without live settings the elements keep the state they had.
    if (!info) return;
    PlayDriverView* driver = PlayDriverView::Current();
    // Hiding everything needs a running driver: with none, immersion mode has no effect here.
    const bool hideAll = driver && (info->ImmersionMode || driver->IsExperienceStage());
    // The versus element shares the score counter's setting; the spiral one needs spiral mode as
    // well as its own.
    const std::pair<engine::GameObject*, bool> table[] = {
        {ScoreObject, InfoProviderSettings::DisplayScoreCounter()},
        {MultiplierObject, InfoProviderSettings::DisplayMultiplierCounter()},
        {ComboObject, InfoProviderSettings::DisplayComboCounter()},
        {EndOfSpecialObject, InfoProviderSettings::DisplayEndOfSpecialCounter()},
        {LinesCounter, InfoProviderSettings::DisplayLinesCounter()},
        {HealthBarObject, InfoProviderSettings::DisplayHealthBar()},
        {ForceBarObject, InfoProviderSettings::DisplayForceBar()},
        {TimeObject, InfoProviderSettings::DisplayTimeCounter()},
        {VersusObject, InfoProviderSettings::DisplayScoreCounter()},
        {SpiralCentimeterObject,
         ModifierSelection::SpiralModeEnabled() && InfoProviderSettings::DisplaySpiralCentimeter()},
    };
    for (const auto& [object, shown] : table)
        if (object) object->SetActive(!hideAll && shown);
}

}  // namespace orvex

ENGINE_COMPONENT(orvex::ScoreInterfaceController);
