/*
 * Shows or hides a wrapper object in step with this component's own life, and stays registered
 * with the XR layer from Awake until destruction.
 */
#include "rig/helpers/Util_VRSetupWrapper.h"

#include "engine/core/CensusEntry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/vr/XR.h"

namespace orvex {

void Util_VRSetupWrapper::Awake()
{
    // With no wrapper set and no child, the pointer stays null and showing or hiding is skipped.
    if (!m_setupWrapper && transform()->childCount() > 0) m_setupWrapper = transform()->GetChild(0)->gameObject();
    if (m_setupWrapper) m_setupWrapper->SetActive(false);
    engine::XR::RegisterToggleOnSetupChange(this);
}

void Util_VRSetupWrapper::OnEnable()
{
    if (m_setupWrapper) m_setupWrapper->SetActive(true);
}

// Pairs with the registration in Awake, which handed over a raw pointer to this object.
void Util_VRSetupWrapper::OnDestroy() { engine::XR::UnregisterToggleOnSetupChange(this); }

}  // namespace orvex

ENGINE_DORMANT_COMPONENT(orvex::Util_VRSetupWrapper,
                         "it wraps the rig set-up of one headset runtime; the game's scenes carry one rig and no "
                         "per-headset set-ups, which are scene data we don't have");
