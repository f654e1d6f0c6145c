/*
 * Checks which controller tooltips are shown, how their object names map to elements, and where a
 * tip's line runs. The fixture hangs named tips under the right controller and sets text for two
 * of them; the tests run a frame, or call the toggle and reset methods directly, and then query
 * the tips.
 */
#include "VrFixture.h"

#include "engine/vr/ControllerTooltips.h"
#include "engine/vr/ObjectTooltip.h"

using namespace engine;
using namespace vrtest;

namespace {

using Tips = ControllerTooltips::TooltipButtons;

class TooltipsTest : public VrTest {
protected:
    void SetUp() override
    {
        VrTest::SetUp();
        GameObject* owner = rig->controller(HandSide::Right)->gameObject();
        tips = owner->AddComponent<ControllerTooltips>();
        // Tips are looked up by child name. There is no touchpad child, so that lookup gives null,
        // and "Label" stands for a child that is no element.
        for (const char* name : {"TriggerTooltip", "GripTooltip", "ButtonOneTooltip", "Label"}) {
            GameObject* child = GameObject::Create(name);
            child->transform()->SetParent(owner->transform(), false);
            child->AddComponent<ObjectTooltip>();
        }
        // Grip is left without text: its tip exists but must stay hidden.
        tips->triggerText = "Play";
        tips->buttonOneText = "Menu";
    }
    ControllerTooltips* tips = nullptr;
};

TEST_F(TooltipsTest, TipsTakeTheirTextAndTipsWithoutTextStayHidden)
{
    Frame();
    EXPECT_TRUE(tips->IsShown(Tips::TriggerTooltip));
    EXPECT_EQ(tips->GetTooltip(Tips::TriggerTooltip)->displayText, "Play");
    EXPECT_FALSE(tips->IsShown(Tips::GripTooltip));
    EXPECT_TRUE(tips->IsShown(Tips::ButtonOneTooltip));
    EXPECT_EQ(tips->GetTooltip(Tips::TouchpadTooltip), nullptr);

    tips->ToggleTips(false);
    EXPECT_FALSE(tips->IsShown(Tips::TriggerTooltip) || tips->IsShown(Tips::ButtonOneTooltip));
    tips->ToggleTips(true, Tips::ButtonOneTooltip);
    // Switching on a tip that has no text must not show it, unlike the button one tip above.
    tips->ToggleTips(true, Tips::GripTooltip);
    EXPECT_TRUE(tips->IsShown(Tips::ButtonOneTooltip));
    EXPECT_FALSE(tips->IsShown(Tips::TriggerTooltip));
    EXPECT_FALSE(tips->IsShown(Tips::GripTooltip));

    tips->gripText = "Grab";
    // ResetTooltip carries the new text to the tip and shows it at once, with no frame run in
    // between.
    tips->ResetTooltip();
    EXPECT_TRUE(tips->IsShown(Tips::GripTooltip));
    EXPECT_EQ(tips->GetTooltip(Tips::GripTooltip)->displayText, "Grab");
}

TEST_F(TooltipsTest, ObjectNamesMapToTheirElements)
{
    const std::pair<const char*, Tips> cases[] = {
        {"TriggerTooltip", Tips::TriggerTooltip},
        {"GripTooltip", Tips::GripTooltip},
        {"TouchpadTooltip", Tips::TouchpadTooltip},
        {"ButtonOneTooltip", Tips::ButtonOneTooltip},
        {"ButtonTwoTooltip", Tips::ButtonTwoTooltip},
        {"StartMenuTooltip", Tips::StartMenuTooltip},
        {"Tooltip", Tips::None},
        {"Label", Tips::None},
    };
    for (const auto& [name, element] : cases) EXPECT_EQ(ControllerTooltips::ElementOfName(name), element) << name;
}

TEST_F(TooltipsTest, TipLineRunsToItsTarget)
{
    ObjectTooltip* tip = tips->GetTooltip(Tips::TriggerTooltip);
    tip->transform()->SetLocalPosition(Vector3(0, 0.1f, 0));
    GameObject* target = GameObject::Create("button");
    target->transform()->SetPosition(Vector3(1, 2, 3));
    tip->drawLineTo = target->transform();
    Frame();
    EXPECT_TRUE(tip->hasLine());
    // Both ends are world positions: the tip was moved in the controller's local space, yet the
    // line starts at its world position.
    EXPECT_EQ(tip->lineStart(), tip->transform()->position());
    EXPECT_EQ(tip->lineEnd(), Vector3(1, 2, 3));
}

}  // namespace
