/*
 * Plays one sound when the interactable is touched and another when it is used, through handlers
 * that Awake subscribes.
 */
#include "ui/widgets/Util_InteractHapticsCustom.h"

#include "engine/core/CensusEntry.h"
#include "engine/core/GameObject.h"
#include "engine/vr/Interactable.h"
#include "rig/ExtraSFXAudioController.h"

namespace orvex {

void Util_InteractHapticsCustom::Awake()
{
    // An interactable set beforehand wins over the object's own; with neither, nothing is
    // subscribed.
    if (!interactable) interactable = gameObject()->GetComponent<engine::Interactable>();
    if (!interactable) return;
    interactable->InteractableObjectTouched.Add(
        [this](engine::Interactable&, const engine::InteractableEventArgs&) { HapticsOnTouch(); });
    interactable->InteractableObjectUsed.Add(
        [this](engine::Interactable&, const engine::InteractableEventArgs&) { HapticsOnUse(); });
}

void Util_InteractHapticsCustom::HapticsOnTouch()
{
    // The player is looked up at each event, so it need not exist yet when Awake runs.
    if (ExtraSFXAudioController* sounds = ExtraSFXAudioController::s_instance) sounds->PlayExtraSFX(hoverSoundIndex);
}

void Util_InteractHapticsCustom::HapticsOnUse()
{
    if (ExtraSFXAudioController* sounds = ExtraSFXAudioController::s_instance) sounds->PlayExtraSFX(hoverSoundClick);
}

}  // namespace orvex

ENGINE_COMPONENT(orvex::Util_InteractHapticsCustom);
