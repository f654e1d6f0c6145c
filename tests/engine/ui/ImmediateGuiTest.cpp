/*
 * Runs a small panel through whole engine frames and checks what the immediate-mode GUI records
 * and returns. An enabled panel is registered, so its OnGUI runs in each frame and the controls
 * are listed in the order of its calls. SetNextValue addresses a control by its place in that
 * list: 0 label, 1 toolbar, 2 slider, 3 toggle. Reordering the calls in OnGUI would break those
 * indices.
 */
#include <gtest/gtest.h>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/ui/ImmediateGui.h"

using namespace engine;

namespace {

// Draws a label, a toolbar, a slider and a toggle, keeping what they return.
class Panel : public Behaviour, public GuiDrawer {
public:
    // The controls keep no value of their own: OnGUI passes these in and stores what comes back,
    // frame after frame.
    int tab = 0;
    float speed = 2;
    bool spiral = false;
    void OnGUI() override
    {
        ImmediateGui::Label(Rect(1, 2, 50, 20), "Speed.");
        tab = ImmediateGui::Toolbar(Rect(0, 0, 90, 30), tab, {"Red", "Green", "Blue"});
        speed = ImmediateGui::HorizontalSlider(Rect(5, 30, 80, 20), speed, -7, 7);
        spiral = ImmediateGui::Toggle(Rect(5, 60, 40, 20), spiral, "Spiral");
    }

protected:
    // Registering here rather than once at creation is what makes a disabled panel stop drawing.
    void OnEnable() override { ImmediateGui::Register(this); }
    void OnDisable() override { ImmediateGui::Unregister(this); }
};

class ImmediateGuiTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The registered drawers and recorded controls are static state, so the engine is reset
        // before and after each test.
        ResetEngine();
        Log::SetConsoleEnabled(false);
    }
    void TearDown() override { ResetEngine(); }
    static void Frame() { Runtime::Step(1.0 / 60.0); }
};

TEST_F(ImmediateGuiTest, EachFrameRecordsTheControlsDrawnWithTheirRectanglesAndValues)
{
    auto* panel = GameObject::Create("panel")->AddComponent<Panel>();
    Frame();
    const auto& controls = ImmediateGui::controls();
    ASSERT_EQ(controls.size(), 4u);
    EXPECT_EQ(controls[0].kind, GuiControlKind::Label);
    EXPECT_EQ(controls[0].text, "Speed.");
    EXPECT_FLOAT_EQ(controls[0].rect.width, 50);
    EXPECT_EQ(controls[1].texts, (std::vector<std::string>{"Red", "Green", "Blue"}));
    EXPECT_FLOAT_EQ(controls[2].value, 2);
    EXPECT_FLOAT_EQ(controls[2].min, -7);
    // A toggle's state is recorded as a number, 0 for off.
    EXPECT_EQ(ImmediateGui::Find(GuiControlKind::Toggle, "Spiral")->value, 0);

    // A disabled panel draws nothing.
    panel->SetEnabled(false);
    Frame();
    // The list is made anew for each frame; controls from the previous frame do not linger.
    EXPECT_TRUE(ImmediateGui::controls().empty());
}

TEST_F(ImmediateGuiTest, AValueSetForTheNextFrameIsWhatThatControlReturnsWithinItsRange)
{
    auto* panel = GameObject::Create("panel")->AddComponent<Panel>();
    Frame();
    ImmediateGui::SetNextValue(1, 2);   // toolbar: "Blue"
    // The slider runs from -7 to 7, so 50 is cut to 7.
    ImmediateGui::SetNextValue(2, 50);  // slider: kept at its end
    ImmediateGui::SetNextValue(3, 1);   // toggle on
    Frame();
    EXPECT_EQ(panel->tab, 2);
    EXPECT_FLOAT_EQ(panel->speed, 7);
    EXPECT_TRUE(panel->spiral);
    // Only for that frame: the panel keeps its own values afterwards.
    panel->speed = -3;
    Frame();
    EXPECT_FLOAT_EQ(panel->speed, -3);
    // The toolbar has three buttons, 0 to 2. An index outside them is ignored, not clamped,
    // although clamping would give 2 here as well.
    ImmediateGui::SetNextValue(1, 9);  // no such button: the tab stays
    Frame();
    EXPECT_EQ(panel->tab, 2);
}

}  // namespace
