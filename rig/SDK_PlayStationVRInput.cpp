/*
 * Moves the rig's children to the player's height and recentres tracking, through static calls
 * that read the instance stored by Awake.
 */
#include "rig/SDK_PlayStationVRInput.h"

#include "engine/core/CensusEntry.h"
#include "engine/core/Transform.h"
#include "engine/vr/XR.h"

namespace orvex {

void SDK_PlayStationVRInput::SetRigTransformPosition(bool recenter)
{
    if (SDK_PlayStationVRInput* rig = s_instance) {
        engine::Transform* root = rig->transform();
        for (std::size_t i = 0; i < root->childCount(); ++i)
            root->GetChild(i)->SetPosition(engine::Vector3(0.0f, rig->PlayerHeight, 0.0f));
    }
    // Outside the rig test, so passing true recentres tracking even when no instance exists.
    if (recenter) Recenter();
}

void SDK_PlayStationVRInput::Recenter() { engine::XR::Recenter(); }

}  // namespace orvex

ENGINE_DORMANT_COMPONENT(orvex::SDK_PlayStationVRInput, "only on the PlayStation VR platform, which this build lacks");
