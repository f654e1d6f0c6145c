/*
 * Starts a run when either hand comes within reach, once ARM_DELAY has passed since the button was
 * last enabled.
 */
#include "powerups/cabinet/CabinetPlayButton.h"

#include "engine/core/CensusEntry.h"
#include "engine/core/Time.h"
#include "powerups/cabinet/CabinetManager.h"
#include "powerups/cabinet/CabinetReach.h"

namespace orvex::Cabinet {

// Taken at each enabling, so the delay begins again whenever the button's object is switched back
// on.
void CabinetPlayButton::OnEnable() { startTime = engine::Time::time(); }

void CabinetPlayButton::Update()
{
    if (engine::Time::time() - startTime < ARM_DELAY) return;
    const engine::Vector3 here = transform()->position();
    if (cabinetManager &&
        (WithinReach(leftController, here, HAND_REACH_SQR) || WithinReach(rightController, here, HAND_REACH_SQR)))
        cabinetManager->StartGame();
}

}  // namespace orvex::Cabinet

ENGINE_COMPONENT(orvex::Cabinet::CabinetPlayButton);
