/*
 * Loads the configured scene when VR focus arrives while the headset is worn; otherwise it waits
 * for another focus event.
 */
#include "rig/VRInitController.h"

#include "engine/core/CensusEntry.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/vr/XR.h"

namespace orvex {

void VRInitController::Awake()
{
    m_focusToken = engine::XR::VRFocusAcquired().Add([this] { OnAppFocus(); });
}

// The callback captures `this`, so it must be removed before the object goes, or a later focus
// event would call into it.
void VRInitController::OnDestroy() { engine::XR::VRFocusAcquired().Remove(m_focusToken); }

void VRInitController::OnAppFocus()
{
    engine::Log::Info("OnAppFocus");
    if (engine::XR::isUserPresent()) engine::SceneManager::LoadScene(sceneToLoad);
}

}  // namespace orvex

ENGINE_DORMANT_COMPONENT(orvex::VRInitController, "the standalone headset's \"intro\" start scene it loads is scene "
                                                  "data we don't have; the game starts through its first scene");
