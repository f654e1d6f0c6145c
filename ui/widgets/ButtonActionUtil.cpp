#include "ui/widgets/ButtonActionUtil.h"

#include "engine/core/CensusEntry.h"
#include "rig/ExtraSFXAudioController.h"
#include "state/AchievementsList.h"

namespace orvex {

void ButtonActionUtil::OnButtonClickAction()
{
    // A scene without the menu's sounds (a stage) still opens the list.
    if (ExtraSFXAudioController* sounds = ExtraSFXAudioController::s_instance) sounds->PlayExtraSFX(0, -1.0f);
    if (achievements) achievements->OpenAchievementsList();
}

}  // namespace orvex

ENGINE_DORMANT_COMPONENT(orvex::ButtonActionUtil,
                         "the achievements list it opens is empty in this game, so no key carries it");
