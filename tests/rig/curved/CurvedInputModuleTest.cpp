/*
 * Steps the engine frame by frame and checks which pointer events reach the canvas panels, the
 * controllers' own objects and the selected object. The main fixture builds an event system, a
 * canvas and two recording panels; a test then picks an input method, aims a controller or a
 * camera, sets a trigger or mouse button and runs a frame, which is when the module reads that
 * input. Results come from the recorders and the module's record for a controller. Two tests
 * outside the fixture build bare scenes. Engine state is global, so it is reset around the tests.
 */
#include "rig/curved/InputModule.h"

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/vr/Input.h"
#include "engine/vr/XR.h"
#include "engine/vr/XRDevice.h"
#include "rig/curved/ArcwellGUI.h"
#include "rig/curved/ControllerBase.h"

#include <gtest/gtest.h>

namespace orvex::ArcwellGUI {
namespace {

using engine::GameObject;
using engine::Vector3;

// Writes down every pointer event its object gets, as "<event>@<frame>".
class Recorder : public engine::Behaviour,
                 public engine::IPointerEnterHandler,
                 public engine::IPointerExitHandler,
                 public engine::IPointerDownHandler,
                 public engine::IPointerUpHandler,
                 public engine::IPointerClickHandler,
                 public engine::IBeginDragHandler,
                 public engine::IDragHandler,
                 public engine::IEndDragHandler,
                 public engine::IUpdateSelectedHandler {
public:
    // Kept in order of arrival; several entries may carry the same frame number.
    std::vector<std::string> events;
    // The frame of the first such event, -1 when there was none.
    int FirstFrame(const std::string& name) const
    {
        // The "@" belongs to the match: without it "up" would also find "update@12". For "down@12"
        // the text after the name and the "@" is "12", which becomes the frame number.
        for (const auto& e : events)
            if (e.rfind(name + "@", 0) == 0) return std::stoi(e.substr(name.size() + 1));
        return -1;
    }
    int Count(const std::string& name) const
    {
        int n = 0;
        for (const auto& e : events)
            if (e.rfind(name + "@", 0) == 0) ++n;
        return n;
    }
    void OnPointerEnter(engine::PointerEventData&) override { Note("enter"); }
    void OnPointerExit(engine::PointerEventData&) override { Note("exit"); }
    void OnPointerDown(engine::PointerEventData&) override { Note("down"); }
    void OnPointerUp(engine::PointerEventData&) override { Note("up"); }
    void OnPointerClick(engine::PointerEventData&) override { Note("click"); }
    void OnBeginDrag(engine::PointerEventData&) override { Note("begin"); }
    void OnDrag(engine::PointerEventData&) override { Note("drag"); }
    void OnEndDrag(engine::PointerEventData&) override { Note("end"); }
    void OnUpdateSelected(engine::BaseEventData&) override { Note("update"); }

private:
    void Note(const char* what)
    {
        // The frame is read when the event arrives, so a test can tell events of one frame from
        // those of the next.
        events.push_back(std::string(what) + "@" + std::to_string(engine::Time::frameCount()));
    }
};

// An event system with the curved module, an 800 x 400 canvas at the
// origin (a hundredth of a metre a unit) bent 60 degrees, and a left and a
// right panel that record their events.
class CurvedInputModuleTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The reset also clears the module instance, so the module added below is the sole one. XR
        // keeps its own state, such as a held trigger, and needs its own reset.
        engine::ResetEngine();
        engine::XR::Reset();
        engine::Log::SetConsoleEnabled(false);
        auto* esObject = GameObject::Create("EventSystem");
        es = esObject->AddComponent<engine::EventSystem>();
        esObject->AddComponent<InputModule>();
        canvasObject = GameObject::Create("Canvas");
        canvasObject->SetLayer(InputModule::UI_LAYER);
        // At this scale the canvas is 8 m by 4 m and the panels at -200 and 200 have their centres
        // at x = -2 and x = 2, the points the tests aim at.
        canvasObject->transform()->SetLocalScale({0.01f, 0.01f, 0.01f});
        engine::RectTransform::Of(canvasObject)->sizeDelta = {800, 400};
        canvasObject->AddComponent<engine::Canvas>();
        left = Panel("Left", -200);
        right = Panel("Right", 200);
    }
    void TearDown() override
    {
        engine::ResetEngine();
        engine::XR::Reset();
    }

