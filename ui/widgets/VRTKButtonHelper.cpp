/*
 * Turns a key's state into animator triggers and switches its collider to match. The shared flag
 * isInactive decides which triggers may fire: hover, out and pressed are held back while it is
 * set. LateUpdate repairs the look when the animator has drifted from that flag.
 */
#include "ui/widgets/VRTKButtonHelper.h"

#include "engine/core/CensusEntry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Animator.h"
#include "engine/vr/Interactable.h"

namespace orvex::Utils {

void VRTKButtonHelper::Awake()
{
    if (!_InteractableObject) _InteractableObject = gameObject()->GetComponent<engine::Interactable>();
    if (!_BoxCollider) _BoxCollider = gameObject()->GetComponent<engine::BoxCollider>();
    if (!animator) animator = gameObject()->GetComponent<engine::Animator>();
}

void VRTKButtonHelper::Fire(const char* trigger)
{
    if (animator) animator->SetTrigger(trigger);
}

bool VRTKButtonHelper::InState(const char* state) const
{
    // False without an animator too, so LateUpdate tests the animator before trusting a negative
    // answer.
    return animator && animator->GetCurrentAnimatorStateInfo(0).IsName(state);
}

void VRTKButtonHelper::SetInactive()
{
    // Has no early return, unlike SetActive, because TriggerOut and LateUpdate call it again to
    // restore the disabled look.
    isInactive = true;
    Fire(DISABLED);
    if (RemoveColiderOnInactive && _BoxCollider) _BoxCollider->SetEnabled(false);
}

void VRTKButtonHelper::SetActive()
{
    if (!isInactive) return;
    isInactive = false;
    Fire(NORMAL);
    if (_BoxCollider) _BoxCollider->SetEnabled(true);
}

void VRTKButtonHelper::TriggerHover()
{
    if (!isInactive) Fire(HOVER);
}

void VRTKButtonHelper::TriggerOut()
{
    if (isInactive)
        SetInactive();
    else
        Fire(OUT);
}

void VRTKButtonHelper::TriggerPressed()
{
    if (!isInactive) Fire(PRESSED);
}

void VRTKButtonHelper::OnEnable()
{
    if (resedOnLoad) Fire(isInactive ? DISABLED : NORMAL);
    if (_InteractableObject) _InteractableObject->SetEnabled(true);
    // An inactive key loses the collider again in the frame check.
    if (_BoxCollider) _BoxCollider->SetEnabled(true);
}

void VRTKButtonHelper::OnDisable()
{
    if (_BoxCollider) _BoxCollider->SetEnabled(false);
    if (_InteractableObject) {
        // Interaction is ended before the interactable is switched off, so no hand stays on a
        // hidden key.
        _InteractableObject->ForceStopInteracting();
        _InteractableObject->SetEnabled(false);
    }
}

void VRTKButtonHelper::LateUpdate()
{
    // Whatever else fired a trigger, an inactive key goes back to its disabled look.
    if (isInactive && animator && !InState(DISABLED)) SetInactive();
    // A one-time check, made once a full second of frame time has added up.
    if (!checkForActive) return;
    checkTimer += engine::Time::deltaTime();
    if (checkTimer < 1.0f) return;
    checkTimer = 0.0f;
    checkForActive = false;
    if (!isInactive && animator && !InState(NORMAL)) {
        // SetActive returns early for an active key, so the flag is raised just to get past that
        // test. A key in Hover, Out or Pressed thus returns to Normal with its collider on.
        isInactive = true;
        SetActive();
    }
}

}  // namespace orvex::Utils

ENGINE_COMPONENT(orvex::Utils::VRTKButtonHelper);
