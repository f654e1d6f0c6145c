#pragma once

#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/vr/XRTypes.h"

namespace engine {

class Camera;
class VRControllerEvents;

// The VR rig of a scene: its object is the origin of tracking space, and its
// head and hand objects follow the device poses every frame (local pose =
// tracking pose, so moving the rig root moves the player in the world).
//
// The head may be missing: a rig without a headset camera is allowed, and
// XR::headsetTransform() then says null. While enabled the rig loads its VR
// set-up (named `setupName`, by default the object's name) and unloads it
// when disabled, which toggles the behaviours registered to follow set-ups.
class XRRig : public Behaviour {
public:
    // Conventional object names the game looks for.
    static constexpr const char* kHeadName = "HeadsetFollower";
    static constexpr const char* kLeftName = "LeftController";
    static constexpr const char* kRightName = "RightController";

    Handle<Transform> head;
    Handle<Transform> leftController;
    Handle<Transform> rightController;
    std::string setupName;  // "" uses the object's name
    bool loadSetupOnEnable = true;

    // Builds a rig: a root named `name` with a head child (camera tagged
    // "MainCamera") unless `withHeadset` is false, and two controller
    // children, each with VRControllerEvents, named as above.
    static XRRig* Create(const std::string& name = "Simulator", bool withHeadset = true);

    // Gives both controllers the interaction toolkit: touch, use, grab and a
    // laser pointer (off until its activation button or code turns it on).
    void AddInteraction();

    Transform* controller(HandSide hand) const
    {
        return hand == HandSide::Left ? leftController.get() : rightController.get();
    }
    Camera* headsetCamera() const;
    bool hasHeadset() const { return head.get() != nullptr; }

    // Moves the head and hand objects to the device's current poses.
    void ApplyPoses();

    XRRig() = default;
    XRRig(const XRRig& other);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    std::string m_loadedName;  // the set-up this rig loaded, while it is loaded
};

}  // namespace engine