    Recorder* Panel(const char* name, float x)
    {
        auto* go = GameObject::CreateChild(canvasObject, name);
        auto* rt = engine::RectTransform::Of(go);
        // 390 units around -200 run from -395 to -5, and around 200 from 5 to 395. The panels
        // never overlap, so a pointer is over one of them at most.
        rt->sizeDelta = {390, 390};
        rt->setAnchoredPosition({x, 0});
        // The image is what a pointer can hit; the recorder beside it only listens.
        go->AddComponent<engine::Image>();
        return go->AddComponent<Recorder>();
    }

    // Call it before the first Frame(): the settings are plain field writes, and the canvas should
    // start with them in place.
    ArcwellGUI* Curve(InputMethod input)
    {
        auto* gui = canvasObject->AddComponent<ArcwellGUI>();
        gui->inputMethod = input;
        gui->qualityLevel = 4;
        gui->uiAngle = 60;
        return gui;
    }

    TriggerController* Controller(const char* name, engine::HandSide hand, const Vector3& aim)
    {
        auto* go = GameObject::Create(name);
        // Stands 5 m in front of the canvas. The aim is a point of the flat plane; the bend shifts
        // where the ray meets the surface by a little, well inside a panel 390 units wide.
        go->transform()->SetPosition({0, 0, -5});
        go->transform()->LookAt(aim);
        auto* c = go->AddComponent<TriggerController>();
        c->hand = hand;
        // Lets a test see the events that are sent to the controller's object as well as to the
        // control.
        go->AddComponent<Recorder>();
        return c;
    }

    // Changes the device state only; the module notices at the next Frame(). The trigger belongs
    // to the hand, so two controllers with the same hand are pressed together.
    static void Trigger(engine::HandSide hand, bool held)
    {
        engine::XR::device().input(hand).trigger = held ? 1.0f : 0.0f;
    }
    // The fixed step of 1/72 s makes dwell times countable in frames.
    static void Frame() { engine::Runtime::Step(1.0 / 72.0); }
    // Gives the stamp an event of the current frame carries, so compare it before the next
    // Frame().
    static std::string At(const char* what)
    {
        return std::string(what) + "@" + std::to_string(engine::Time::frameCount());
    }

    engine::EventSystem* es = nullptr;
    GameObject* canvasObject = nullptr;
    Recorder* left = nullptr;
    Recorder* right = nullptr;
};

TEST_F(CurvedInputModuleTest, TheStartMakesADisabledNarrowInterfaceCameraForEveryCanvas)
{
    auto* hidden = GameObject::Create("Hidden canvas");
    hidden->AddComponent<engine::Canvas>();
    // Inactive before the start, so a search through active canvases alone would leave it without
    // the camera.
    hidden->SetActive(false);
    Curve(InputMethod::Oculus);
    Frame();
    InputModule* module = InputModule::instance();
    ASSERT_NE(module, nullptr);
    engine::Camera* camera = module->UICamera.get();
    ASSERT_NE(camera, nullptr);
    EXPECT_EQ(camera->gameObject()->name(), "UI Camera");
    EXPECT_TRUE(camera->gameObject()->CompareTag("arcwellUICamera"));
    EXPECT_FALSE(camera->enabled());
    EXPECT_EQ(camera->fieldOfView, 5.0f);
    EXPECT_EQ(camera->nearClipPlane, 0.01f);
    EXPECT_EQ(camera->clearFlags, engine::CameraClearFlags::Nothing);
    EXPECT_NE(module->raycaster.get(), nullptr);
    EXPECT_EQ(canvasObject->GetComponent<engine::Canvas>()->worldCamera, camera);
    EXPECT_EQ(hidden->GetComponent<engine::Canvas>()->worldCamera, camera);
}

TEST_F(CurvedInputModuleTest, ASecondModuleWarnsAndTakesItsObjectAway)
{
    // The capture has to be open before the second module is added. No frame runs in this test:
    // the warning and the removal both happen while the component is being added.
    engine::LogCapture log;
    InputModule* first = InputModule::instance();
    auto* extra = GameObject::Create("Extra");
    extra->AddComponent<InputModule>();
    EXPECT_TRUE(log.Contains(engine::LogType::Warning, "Trying to instantiate multiple InputModule."));
    EXPECT_TRUE(extra->isDestroyed());
    EXPECT_EQ(InputModule::instance(), first);
}

