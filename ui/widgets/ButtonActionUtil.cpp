#include "ui/widgets/ButtonActionUtil.h"

#include "online/AchievementsController.h"
#include "rig/ExtraSFXAudioController.h"
#include "engine/core/CensusEntry.h"

namespace orvex {

void ButtonActionUtil::OnButtonClickAction()
{
    // A scene without the menu's sounds (a stage) still opens the list.
    if (ExtraSFXAudioController* sounds = ExtraSFXAudioController::s_instance) sounds->PlayExtraSFX(0, -1.0f);
    AchievementsController::DisplayAchivementsList();
}

}  // namespace orvex

ENGINE_DORMANT_COMPONENT(orvex::ButtonActionUtil,
                         "the achievements list it opens is empty in this game, so no key carries it");
