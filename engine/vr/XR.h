#pragma once

#include <string>

#include "engine/core/Event.h"
#include "engine/vr/SimulatedPlayer.h"
#include "engine/vr/XRDevice.h"

namespace engine {

class Behaviour;
class Camera;
class GameObject;
class Transform;
class XRRig;

// The VR runtime and the interaction toolkit's set-up manager, as the game
// reaches them: one headset, two controllers, the rig in the scene that shows
// them, and the set-up (a rig of a platform) that is loaded.
//
// Each frame, in the runtime's Input phase: the simulated player (if any)
// writes the device input, the device commits it (edges, velocities), the
// registered rigs move their head and hand objects to the new poses, then
// PosesUpdated is raised and the controller events of every enabled
// VRControllerEvents component fire. Game code in Update therefore sees this
// frame's input. The service installs its hooks on first use.
class XR {
public:
    static XRDevice& device();
    static SimulatedPlayer& simulatedPlayer();

    static HeadsetInfo& headset() { return device().info; }
    static const HeadState& head() { return device().head(); }
    static const ControllerState& controller(HandSide hand) { return device().controller(hand); }
    static bool IsButtonPressed(HandSide hand, ControllerButton button) { return controller(hand).IsPressed(button); }
    // The headset's velocity in world space (through the rig, if any).
    static Vector3 headsetVelocity();

    // The headset model's name, "" without a headset.
    static std::string modelName();
    static HeadsetType headsetType() { return headset().type; }

    // Throws std::invalid_argument for a rate the headset does not offer.
    static void SetRefreshRate(float hz) { device().SetRefreshRate(hz); }

    // Recentres tracking space on the head (see XRDevice::Recenter), then
    // raises Recentered.
    static void Recenter();
    static int recenterCount() { return device().recenterCount(); }

    static void TriggerHapticPulse(HandSide hand, float strength, float duration, float interval)
    {
        device().TriggerHapticPulse(hand, strength, duration, interval);
    }
    static void SetControllerVibration(float frequency, float amplitude, ControllerMask mask)
    {
        device().SetControllerVibration(frequency, amplitude, mask);
    }

    // Input focus (a system overlay took the controllers), VR focus (another
    // app is in front) and the proximity sensor (headset on the head). Each
    // setter raises its event only on a change; input focus also reaches every
    // behaviour's OnApplicationFocus.
    static bool hasInputFocus();
    static void SetInputFocus(bool hasFocus);
    static bool hasVRFocus();
    static void SetVRFocus(bool hasFocus);
    static bool isUserPresent();
    static void SetUserPresent(bool present);

    static Event<>& Recentered();
    static Event<>& InputFocusLost();
    static Event<>& InputFocusAcquired();
    static Event<>& VRFocusLost();
    static Event<>& VRFocusAcquired();
    static Event<>& HMDMounted();
    static Event<>& HMDUnmounted();
    // After the rigs took this frame's poses, before the controller events.
    static Event<>& PosesUpdated();

    // The loaded VR set-up. Loading one enables every behaviour registered to
    // follow the set-up; unloading disables them. LoadedSetupChanged is raised
    // after either.
    static void LoadSetup(const std::string& name);
    static void UnloadSetup();
    static bool isSetupLoaded();
    static const std::string& loadedSetup();
    static Event<>& LoadedSetupChanged();
    // Registers a behaviour to be enabled while a set-up is loaded and disabled
    // while none is; it takes the current state at once. Destroyed behaviours
    // drop out by themselves.
    static void RegisterToggleOnSetupChange(Behaviour* behaviour);
    static void UnregisterToggleOnSetupChange(Behaviour* behaviour);

    // The rig that shows the loaded set-up: the first enabled one.
    static XRRig* rig();
    // Its headset camera object's transform, or null (no rig, or a rig
    // without a head).
    static Transform* headsetTransform();
    static Camera* headsetCamera();
    static GameObject* controllerObject(HandSide hand);

    // The frame's input step. The runtime calls it through the Input hook;
    // exposed so a tool can drive the device without the frame loop.
    static void ProcessInput();

    // Back to a fresh device, no set-up, no registrations, focus on.
    static void Reset();

private:
    friend class XRRig;
    static void AddRig(XRRig* rig);
    static void RemoveRig(XRRig* rig);
};

}  // namespace engine