TEST_F(CurvedInputModuleTest, APressSendsDownClickAndDragAtOnceAndAReleaseOverNothingStillEndsIt)
{
    Curve(InputMethod::Vive);
    TriggerController* hand = Controller("Right", engine::HandSide::Right, {-2, 0, 0});
    auto* own = hand->gameObject()->GetComponent<Recorder>();
    // Two frames but one enter: resting on the same panel does not send it again.
    Frame();
    Frame();
    EXPECT_EQ(left->Count("enter"), 1);
    EXPECT_EQ(InputModule::instance()->DataOf(hand)->currentPoint.get(), left->gameObject());

    // The trigger is down before the frame, and that single frame must bring all four events. The
    // count shows that each came once, the stamp that it came now.
    Trigger(engine::HandSide::Right, true);
    Frame();
    for (const char* e : {"down", "click", "begin", "drag"}) {
        EXPECT_EQ(left->Count(e), 1) << e;
        EXPECT_EQ(own->Count(e), 1) << e << " to the controller's own object";
        EXPECT_NE(std::find(left->events.begin(), left->events.end(), At(e)), left->events.end()) << e;
    }
    Frame();
    EXPECT_EQ(left->Count("drag"), 2);  // every frame while held

    // Point away from the canvas, then let go: nothing is under the pointer.
    hand->transform()->LookAt({0, 0, -10});
    Frame();
    // Leaving the panel clears the hovered object and sends the exit at once, while the trigger is
    // still held.
    EXPECT_EQ(InputModule::instance()->DataOf(hand)->currentPoint.get(), nullptr);
    EXPECT_EQ(left->Count("exit"), 1);
    // The end and the up must still go to the left panel although nothing is under the pointer, so
    // the record has to remember what was pressed and dragged.
    Trigger(engine::HandSide::Right, false);
    Frame();
    EXPECT_EQ(left->Count("end"), 1);
    EXPECT_EQ(left->Count("up"), 1);
    EXPECT_EQ(left->Count("click"), 1);  // no second click at the release
    EXPECT_EQ(InputModule::instance()->DataOf(hand)->currentDragging.get(), nullptr);

    // A press over nothing presses nothing.
    Trigger(engine::HandSide::Right, true);
    Frame();
    // Both counts still stand at 1 from the first press: with no control under the pointer the
    // controller's own object hears nothing either.
    EXPECT_EQ(left->Count("down"), 1);
    EXPECT_EQ(own->Count("down"), 1);
}

TEST_F(CurvedInputModuleTest, TwoControllersKeepTheirOwnRecordsAndTheSelectionHearsFromEach)
{
    Curve(InputMethod::Vive);
    TriggerController* l = Controller("Left hand", engine::HandSide::Left, {-2, 0, 0});
    TriggerController* r = Controller("Right hand", engine::HandSide::Right, {2, 0, 0});
    auto* selected = GameObject::Create("Selected")->AddComponent<Recorder>();
    Frame();
    // Selected after the first frame, so the count below covers one frame: one update from each of
    // the two controllers makes 2.
    es->SetSelectedGameObject(selected->gameObject());
    Frame();
    InputModule* module = InputModule::instance();
    ASSERT_EQ(module->controllerCount(), 2);
    EXPECT_EQ(module->DataOf(l)->currentPoint.get(), left->gameObject());
    EXPECT_EQ(module->DataOf(r)->currentPoint.get(), right->gameObject());
    // With a shared event object, one hand's hover and press would overwrite the other's.
    EXPECT_NE(module->DataOf(l)->pointerEvent, module->DataOf(r)->pointerEvent);
    // The camera went to each in turn and was left at the last one.
    EXPECT_EQ(module->UICamera->transform()->rotation(), r->transform()->rotation());
    EXPECT_EQ(selected->Count("update"), 2);

    // The right hand's press leaves the left hand's hover alone.
    Trigger(engine::HandSide::Right, true);
    Frame();
    EXPECT_EQ(right->Count("down"), 1);
    EXPECT_EQ(left->Count("down"), 0);
    EXPECT_EQ(module->DataOf(l)->currentPressed.get(), nullptr);

    // Destroyed at once, and the count drops without another frame, so the module keeps no record
    // of a controller that is gone.
    engine::Object::DestroyImmediate(l->gameObject());
    EXPECT_EQ(module->controllerCount(), 1);
}

