/*
 * Moves a slider handle by hand and by SetValue, and checks its value, its position and its change
 * events. Hand poses go into the simulator device, Frame lets the engine act on them, and the
 * ValueChanged handler appends each reported value to a list that the tests compare.
 */
#include "VrFixture.h"

#include "engine/physics/BoxCollider.h"
#include "engine/vr/Slider3D.h"

using namespace engine;
using namespace vrtest;

namespace {

// A 1 m track along x on a panel at (0, 1, 1), 0..100 in steps of 10, the
// handle in the middle.
class Slider3DTest : public VrTest {
protected:
    void SetUp() override
    {
        VrTest::SetUp();
        rig->AddInteraction();
        GameObject* panel = GameObject::Create("Panel");
        panel->transform()->SetPosition(Vector3(0, 1, 1));
        GameObject* handle = GameObject::Create("Handle");
        handle->transform()->SetParent(panel->transform(), false);
        handle->AddComponent<BoxCollider>()->SetSize(Vector3(0.2f, 0.2f, 0.2f));
        slider = handle->AddComponent<Slider3D>();
        slider->maximumValue = 100.0f;
        slider->stepSize = 10.0f;
        slider->ValueChanged.Add([this](Slider3D&, const Slider3DEventArgs& e) { values.push_back(e.value); });
    }

    Slider3D* slider = nullptr;
    std::vector<float> values;
};

TEST_F(Slider3DTest, HeldHandleFollowsTheHandAlongTheTrackOnly)
{
    EXPECT_FLOAT_EQ(slider->GetValue(), 50.0f);
    // The hand is 0.02 m right of the handle's centre but inside its 0.2 m box, so it can grab
    // with an offset.
    Right().pose.position = Vector3(0.02f, 1, 0.95f);
    Right().Press(ControllerButton::Grip);
    Frame(2);
    ASSERT_TRUE(slider->IsGrabbed());
    EXPECT_TRUE(values.empty());  // grabbing off centre does not jump the handle

    // The grab offset is kept: 0.22 - 0.02 puts the handle at x 0.2, which is 0.7 along a track
    // from -0.5 to 0.5, so 70. Height and depth are ignored.
    Right().pose.position = Vector3(0.22f, 1.3f, 0.8f);
    Frame();
    EXPECT_EQ(slider->transform()->localPosition(), Vector3(0.2f, 0, 0));
    EXPECT_NEAR(slider->GetValue(), 70.0f, 1e-3f);
    Right().pose.position = Vector3(3, 1, 0.95f);
    Frame();
    EXPECT_FLOAT_EQ(slider->GetNormalizedValue(), 1.0f);
    ASSERT_EQ(values.size(), 2u);
    EXPECT_NEAR(values[0], 70.0f, 1e-3f);
    EXPECT_FLOAT_EQ(values[1], 100.0f);

    Right().Release(ControllerButton::Grip);
    Frame();
    Right().pose.position = Vector3(0, 1, 0.95f);
    Frame();
    EXPECT_FLOAT_EQ(slider->GetValue(), 100.0f);  // let go: it stays
}

TEST_F(Slider3DTest, SetValueMovesTheHandleAndStepValuesRound)
{
    // A quarter of the range is x -0.25. SetValue does not round to the step of 10, but it does
    // clamp, so 400 below arrives as 100.
    slider->SetValue(25.0f);
    EXPECT_EQ(slider->transform()->localPosition(), Vector3(-0.25f, 0, 0));
    slider->SetValue(25.0f);  // no change, no event
    slider->SetValue(400.0f);
    EXPECT_EQ(values, (std::vector<float>{25.0f, 100.0f}));

    const std::pair<float, float> steps[] = {{24, 20}, {26, 30}, {-5, 0}, {104, 100}, {100, 100}};
    for (const auto& [value, stepped] : steps) EXPECT_FLOAT_EQ(slider->GetStepValue(value), stepped) << value;
}

}  // namespace
