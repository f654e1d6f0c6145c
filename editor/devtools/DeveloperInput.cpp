// The desk tools of development: moving the rig by keys, time and controller
// toggles, the controller tests and the game-pad stand-ins, each declared in a
// header of its own.

#include "editor/devtools/ControlMoveDeveloper.h"
#include "editor/devtools/ControllCollision.h"
#include "editor/devtools/ControllRotation.h"
#include "editor/devtools/ControllerTestBase.h"
#include "editor/devtools/GamePad.h"
#include "editor/devtools/TimeController.h"
#include "editor/devtools/ToggleControllerVisuals.h"
#include "editor/devtools/VectorUtil.h"
#include "editor/devtools/ViewPanOffset.h"
#include "editor/devtools/XplorerGuitarInput.h"

#include <cmath>
#include <cstdio>

#include "engine/core/CensusEntry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/vr/Input.h"
#include "engine/vr/XR.h"
#include "notes/Game_Note.h"

namespace orvex {

using engine::Input;
using engine::Vector3;

// ------------------------------------------------------- ControlMoveDeveloper

namespace MoveDeveloper {

// Speed, damping and keys are written afresh here, so values put in these fields earlier do not
// last. With a simulator the body keys follow its movement keys; the camera keeps the arrows.
void ControlMoveDeveloper::Start()
{
    velocity = 1.5f;
    DampTime = 0.1f;
    inputLocal = Keys{};
    if (engine::InputSimulator* sim = simulator.get()) {
        inputLocal.bodyUp = sim->moveForward;
        inputLocal.bodyDown = sim->moveBackward;
        inputLocal.bodyLeft = sim->moveLeft;
        inputLocal.bodyRight = sim->moveRight;
    }
}

void ControlMoveDeveloper::ResetPosition()
{
    // The targets go back along with the objects, or the next FixedUpdate would ease both away
    // again; clearing the speeds ends any glide still under way.
    position = firstPosition;
    positionCam = firstPositionCam;
    transform()->SetPosition(firstPosition);
    if (engine::GameObject* cam = cameraObject.get()) cam->transform()->SetPosition(firstPositionCam);
    m_velocityBody = m_velocityCam = Vector3::zero;
}

void ControlMoveDeveloper::FixedUpdate()
{
    engine::GameObject* cam = cameraObject.get();
    if (!cam) return;
    // Taken before the simulator and activate checks, so ResetPosition has a start to return to
    // even while the keys are switched off.
    if (!positionsTaken) {
        positionsTaken = true;
        position = firstPosition = transform()->position();
        positionCam = firstPositionCam = cam->transform()->position();
    }
    if (!simulator.get() || !activate) return;
    // At 1.5 units a second a frame of 0.02 s shifts a target by 0.03. Opposite keys held together
    // cancel out.
    const float step = velocity * engine::Time::smoothDeltaTime();
    auto move = [step](Vector3& target, engine::KeyCode up, engine::KeyCode down, engine::KeyCode right,
                       engine::KeyCode left) {
        if (Input::GetKey(up)) target += Vector3::up * step;
        if (Input::GetKey(down)) target += Vector3::up * -step;
        if (Input::GetKey(right)) target += Vector3::right * step;
        if (Input::GetKey(left)) target += Vector3::right * -step;
    };
    const float dt = engine::Time::deltaTime();
    // The camera keys carry the body along with the view; the body keys move the body alone.
    move(positionCam, inputLocal.camUp, inputLocal.camDown, inputLocal.camRight, inputLocal.camLeft);
    move(position, inputLocal.camUp, inputLocal.camDown, inputLocal.camRight, inputLocal.camLeft);
    // SmoothDamp starts from where the object is now and updates the speed it is given, so camera
    // and body each need a speed of their own.
    cam->transform()->SetPosition(Vector3::SmoothDamp(cam->transform()->position(), positionCam, m_velocityCam,
                                                      DampTime, engine::Mathf::Infinity, dt));
    move(position, inputLocal.bodyUp, inputLocal.bodyDown, inputLocal.bodyRight, inputLocal.bodyLeft);
    transform()->SetPosition(
        Vector3::SmoothDamp(transform()->position(), position, m_velocityBody, DampTime, engine::Mathf::Infinity, dt));
}

}  // namespace MoveDeveloper

// ----------------------------------------------------------------- TimeController

void TimeController::Update()
{
    // The change builds on the current scale and is made per frame, not per second: at 0.01, fifty
    // frames of S take 1 to 1.5. D is tested last and so wins over A and S.
    float scale = engine::Time::timeScale();
    if (Input::GetKey(engine::KeyCode::A)) scale -= difference;
    if (Input::GetKey(engine::KeyCode::S)) scale += difference;
    if (Input::GetKey(engine::KeyCode::D)) scale = 1.0f;
    // A hundred steps of 0.01 from 1 do not sum to exactly 0 in floats: the
    // last step lands a hair below, and a negative scale means nothing.
    if (scale < 1e-4f) scale = 0.0f;
    engine::Time::SetTimeScale(scale);
}

// --------------------------------------------------------- ToggleControllerVisuals

void ToggleControllerVisuals::Start()
{
    // Start picks pair 3 whatever the field held. If both lists are shorter than four, no pair is
    // switched on until Space wraps the index to 0.
    curIndex = 3;
    ToggleVisuals();
}

void ToggleControllerVisuals::ToggleVisuals()
{
    for (std::size_t i = 0; i < theControllersL.size(); ++i) {
        if (engine::GameObject* l = theControllersL[i].get()) l->SetActive(false);
        if (i < theControllersR.size())
            if (engine::GameObject* r = theControllersR[i].get()) r->SetActive(false);
    }
    const auto index = static_cast<std::size_t>(curIndex);
    // An index outside a list, a negative one included, shows nothing on that side; the lists may
    // differ in length, so each is checked by itself.
    if (curIndex >= 0 && index < theControllersL.size())
        if (engine::GameObject* l = theControllersL[index].get()) l->SetActive(true);
    if (curIndex >= 0 && index < theControllersR.size())
        if (engine::GameObject* r = theControllersR[index].get()) r->SetActive(true);
}

void ToggleControllerVisuals::ChangeIndex(int index)
{
    curIndex = index;
    ToggleVisuals();
}

void ToggleControllerVisuals::Update()
{
    if (!Input::GetKeyDown(engine::KeyCode::Space)) return;
    int next = curIndex + 1;
    // The left list sets the length of the round: with four models, 3 is followed by 0.
    if (next >= static_cast<int>(theControllersL.size())) next = 0;
    ChangeIndex(next);
}

// ------------------------------------------------------------ XplorerGuitarInput

int XplorerGuitarInput::returnState(bool action, int state)
{
    // A button down for three calls and then let go runs 1, 2, 2, 3, 0. A press straight after a
    // release (state 3) starts again at 1.
    if (action) return state == 1 || state == 2 ? 2 : 1;
    return state == 1 || state == 2 ? 3 : 0;
}

// The drawer is registered by pointer, so each enable needs the matching removal in OnDisable.
void XplorerGuitarInput::OnEnable() { engine::ImmediateGui::Register(this); }
void XplorerGuitarInput::OnDisable() { engine::ImmediateGui::Unregister(this); }

void XplorerGuitarInput::Update()
{
    green = Input::GetButton("A");
    red = Input::GetButton("B");
    yellow = Input::GetButton("Y");
    blue = Input::GetButton("X");
    orange = Input::GetButton("Left Shoulder");
    // Each field feeds its last state back in, so this must run once a frame: a second call would
    // turn a fresh 1 into 2 and a 3 into 0 before others had seen them.
    A = returnState(green, A);
    B = returnState(red, B);
    X = returnState(blue, X);
    Y = returnState(yellow, Y);
    leftShoulder = returnState(orange, leftShoulder);
    START = returnState(Input::GetButton("START"), START);
    SELECT = returnState(Input::GetButton("SELECT"), SELECT);
    rightShoulder = returnState(Input::GetButton("Right Shoulder"), rightShoulder);
    // Only the d-pad's end stops count: a resting axis that drifts a little is no press.
    const float lr = Input::GetAxisRaw("DPadLeftRight");
    const float ud = Input::GetAxisRaw("DPadUpDown");
    // One axis value matches at most one end. A jump from a held -1 straight to 1 gives left 3 and
    // right 1 in the same frame.
    DPadLeft = returnState(lr == -1.0f, DPadLeft);
    DPadRight = returnState(lr == 1.0f, DPadRight);
    DPadDown = returnState(ud == -1.0f, DPadDown);
    DPadUp = returnState(ud == 1.0f, DPadUp);
}

std::string XplorerGuitarInput::DebugText() const
{
    auto flag = [](bool b) { return b ? "True" : "False"; };
    return std::string("Guitar Controller Input\n  Green: ") + flag(green) + "\n  Red: " + flag(red) +
           "\n  Yellow: " + flag(yellow) + "\n  Blue: " + flag(blue) + "\n  Orange: " + flag(orange) + "\n";
}

void XplorerGuitarInput::OnGUI()
{
    if (!DebugController) return;
    engine::ImmediateGui::Label(engine::Rect(10, 10, 300, 120), DebugText());
}

// --------------------------------------------------------------- controller tests

namespace Tests {

// Registered from Awake to OnDestroy rather than between enable and disable, so switching the
// component off does not end the registration.
void ControllerTestBase::Awake() { engine::XR::RegisterToggleOnSetupChange(this); }

void ControllerTestBase::OnEnable()
{
    const engine::HandSide hand = isLeftController ? engine::HandSide::Left : engine::HandSide::Right;
    engine::GameObject* controller = engine::XR::controllerObject(hand);
    // With no controller there is nothing to follow or hear; the next enable looks for one again.
    if (!controller) return;
    controllerOrigin = controller;
    transform()->SetParent(controller->transform(), false);
    // Cleared after the parent is set, so the object sits at the controller's origin and turns
    // with it.
    transform()->SetLocalPosition(Vector3::zero);
    transform()->SetLocalRotation(engine::Quaternion::identity);
    if (auto* events = controller->GetComponent<engine::VRControllerEvents>()) {
        // The handler captures this object, so the events and token are kept for OnDisable to take
        // it off again.
        m_events = events;
        m_token = events->TriggerPressed.Add(
            [this](engine::VRControllerEvents&, const engine::ControllerInteractionEventArgs&) { OnTriggerPress(); });
    }
}

void ControllerTestBase::OnDisable()
{
    // m_events is empty if OnEnable found no controller or no events component; then there is
    // nothing to remove.
    if (engine::VRControllerEvents* events = m_events.get()) events->TriggerPressed.Remove(m_token);
    m_events = nullptr;
    m_token = 0;
}

void ControllerTestBase::OnDestroy() { engine::XR::UnregisterToggleOnSetupChange(this); }

float ControllCollision::GetOverlapDistance3D() const
{
    Game_Note* note = gameNote.get();
    if (!note) return 0.0f;
    Vector3 a = transform()->position();
    Vector3 b = note->transform()->position();
    // Depth is dropped so that only the sideways and vertical miss counts: (1, 2, 5) and (4, 6,
    // 90) are 5 apart. Without a note the result is 0.
    a.z = 0;
    b.z = 0;
    return Vector3::Distance(a, b);
}

void ControllCollision::OnTriggerPress() { engine::Log::Info(std::to_string(GetOverlapDistance3D())); }

// Adds or takes whole turns: -90 becomes 270 and 725 becomes 5, while exactly 360 stays 360. The
// angle must be finite.
float ControllRotation::NormalizeAngle(float angle)
{
    while (angle > 360.0f) angle -= 360.0f;
    while (angle < 0.0f) angle += 360.0f;
    return angle;
}

Vector3 ControllRotation::AngleFromQ2(const engine::Quaternion& q)
{
    // For a unit quaternion this is half the sine of the pitch, so it runs from -0.5 to 0.5; n
    // scales the limits below for other lengths.
    const float t = q.x * q.w - q.y * q.z;
    const float n = q.x * q.x + q.y * q.y + q.z * q.z + q.w * q.w;
    constexpr float deg = engine::Mathf::Rad2Deg;
    Vector3 e;
    // Past about 87.4 degrees of pitch, yaw and roll turn about nearly the same axis and cannot be
    // told apart. Pitch is then set to 90, the whole turn goes into yaw and roll is 0.
    if (t > 0.4995f * n) {
        e = {90.0f, 2.0f * std::atan2(q.y, q.x) * deg, 0.0f};
    } else if (t < -0.4995f * n) {
        e = {-90.0f, -2.0f * std::atan2(q.y, q.x) * deg, 0.0f};
    } else {
        // This branch relies on unit length. A pure roll of 90 has w = z = 0.7071, so e.z is
        // atan2(1, 0), which is 90.
        const float a = q.w, b = q.z, c = q.x, d = q.y;
        e.y = std::atan2(2 * a * d + 2 * b * c, 1 - 2 * (c * c + d * d)) * deg;
        // Rounding can push the value a hair past 1, where asin would return NaN; the clamp
        // prevents that.
        e.x = std::asin(engine::Mathf::Clamp(2 * (a * c - d * b), -1.0f, 1.0f)) * deg;
        e.z = std::atan2(2 * a * b + 2 * c * d, 1 - 2 * (b * b + c * c)) * deg;
    }
    // Negative angles come out as their positive equal: a pitch of -90 is returned as 270.
    return {NormalizeAngle(e.x), NormalizeAngle(e.y), NormalizeAngle(e.z)};
}

// An angle as a short number: Euler angles read back from a rotation are off
// in the last digits, which only clutter the line.
static std::string Number(float f)
{
    char text[32];
    // Rounds to thousandths, and %g drops trailing zeros: 12.34567 prints as 12.346 and 20.0 as
    // 20.
    std::snprintf(text, sizeof text, "%g", std::round(f * 1000.0f) / 1000.0f);
    return text;
}

void ControllRotation::OnTriggerPress()
{
    engine::GameObject* controller = controllerOrigin.get();
    engine::Transform* target = targetAngle.get();
    if (!controller || !target) return;
    // Takes the controller's rotation as it is, without the steamOffset and quarter turn that
    // FixedUpdate applies, so the two can log different numbers for one pose.
    const float d = std::fabs(target->eulerAngles().z - AngleFromQ2(controller->transform()->rotation()).z);
    engine::Log::Info(Number(d) + " is less thant 20 = " + (d <= 20.0f ? "True" : "False"));
}

void ControllRotation::FixedUpdate()
{
    engine::GameObject* controller = controllerOrigin.get();
    if (!controller) return;
    // steamOffset is the identity by default and changes nothing until it is set.
    const float r = AngleFromQ2(controller->transform()->rotation() * steamOffset).z;
    engine::Transform* rotator = demoRotator.get();
    // A quarter turn is taken off, so a controller roll of 90 shows as 0 on the rotator.
    if (rotator) rotator->SetEulerAngles({0.0f, 0.0f, r - 90.0f});
    engine::Transform* target = targetAngle.get();
    engine::Renderer* renderer = targetRenderer.get();
    if (!target || !rotator) return;
    // The target is compared with the rotator's angle, quarter turn included, so no test runs
    // without a rotator. A controller roll of 100 puts the rotator at 10, which is 10 from a
    // target at 0.
    const float d = std::fabs(target->eulerAngles().z - rotator->eulerAngles().z);
    // Exactly 20 still counts. The renderer is optional: without it the colour is skipped, but the
    // line is logged on each fixed step in range.
    if (d <= 20.0f) {
        if (renderer) renderer->material()->setColor(successColor);
        engine::Log::Info(Number(d) + " is less thant 20");
    } else if (renderer) {
        renderer->material()->setColor(engine::Color::white);
    }
}

}  // namespace Tests

}  // namespace orvex

// These stand outside the namespaces and so use full names. ControllerTestBase has no entry: its
// OnTriggerPress is pure virtual, so it cannot be created by itself.
ENGINE_COMPONENT(orvex::GamePad);
ENGINE_COMPONENT(orvex::MoveDeveloper::ControlMoveDeveloper);
ENGINE_COMPONENT(orvex::Tests::ControllCollision);
ENGINE_COMPONENT(orvex::Tests::ControllRotation);
ENGINE_COMPONENT(orvex::TimeController);
ENGINE_COMPONENT(orvex::ToggleControllerVisuals);
ENGINE_COMPONENT(orvex::ViewPanOffset);
ENGINE_COMPONENT(orvex::XplorerGuitarInput);