TEST_F(CurvedInputModuleTest, AGazeOfJustOverTheDwellPressesOnceAndReleasesTheNextFrame)
{
    auto* head = GameObject::Create("Head");
    // The tag marks this camera as the head; the gaze control is expected to become its child, so
    // it turns with it.
    head->SetTag("MainCamera");
    head->transform()->SetPosition({0, 0, -5});
    head->transform()->LookAt({-2, 0, 0});
    head->AddComponent<engine::Camera>();
    left->gameObject()->AddComponent<engine::Button>();
    Curve(InputMethod::Gaze);
    Frame();
    InputModule* module = InputModule::instance();
    ASSERT_NE(module->gazeControl.get(), nullptr);
    EXPECT_EQ(module->gazeControl->transform()->parent(), head->transform());
    ASSERT_NE(module->gazeCircle.get(), nullptr);

    // The bound of 80 lies above the expected 72 frames, so a press that never comes ends in a
    // failed check and not in an endless loop.
    for (int i = 0; i < 80 && left->Count("down") == 0; ++i) Frame();
    // The first frame on the control starts the dwell; 72 frames of 1/72 s pass 0.99 s.
    ASSERT_GE(left->FirstFrame("enter"), 0);
    // 71 frames last 0.986 s and fall short of 0.99 s; the 72nd brings 1.0 s.
    EXPECT_EQ(left->FirstFrame("down") - left->FirstFrame("enter"), 72);
    // Down to the pressed control and again to what is looked at, the second recipient: the same object.
    EXPECT_EQ(left->Count("down"), 2);
    EXPECT_EQ(left->Count("up"), 0);
    // The circle shows the dwell and is already empty again in the frame of the press.
    EXPECT_EQ(module->gazeCircle->fillAmount(), 0.0f);
    Frame();
    EXPECT_EQ(left->Count("up"), 2);
    // With the release frame this makes 71 frames since the press, one too few for another. The
    // three frames after it bring 74, enough whether the new dwell counts from the press or from
    // the release.
    for (int i = 0; i < 70; ++i) Frame();
    EXPECT_EQ(left->Count("down"), 2);
    for (int i = 0; i < 3; ++i) Frame();
    EXPECT_EQ(left->Count("down"), 4);  // a new full dwell, a new press
}

TEST_F(CurvedInputModuleTest, WithTheMouseTheModuleIsTheStandardOne)
{
    auto* main = GameObject::Create("Main");
    main->SetTag("MainCamera");
    main->transform()->SetPosition({0, 0, -5});
    auto* camera = main->AddComponent<engine::Camera>();
    Curve(InputMethod::Mouse);
    Frame();
    // No pointer camera is made for the mouse, unlike for the other input methods.
    EXPECT_EQ(InputModule::instance()->UICamera.get(), nullptr);
    canvasObject->GetComponent<ArcwellGUI>()->uiAngle = 0;  // flat: the mouse meets the plane
    const Vector3 s = camera->WorldToScreenPoint({-2, 0, 0});
    // The target is the centre of the left panel, turned into screen pixels for the mouse. Move,
    // press and release each get a frame of their own, so the module sees them as separate
    // changes.
    engine::Input::SetMousePosition(s);
    Frame();
    engine::Input::PressMouseButton(0);
    Frame();
    engine::Input::ReleaseMouseButton(0);
    Frame();
    // One event of each kind: the mouse has no second recipient as the head pointers have.
    EXPECT_EQ(left->Count("down"), 1);
    EXPECT_EQ(left->Count("up"), 1);
    EXPECT_EQ(left->Count("click"), 1);
}

// Takes the laser that clicks it away, as a button that closes its menu would.
class DestroyOnClick : public engine::Behaviour, public engine::IPointerClickHandler {
public:
    // Not owned. Set it to the object that should vanish during the click.
    GameObject* victim = nullptr;
    void OnPointerClick(engine::PointerEventData&) override
    {
        // The removal is immediate, so the controller disappears while the module is still in the
        // middle of handling it.
        if (victim) engine::Object::DestroyImmediate(victim);
        // Cleared so that a later click does not destroy the same object twice.
        victim = nullptr;
    }
};

TEST_F(CurvedInputModuleTest, AClickThatTakesItsOwnControllerAwayEndsThatControllersPass)
{
    Curve(InputMethod::Vive);
    // Both controllers use the right hand, so one trigger presses both in the same frame: the
    // first over the left panel, the second over the right.
    TriggerController* first = Controller("First", engine::HandSide::Right, {-2, 0, 0});
    TriggerController* second = Controller("Second", engine::HandSide::Right, {2, 0, 0});
    left->gameObject()->AddComponent<DestroyOnClick>()->victim = first->gameObject();
    Frame();
    Trigger(engine::HandSide::Right, true);
    Frame();
    InputModule* module = InputModule::instance();
    EXPECT_EQ(module->controllerCount(), 1);
    // A press normally sends its first drag in the same frame, so a count of 0 shows that the pass
    // stopped after the click.
    EXPECT_EQ(left->Count("drag"), 0);   // its pass ended with the press
    EXPECT_EQ(right->Count("down"), 1);  // the other controller's pass went on
    EXPECT_NE(module->DataOf(second), nullptr);
}

