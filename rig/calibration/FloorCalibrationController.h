#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Handle.h"
#include "engine/core/Routine.h"

namespace engine {
class GameObject;
class Transform;
class VRControllerEvents;
struct ControllerInteractionEventArgs;
}  // namespace engine

namespace Util::Controller {

// Measures the floor on the console headset's rig: with the calibration
// armed, the player holds both controllers in the prescribed pose and presses
// both triggers; the distance between them, less 0.1 m, is the approximate
// floor distance, announced through FloorCalibrationComplete. Holding both
// triggers measures once: both must be released and pressed again.
// Button two of the right controller moves the simulator's and the console
// rig's room-adjust objects 0.5 m back.
class FloorCalibrationController : public engine::Behaviour {
public:
    static inline FloorCalibrationController* s_instance = nullptr;
    static constexpr float ARM_WAIT = 2.0f;
    static constexpr float POSE_OFFSET = 0.1f;
    static constexpr float ROOM_STEP_BACK = 0.5f;

    // Found by name when the calibration is armed.
    engine::Handle<engine::GameObject> RightController, LeftController;
    engine::Handle<engine::VRControllerEvents> rightEvents, leftEvents;
    // Scene values: the room-adjust objects of each rig; only the simulator's
    // and the console rig's are moved here.
    engine::Transform* roomAdjustOculus = nullptr;
    engine::Transform* roomAdjustOVRSetup = nullptr;
    engine::Transform* roomAdjustSteamVRSetup = nullptr;
    engine::Transform* roomAdjustSimulator = nullptr;
    engine::Transform* roomAdjustPSVR = nullptr;

    bool isLeftTriggerDown = false;
    bool isRightTriggerDown = false;
    bool floorCalibrationEnabled = false;
    float aproxFloorDistance = 0.0f;
    engine::RoutineHandle waitContrRoutine;
    engine::WaitForSeconds twoSecondsWait{ARM_WAIT};

    // The measured distance in metres.
    engine::Event<float> FloorCalibrationComplete;

    // Arms the measurement after a 2 s wait; nothing while that wait runs.
    void SetupCallibration();
    // Forgets both controllers and their events and disarms.
    void RemoveCallibration();
    // Announces the stored distance again.
    void AdjustFloor() { OnFloorCalibrationComplete(); }
    void OnFloorCalibrationComplete() { FloorCalibrationComplete.Raise(aproxFloorDistance); }

protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    engine::Routine WaitForControllers();
    void Unsubscribe();
    void DoRightTriggerPressed(engine::VRControllerEvents&, const engine::ControllerInteractionEventArgs&);
    void DoRightTriggerReleased(engine::VRControllerEvents&, const engine::ControllerInteractionEventArgs&);
    void DoLeftTriggerPressed(engine::VRControllerEvents&, const engine::ControllerInteractionEventArgs&);
    void DoLeftTriggerReleased(engine::VRControllerEvents&, const engine::ControllerInteractionEventArgs&);
    void DoRightButtonTwoPressed(engine::VRControllerEvents&, const engine::ControllerInteractionEventArgs&);
};

}  // namespace Util::Controller
