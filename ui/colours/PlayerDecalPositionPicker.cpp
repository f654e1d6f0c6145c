/*
 * Turns the pointing hand's laser into a chosen spot on the badge image. Enabling looks up both
 * controllers and listens to the trigger of the hand in use; each physics step then casts a ray
 * and keeps the latest hit in TempPosition. A trigger press publishes that stored point through
 * PositionSelected and casts no ray of its own. Disabling or destroying the picker drops the
 * listener.
 */
#include "ui/colours/PlayerDecalPositionPicker.h"

#include "engine/core/CensusEntry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/vr/VRControllerEvents.h"
#include "notes/PlayDriverView.h"
#include "selection/colour/ColorPicker.h"
#include "selection/menu/SongSelectionManager.h"

namespace orvex::Utils {

void PlayerDecalPositionPicker::OnEnable()
{
    if (!leftController || !rightController) {
        leftController = engine::GameObject::Find(LeftControllerLabel);
        rightController = engine::GameObject::Find(RightControllerLabel);
    }
    // The badge page opens in the older menu room too, and follows its hand there.
    engine::GameObject* hand = PointerHand(leftController, rightController, true);
    SetControllerPointer(hand ? hand->transform() : nullptr);
}

void PlayerDecalPositionPicker::OnDisable()
{
    // Hidden, the picker commits nothing on a trigger press.
    CanCheckRay = false;
    pointerOnPicker = false;
    RemoveInteractionEvents();
}

void PlayerDecalPositionPicker::OnDestroy() { RemoveInteractionEvents(); }

// Switches to another hand. The old trigger handler is removed before the new one is added, so
// repeated calls never leave two and one press commits once. With a null hand the ray starts from
// the picker's own transform and no trigger is heard.
void PlayerDecalPositionPicker::SetControllerPointer(engine::Transform* pointerHand)
{
    CanCheckRay = false;
    PointerController = pointerHand;
    cachedPointerAttachPoint = nullptr;
    cachedAttachedHand = -1;
    GetPointerOriginTransform();
    RemoveInteractionEvents();
    if (PointerController) {
        auto* events = PointerController->gameObject()->GetComponent<engine::VRControllerEvents>();
        pointerEvents = events;
        if (events)
            triggerToken = events->TriggerPressed.Add(
                [this](engine::VRControllerEvents&, const engine::ControllerInteractionEventArgs&) {
                    OnTriggerPressed();
                });
    }
    CanCheckRay = true;
}

void PlayerDecalPositionPicker::RemoveInteractionEvents()
{
    // Token 0 means nothing is registered, so calling this twice is harmless.
    if (engine::VRControllerEvents* events = pointerEvents.get(); events && triggerToken)
        events->TriggerPressed.Remove(triggerToken);
    pointerEvents = nullptr;
    triggerToken = 0;
}

engine::Transform* PlayerDecalPositionPicker::GetPointerOriginTransform()
{
    if (PointerController) {
        const int hand = PointerController->gameObject() == leftController ? 0 : 1;
        // The lookup runs only for a new hand or an empty cache. A controller without an attach
        // point is cached itself, so the search is not repeated every step.
        if (hand != cachedAttachedHand || !cachedPointerAttachPoint) {
            cachedPointerAttachPoint = PointerController->Find("AttachPoint");
            if (!cachedPointerAttachPoint) cachedPointerAttachPoint = PointerController;
            cachedAttachedHand = hand;
        }
    }
    return cachedPointerAttachPoint ? cachedPointerAttachPoint : transform();
}

void PlayerDecalPositionPicker::FixedUpdate()
{
    if (!CanCheckRay) return;
    engine::Transform* origin = GetPointerOriginTransform();
    engine::RaycastHit hit;
    if (engine::Physics::Raycast(origin->position(), origin->forward(), hit, RAY_LENGTH, pickerLayerMask) &&
        hit.collider && hit.collider->gameObject()->CompareTag(PICKER_TAG)) {
        // Measured in the image's space, so a spot keeps its value however the page is placed or
        // turned.
        engine::Transform* space = spriteImage ? spriteImage->transform() : transform();
        TempPosition = space->InverseTransformPoint(hit.point);
        pointerOnPicker = true;
        return;
    }
    // TempPosition keeps the last hit; this flag is what makes the trigger ignore it.
    pointerOnPicker = false;
}

void PlayerDecalPositionPicker::OnTriggerPressed()
{
    if (!pointerOnPicker || !isActiveAndEnabled()) return;
    SelectedPosition = TempPosition;
    PositionSelected(SelectedPosition);
}

}  // namespace orvex::Utils

ENGINE_COMPONENT(orvex::Utils::PlayerDecalPositionPicker);