TEST_F(CurvedInputModuleTest, TheHeadMousePressesWithTheMouseButtonWhereTheHeadLooks)
{
    auto* head = GameObject::Create("Head");
    head->SetTag("MainCamera");
    head->transform()->SetPosition({0, 0, -5});
    head->transform()->LookAt({2, 0, 0});
    head->AddComponent<engine::Camera>();
    Curve(InputMethod::VR_Mouse);
    Frame();
    InputModule* module = InputModule::instance();
    ASSERT_NE(module->vrMouseControl.get(), nullptr);
    EXPECT_EQ(module->vrMouseControl->transform()->parent(), head->transform());
    Frame();
    // Enter comes once, while the presses below reach the panel twice.
    EXPECT_EQ(right->Count("enter"), 1);
    engine::Input::PressMouseButton(0);
    Frame();
    // To the control and again to what the head looks at, the same object here.
    EXPECT_EQ(right->Count("down"), 2);
    // The clicks come with the press, before the button is let go.
    EXPECT_EQ(right->Count("click"), 2);
    Frame();
    EXPECT_EQ(right->Count("drag"), 0);  // the head pointers send no drags
    engine::Input::ReleaseMouseButton(0);
    Frame();
    EXPECT_EQ(right->Count("up"), 2);
    // The end is sent at the release even though no drag went before it.
    EXPECT_EQ(right->Count("end"), 2);
}

TEST(CurvedCanvasStartTest, TheCanvasPutsTheCurvedModuleInPlaceOfTheStandardOne)
{
    engine::ResetEngine();
    engine::Log::SetConsoleEnabled(false);
    auto* esObject = GameObject::Create("EventSystem");
    esObject->AddComponent<engine::EventSystem>();
    esObject->AddComponent<engine::StandaloneInputModule>();
    auto* canvasObject = GameObject::Create("Canvas");
    canvasObject->AddComponent<engine::Canvas>();
    canvasObject->AddComponent<ArcwellGUI>();
    engine::Runtime::Step(1.0 / 72.0);
    // The curved module is itself a standalone module, so this search finds both kinds. A size of
    // 1 means the old one is gone, and the cast below tells which one is left.
    const auto modules = esObject->GetComponents<engine::StandaloneInputModule>();
    ASSERT_EQ(modules.size(), 1u);
    EXPECT_NE(dynamic_cast<InputModule*>(modules[0]), nullptr);
    EXPECT_EQ(InputModule::instance(), modules[0]);
    engine::ResetEngine();
    // The reset must clear the instance, or the next test would find a module that no longer
    // exists.
    EXPECT_EQ(InputModule::instance(), nullptr);
}

TEST(ControllerLaserTest, TheBeamRunsToTheLimitOrAHundredAndTheDotShowsOnlyOnAHit)
{
    engine::ResetEngine();
    engine::XR::Reset();
    auto* go = GameObject::Create("Hand");
    // There is no event system here, so the laser has to provide for the module itself.
    auto* laser = go->AddComponent<OVRController>();
    engine::Runtime::Step(1.0 / 72.0);
    ASSERT_NE(InputModule::instance(), nullptr);  // made on a bare object when the scene had none
    EXPECT_EQ(InputModule::instance()->controllerCount(), 1);
    // The beam is stretched along z around its middle: a length of 100 centred at 50 reaches from
    // the hand at 0 to 100.
    EXPECT_EQ(laser->pointer->transform()->localScale().z, 100.0f);
    EXPECT_EQ(laser->pointer->transform()->localPosition().z, 50.0f);
    EXPECT_FALSE(laser->hitPoint->activeSelf());
    // -1 stands for no limit.
    EXPECT_EQ(laser->distanceLimit(), -1.0f);

    // Limits are gathered between frames and take effect at the next step: from 4, 6 and -3 the
    // beam gets 4, and the dot sits at its end.
    laser->LimitLaserDistance(4.0f);
    laser->LimitLaserDistance(6.0f);   // the smaller one holds
    laser->LimitLaserDistance(-3.0f);  // ignored
    EXPECT_EQ(laser->distanceLimit(), 4.0f);
    engine::Runtime::Step(1.0 / 72.0);
    EXPECT_EQ(laser->pointer->transform()->localScale().z, 4.0f);
    EXPECT_TRUE(laser->hitPoint->activeSelf());
    EXPECT_EQ(laser->hitPoint->transform()->localPosition().z, 4.0f);

    laser->laserOn = false;
    engine::Runtime::Step(1.0 / 72.0);
    EXPECT_FALSE(laser->pointer->activeSelf());
    EXPECT_FALSE(laser->ButtonDown());
    engine::ResetEngine();
    engine::XR::Reset();
}

}  // namespace
}  // namespace orvex::ArcwellGUI
