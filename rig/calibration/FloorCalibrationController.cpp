/*
 * Measures an approximate floor distance from how far apart the two controllers are when both
 * triggers are down. SetupCallibration starts a wait, after which the controllers are looked up
 * and their events subscribed. The event handlers just record trigger state; Update reads it,
 * measures and raises FloorCalibrationComplete. RemoveCallibration undoes the subscriptions, and a
 * new measurement then needs another SetupCallibration.
 */
#include "rig/calibration/FloorCalibrationController.h"

#include <cmath>

#include "engine/core/CensusEntry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/SceneSingletons.h"
#include "engine/core/Transform.h"
#include "engine/vr/VRControllerEvents.h"
#include "engine/vr/XRRig.h"
#include "state/InfoProviderStatics.h"

namespace Util::Controller {

using Self = FloorCalibrationController;

void FloorCalibrationController::Awake()
{
    s_instance = this;
    engine::SceneSingletons::Register(&s_instance);
}

void FloorCalibrationController::OnDestroy()
{
    // The controllers' events are separate objects that can outlive this component, so handlers
    // bound to it must be removed before it goes.
    Unsubscribe();
    if (s_instance == this) s_instance = nullptr;
}

void FloorCalibrationController::SetupCallibration()
{
    if (waitContrRoutine.running()) return;
    waitContrRoutine = StartCoroutine(WaitForControllers());
}

engine::Routine FloorCalibrationController::WaitForControllers()
{
    co_await twoSecondsWait;
    engine::Log::Info("Callibration setup start...");
    engine::GameObject* right = engine::GameObject::Find(engine::XRRig::kRightName);
    engine::GameObject* left = engine::GameObject::Find(engine::XRRig::kLeftName);
    // Must run before rightEvents and leftEvents are replaced below, because it finds the old
    // subscriptions through them. Without it, arming twice on the same controllers would subscribe
    // each handler twice.
    Unsubscribe();
    RightController = engine::Handle<engine::GameObject>(right);
    LeftController = engine::Handle<engine::GameObject>(left);
    auto* rEvents = right ? right->GetComponent<engine::VRControllerEvents>() : nullptr;
    auto* lEvents = left ? left->GetComponent<engine::VRControllerEvents>() : nullptr;
    // Without both controllers the set-up stops here, unarmed; the wait is
    // cleared all the same, so the panel can arm it again once they are there.
    if (!rEvents || !lEvents) {
        waitContrRoutine = {};
        co_return;
    }
    rightEvents = engine::Handle<engine::VRControllerEvents>(rEvents);
    leftEvents = engine::Handle<engine::VRControllerEvents>(lEvents);
    rEvents->TriggerPressed.Add(this, &Self::DoRightTriggerPressed);
    rEvents->TriggerReleased.Add(this, &Self::DoRightTriggerReleased);
    rEvents->ButtonTwoPressed.Add(this, &Self::DoRightButtonTwoPressed);
    lEvents->TriggerPressed.Add(this, &Self::DoLeftTriggerPressed);
    lEvents->TriggerReleased.Add(this, &Self::DoLeftTriggerReleased);
    // Set after all five handlers are in place; until then Update ignores the triggers.
    floorCalibrationEnabled = true;
    engine::Log::Error("Floor calibration set up success");
    waitContrRoutine = {};
}

void FloorCalibrationController::Unsubscribe()
{
    // An empty handle skips its half, so this can run before the first arming or twice in a row.
    // Each Add in WaitForControllers needs its matching Remove here.
    if (engine::VRControllerEvents* r = rightEvents.get()) {
        r->TriggerPressed.Remove(this, &Self::DoRightTriggerPressed);
        r->TriggerReleased.Remove(this, &Self::DoRightTriggerReleased);
        r->ButtonTwoPressed.Remove(this, &Self::DoRightButtonTwoPressed);
    }
    if (engine::VRControllerEvents* l = leftEvents.get()) {
        l->TriggerPressed.Remove(this, &Self::DoLeftTriggerPressed);
        l->TriggerReleased.Remove(this, &Self::DoLeftTriggerReleased);
    }
    // Cleared last, since the removals above still need the handles.
    rightEvents = {};
    leftEvents = {};
}

void FloorCalibrationController::RemoveCallibration()
{
    Unsubscribe();
    RightController = {};
    LeftController = {};
    floorCalibrationEnabled = false;
}

void FloorCalibrationController::Update()
{
    if (!floorCalibrationEnabled || !isLeftTriggerDown || !isRightTriggerDown) return;
    // Both presses are used up before anything is measured, so triggers held over many frames
    // raise the event once. They are spent even when a controller turns out to be gone below.
    isLeftTriggerDown = false;
    isRightTriggerDown = false;
    engine::GameObject* right = RightController.get();
    engine::GameObject* left = LeftController.get();
    if (!right || !left) return;
    const float distance = engine::Vector3::Distance(right->transform()->position(), left->transform()->position());
    // Controllers 1.3 m apart give 1.2. The absolute value keeps the result from going negative
    // when they are closer than the offset: 0.04 m gives 0.06.
    aproxFloorDistance = std::fabs(distance - POSE_OFFSET);
    // Raised as the last step because a listener may call RemoveCallibration, as the settings
    // panel does, and that clears the handles used above.
    FloorCalibrationComplete.Raise(aproxFloorDistance);
}

void FloorCalibrationController::DoRightTriggerPressed(engine::VRControllerEvents&,
                                                       const engine::ControllerInteractionEventArgs&)
{
    // Only recorded here, so the triggers may be pressed in either order; Update acts once both
    // are down.
    isRightTriggerDown = true;
}

void FloorCalibrationController::DoRightTriggerReleased(engine::VRControllerEvents&,
                                                        const engine::ControllerInteractionEventArgs&)
{
    isRightTriggerDown = false;
}

void FloorCalibrationController::DoLeftTriggerPressed(engine::VRControllerEvents&,
                                                      const engine::ControllerInteractionEventArgs&)
{
    isLeftTriggerDown = true;
}

void FloorCalibrationController::DoLeftTriggerReleased(engine::VRControllerEvents&,
                                                       const engine::ControllerInteractionEventArgs&)
{
    isLeftTriggerDown = false;
}

void FloorCalibrationController::DoRightButtonTwoPressed(engine::VRControllerEvents&,
                                                         const engine::ControllerInteractionEventArgs&)
{
    // This handler is subscribed along with the triggers, so the button works only after arming.
    if (!orvex::InfoProviderStatics::ImAlive()) return;
    for (engine::Transform* adjust : {roomAdjustSimulator, roomAdjustPSVR}) {
        if (!adjust) continue;
        engine::Vector3 p = adjust->position();
        // Presses add up: z goes from 0 to -0.5, then to -1. A rig object that is not set is
        // skipped.
        p.z -= ROOM_STEP_BACK;
        adjust->SetPosition(p);
    }
}

}  // namespace Util::Controller

ENGINE_DORMANT_COMPONENT(Util::Controller::FloorCalibrationController,
                         "only on the PlayStation VR platform, which this build lacks");
