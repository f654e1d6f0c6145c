#include "notes/ScoreInterfaceController.h"

#include "engine/core/CensusEntry.h"
#include "engine/core/GameObject.h"
#include "notes/PlayDriverView.h"
#include "state/Game_InfoProvider.h"

namespace orvex {

void ScoreInterfaceController::RefreshDisplayedInterface()
{
    Game_InfoProvider* info = Game_InfoProvider::s_instance;
    if (!info) return;
    PlayDriverView* driver = PlayDriverView::Current();
    const bool hideAll = driver && (info->ImmersionMode || driver->IsExperienceStage());
    const std::pair<engine::GameObject*, bool> table[] = {
        {ScoreObject, Game_InfoProvider::DisplayScoreCounter()},
        {MultiplierObject, Game_InfoProvider::DisplayMultiplierCounter()},
        {ComboObject, Game_InfoProvider::DisplayComboCounter()},
        {EndOfSpecialObject, Game_InfoProvider::DisplayEndOfSpecialCounter()},
        {LinesCounter, Game_InfoProvider::DisplayLinesCounter()},
        {HealthBarObject, Game_InfoProvider::DisplayHealthBar()},
        {ForceBarObject, Game_InfoProvider::DisplayForceBar()},
        {TimeObject, Game_InfoProvider::DisplayTimeCounter()},
        {VersusObject, Game_InfoProvider::DisplayScoreCounter()},
        {SpiralCentimeterObject,
         Game_InfoProvider::SpiralModeEnabled() && Game_InfoProvider::DisplaySpiralCentimeter()},
    };
    for (const auto& [object, shown] : table)
        if (object) object->SetActive(!hideAll && shown);
}

}  // namespace orvex

ENGINE_COMPONENT(orvex::ScoreInterfaceController);
