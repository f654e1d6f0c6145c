/*
 * Feeds mouse positions and buttons to the input module and checks which pointer and drag
 * callbacks the two canvas buttons receive, and in what order. A test sets the mouse state through
 * Input, then runs a Frame in which the engine handles it, and compares the event lists of the
 * recorders on the buttons.
 */
#include "engine/vr/StandaloneInputModule.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/RectTransform.h"
#include "engine/vr/Input.h"

namespace engine {
namespace {

// Notes each callback as a word in call order, so one comparison covers both what was sent and its
// sequence.
class MouseRecorder : public Behaviour,
                      public IPointerDownHandler,
                      public IPointerUpHandler,
                      public IPointerClickHandler,
                      public IBeginDragHandler,
                      public IDragHandler,
                      public IEndDragHandler {
public:
    std::vector<std::string> events;
    void OnPointerDown(PointerEventData&) override { events.push_back("down"); }
    void OnPointerUp(PointerEventData&) override { events.push_back("up"); }
    void OnPointerClick(PointerEventData&) override { events.push_back("click"); }
    void OnBeginDrag(PointerEventData&) override { events.push_back("begin"); }
    void OnDrag(PointerEventData&) override { events.push_back("drag"); }
    void OnEndDrag(PointerEventData&) override { events.push_back("end"); }
};

// A main camera at the origin and a 4 x 4 canvas 2 m ahead with two 1 m buttons.
class StandaloneInputModuleTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ResetEngine();
        // The mouse state is static and is reset next to the engine; a button left down by one
        // test would otherwise reach the next.
        Input::Reset();
        Log::SetConsoleEnabled(false);
        auto* es = GameObject::Create("EventSystem");
        es->AddComponent<EventSystem>();
        es->AddComponent<StandaloneInputModule>();
        auto* cam = GameObject::Create("Main Camera");
        cam->SetTag("MainCamera");
        camera = cam->AddComponent<Camera>();
        auto* canvasObject = GameObject::Create("Canvas");
        canvasObject->transform()->SetPosition({0, 0, 2});
        RectTransform::Of(canvasObject)->sizeDelta = {4, 4};
        canvasObject->AddComponent<Canvas>()->worldCamera = camera;
        canvasObject->AddComponent<GraphicRaycaster>();
        // With centres at -1 and 1 and a width of 1, the buttons span -1.5 to -0.5 and 0.5 to 1.5
        // and do not overlap.
        a = Button(canvasObject, "A", -1);
        b = Button(canvasObject, "B", 1);
    }
    void TearDown() override
    {
        ResetEngine();
        Input::Reset();
    }

    static MouseRecorder* Button(GameObject* parent, const char* name, float x)
    {
        auto* go = GameObject::CreateChild(parent, name);
        auto* rt = RectTransform::Of(go);
        rt->sizeDelta = {1, 1};
        rt->setAnchoredPosition({x, 0});
        go->AddComponent<Image>();
        return go->AddComponent<MouseRecorder>();
    }

    // Aims at an x on the canvas plane by projecting it to screen pixels. The module reacts to it
    // in the next Frame.
    void MouseAt(float x)
    {
        const Vector3 s = camera->WorldToScreenPoint({x, 0, 2});
        Input::SetMousePosition(s);
    }
    static void Frame() { Runtime::Step(1.0 / 60.0); }

    Camera* camera = nullptr;
    MouseRecorder* a = nullptr;
    MouseRecorder* b = nullptr;
};

TEST_F(StandaloneInputModuleTest, AClickNeedsDownAndUpOnOneObject)
{
    MouseAt(-1);
    Frame();
    Input::PressMouseButton(0);
    Frame();
    Input::ReleaseMouseButton(0);
    Frame();
    EXPECT_EQ(a->events, (std::vector<std::string>{"down", "up", "click"}));

    // Pressed on A, let go on B: A hears up, nobody a click.
    Input::PressMouseButton(0);
    Frame();
    MouseAt(1);
    Input::ReleaseMouseButton(0);
    Frame();
    // The list still holds the first click, so the last entry is what tells: a second click would
    // follow "up" and fail here.
    EXPECT_EQ(a->events.back(), "up");
    EXPECT_TRUE(b->events.empty());
}

TEST_F(StandaloneInputModuleTest, ADragBeginsOnlyPastThePixelThresholdAndEndsAfterTheRelease)
{
    MouseAt(-1);
    Frame();
    Input::PressMouseButton(0);
    Frame();
    MouseAt(-0.999f);  // less than 10 pixels
    Frame();
    EXPECT_EQ(a->events, (std::vector<std::string>{"down"}));
    // This is 0.4 from the press point, far enough to drag, yet still on A, whose edge is at -0.5.
    // Begin and the first drag arrive in the same frame.
    MouseAt(-0.6f);
    Frame();
    EXPECT_EQ(a->events, (std::vector<std::string>{"down", "begin", "drag"}));
    // Still over what it pressed: the release is a click too.
    Input::ReleaseMouseButton(0);
    Frame();
    EXPECT_EQ(a->events, (std::vector<std::string>{"down", "begin", "drag", "up", "click", "end"}));
}

}  // namespace
}  // namespace engine
