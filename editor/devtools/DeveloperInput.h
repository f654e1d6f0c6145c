#pragma once

#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Handle.h"
#include "engine/math/Color.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector4.h"
#include "engine/render/Rect.h"
#include "engine/ui/ImmediateGui.h"
#include "engine/vr/InputSimulator.h"
#include "engine/vr/KeyCode.h"
#include "engine/vr/VRControllerEvents.h"

namespace engine {
class Renderer;
}

namespace orvex {

class Game_Note;

namespace MoveDeveloper {

// Moves the rig and its camera by keys while developing at a desk.
class ControlMoveDeveloper : public engine::Behaviour {
public:
    struct Keys {
        engine::KeyCode camUp = engine::KeyCode::UpArrow;
        engine::KeyCode camDown = engine::KeyCode::DownArrow;
        engine::KeyCode camRight = engine::KeyCode::RightArrow;
        engine::KeyCode camLeft = engine::KeyCode::LeftArrow;
        engine::KeyCode bodyUp = engine::KeyCode::W;
        engine::KeyCode bodyDown = engine::KeyCode::S;
        engine::KeyCode bodyLeft = engine::KeyCode::A;
        engine::KeyCode bodyRight = engine::KeyCode::D;
    };

    engine::Handle<engine::InputSimulator> simulator;
    engine::Handle<engine::GameObject> cameraObject;
    float velocity = 1.5f;
    float DampTime = 0.1f;
    bool activate = true;
    Keys inputLocal;

    engine::Vector3 position, positionCam, firstPosition, firstPositionCam;
    bool positionsTaken = false;

    void ResetPosition();

protected:
    void Start() override;
    void FixedUpdate() override;

private:
    engine::Vector3 m_velocityBody, m_velocityCam;
};

}  // namespace MoveDeveloper

// A held A slows time down, S speeds it up, D puts it back to 1.
class TimeController : public engine::Behaviour {
public:
    float difference = 0.01f;

protected:
    void Update() override;
};

// Steps through pairs of controller models with Space.
class ToggleControllerVisuals : public engine::Behaviour {
public:
    std::vector<engine::Handle<engine::GameObject>> theControllersL;
    std::vector<engine::Handle<engine::GameObject>> theControllersR;
    int curIndex = 3;

    void ToggleVisuals();
    void ChangeIndex(int index);

protected:
    void Start() override;
    void Update() override;
};

// A guitar-shaped game controller read as button states.
class XplorerGuitarInput : public engine::Behaviour, public engine::GuiDrawer {
public:
    // 0 idle, 1 pressed (first frame down), 2 held, 3 released (first frame up).
    static int returnState(bool action, int state);

    bool green = false, red = false, yellow = false, blue = false, orange = false;
    int A = 0, B = 0, X = 0, Y = 0, START = 0, SELECT = 0, rightShoulder = 0, leftShoulder = 0;
    int DPadLeft = 0, DPadRight = 0, DPadUp = 0, DPadDown = 0;
    bool DebugController = false;

    // The debug label's text.
    std::string DebugText() const;
    void OnGUI() override;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
};

namespace Tests {

// Shared by the two controller tests: follows the loaded VR set-up and hears
// one controller's trigger.
class ControllerTestBase : public engine::Behaviour {
public:
    bool isLeftController = false;
    engine::Handle<engine::GameObject> controllerOrigin;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    virtual void OnTriggerPress() = 0;

private:
    engine::Handle<engine::VRControllerEvents> m_events;
    engine::Event<engine::VRControllerEvents&, const engine::ControllerInteractionEventArgs&>::Token m_token = 0;
};

// Logs how far the controller is from a note in the x-y plane.
class ControllCollision : public ControllerTestBase {
public:
    engine::Handle<Game_Note> gameNote;
    float GetOverlapDistance3D() const;

protected:
    void OnTriggerPress() override;
};

// Tests a controller's roll against a target angle.
class ControllRotation : public ControllerTestBase {
public:
    engine::Handle<engine::Transform> targetAngle;
    engine::Handle<engine::Transform> demoRotator;
    engine::Handle<engine::Renderer> targetRenderer;
    engine::Quaternion steamOffset = engine::Quaternion::identity;
    engine::Color successColor = engine::Color::green;

    // Euler angles in degrees (pitch, yaw, roll), each within 0..360.
    static engine::Vector3 AngleFromQ2(const engine::Quaternion& rotation);
    static float NormalizeAngle(float angle);

protected:
    void FixedUpdate() override;
    void OnTriggerPress() override;
};

}  // namespace Tests

class GamePad : public engine::Behaviour {
public:
    int playerId = -1;
};

class ViewPanOffset : public engine::Behaviour {
public:
    engine::Handle<engine::Component> refConstraint;
};

struct VectorUtil {
    static engine::Vector4 ToVector(const engine::Rect& rect) { return {rect.x, rect.y, rect.width, rect.height}; }
};

}  // namespace orvex
