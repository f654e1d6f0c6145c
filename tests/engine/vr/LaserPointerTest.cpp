/*
 * Tests the laser pointer of the right hand against a canvas button and against an Interactable in
 * the scene. Aim sets the hand's pose and Trigger changes the button and runs a frame; the pointer
 * then finds its target and passes presses to the widget or the object. Results show in the click
 * count, in the pointer's target and in a log of enter, exit and select events. The pointer must
 * be on for any of this, so tests call TurnOn and run a frame before they check a target.
 */
#include "VrFixture.h"

#include "engine/physics/BoxCollider.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/vr/Interactable.h"
#include "engine/vr/LaserPointer.h"

using namespace engine;
using namespace vrtest;

namespace {

// The right hand at (0, 1, 0) pointing along +Z at a world-space canvas 2 m
// away with one button at its centre.
class LaserPointerTest : public VrTest {
protected:
    void SetUp() override
    {
        VrTest::SetUp();
        // Must come before the LaserPointer is fetched from the controller below.
        rig->AddInteraction();
        GameObject* es = GameObject::Create("EventSystem");
        es->AddComponent<EventSystem>();
        es->AddComponent<RayInputModule>();
        GameObject* canvas = GameObject::Create("Canvas");
        canvas->transform()->SetPosition(Vector3(0, 1, 2));
        canvas->AddComponent<Canvas>();
        // The canvas spans 2 units to each side of its centre and the button 0.5, which leaves
        // room to aim at the canvas but beside the button.
        RectTransform::Of(canvas)->sizeDelta = {4, 4};
        canvas->AddComponent<GraphicRaycaster>();
        GameObject* b = GameObject::Create("Play");
        b->transform()->SetParent(canvas->transform(), false);
        RectTransform::Of(b)->sizeDelta = {1, 1};
        b->AddComponent<Image>();
        button = b->AddComponent<Button>();
        button->onClick.AddListener([this] { ++clicks; });

        pointer = rig->controller(HandSide::Right)->GetComponent<LaserPointer>();
        pointer->PointerEnter.Add(
            [this](auto&, const PointerEventArgs& e) { log.push_back("enter " + e.target->name()); });
        pointer->PointerExit.Add(
            [this](auto&, const PointerEventArgs& e) { log.push_back("exit " + e.target->name()); });
        pointer->PointerSelect.Add(
            [this](auto&, const PointerEventArgs& e) { log.push_back("select " + e.target->name()); });
        Aim(Vector3(0, 1, 0), Vector3::forward);
    }

    static void Aim(const Vector3& from, const Vector3& direction)
    {
        // The direction need not have unit length; one test passes (1.5, 0, 2).
        Right().pose = Pose{from, Quaternion::LookRotation(direction)};
    }
    static void Trigger(bool held)
    {
        Right().SetHeld(ControllerButton::Trigger, held);
        // Runs the frame at once, so callers can check the result on the next line.
        Frame();
    }

    LaserPointer* pointer = nullptr;
    Button* button = nullptr;
    int clicks = 0;
    std::vector<std::string> log;
};

TEST_F(LaserPointerTest, TriggerClicksTheWidgetThePointerIsOn)
{
    pointer->TurnOn();
    Frame();
    ASSERT_EQ(pointer->pointerTarget(), button->gameObject());
    EXPECT_NEAR(pointer->hitDistance(), 2.0f, 1e-4f);
    EXPECT_EQ(pointer->hitPoint(), Vector3(0, 1, 2));
    Trigger(true);
    // A press alone does not click; the release over the same widget does.
    EXPECT_EQ(clicks, 0);
    Trigger(false);
    EXPECT_EQ(clicks, 1);

    // Pressed on the button, let go beside it: no click.
    Trigger(true);
    // This ray meets the canvas plane at x = 1.5: past the button's edge at 0.5 but within the
    // canvas edge at 2. The bare canvas is no target, so the beam goes back to its maximum length.
    Aim(Vector3(0, 1, 0), Vector3(1.5f, 0, 2));
    Frame();
    EXPECT_EQ(pointer->pointerTarget(), nullptr);
    EXPECT_FLOAT_EQ(pointer->beamLength(), pointer->maximumLength);
    Trigger(false);
    EXPECT_EQ(clicks, 1);
    // One select for the one completed click; the press dragged off the button adds just the exit.
    EXPECT_EQ(log, (std::vector<std::string>{"enter Play", "select Play", "exit Play"}));
}

TEST_F(LaserPointerTest, ForcingThePointerOffEndsAPressWithoutAClick)
{
    pointer->TurnOn();
    Frame();
    Trigger(true);
    pointer->ForceOff();
    // The press was dropped when the pointer went off, so this release has nothing left to
    // complete.
    Trigger(false);
    EXPECT_EQ(clicks, 0);
    EXPECT_FALSE(pointer->IsOn());
    EXPECT_EQ(pointer->pointerTarget(), nullptr);
    // Forcing the pointer off still reports the exit, so listeners that reacted to the enter can
    // undo it.
    EXPECT_EQ(log, (std::vector<std::string>{"enter Play", "exit Play"}));
}

TEST_F(LaserPointerTest, ActivationButtonHoldsOrTogglesThePointer)
{
    struct Step {
        bool held;
        bool on;
    };
    struct Case {
        bool hold;
        std::vector<Step> steps;
    };
    // With hold, the pointer follows the button. With toggle, it changes on the presses at steps 0
    // and 2 and ignores the releases.
    const Case cases[] = {
        {true, {{true, true}, {true, true}, {false, false}, {false, false}}},
        {false, {{true, true}, {false, true}, {true, false}, {false, false}}},
    };
    for (const Case& c : cases) {
        // Starts each case from off, since a toggle case would otherwise depend on how the last
        // one ended.
        pointer->ForceOff();
        pointer->activationButton = ButtonAlias::ButtonOnePress;
        pointer->holdButtonToActivate = c.hold;
        int i = 0;
        for (const Step& s : c.steps) {
            Right().SetHeld(ControllerButton::ButtonOne, s.held);
            Frame();
            EXPECT_EQ(pointer->IsOn(), s.on) << (c.hold ? "hold" : "toggle") << " step " << i++;
        }
    }
    // Forced off while the button is held: it needs a new press.
    pointer->holdButtonToActivate = true;
    Right().Press(ControllerButton::ButtonOne);
    Frame();
    pointer->ForceOff();
    // The button is still down in this frame; reading its level instead of a new press would
    // switch the pointer on again.
    Frame();
    EXPECT_FALSE(pointer->IsOn());
    // No activation button: only code switches it.
    pointer->activationButton = ButtonAlias::None;
    // Released for a frame so that what follows is a real press, which would have switched the
    // pointer on before.
    Right().Release(ControllerButton::ButtonOne);
    Frame();
    Right().Press(ControllerButton::ButtonOne);
    Frame();
    EXPECT_FALSE(pointer->IsOn());
}

TEST_F(LaserPointerTest, ANearerInteractableBlocksTheCanvasAndIsTouchedAndUsed)
{
    GameObject* go = GameObject::Create("Key");
    go->transform()->SetPosition(Vector3(0, 1, 1));
    go->AddComponent<BoxCollider>()->SetSize(Vector3(0.2f, 0.2f, 0.2f));
    auto* key = go->AddComponent<Interactable>();
    key->isUsable = true;
    key->pointerActivatesUseAction = true;
    GameObject* hand = rig->controller(HandSide::Right)->gameObject();

    pointer->TurnOn();
    Frame();
    EXPECT_EQ(pointer->pointerTarget(), go);
    // The cube's near face is at z = 1 - 0.1 = 0.9, in front of the canvas at 2.
    EXPECT_NEAR(pointer->hitDistance(), 0.9f, 1e-4f);
    // The hand is 0.9 m away from the cube, so this touch comes from the pointer, not from
    // contact.
    EXPECT_TRUE(key->IsTouchedBy(hand));
    Trigger(true);
    EXPECT_EQ(key->GetUsingObject(), hand);
    Trigger(false);
    EXPECT_FALSE(key->IsUsing());
    EXPECT_EQ(clicks, 0);

    Trigger(true);
    // Hidden while the trigger is held: the object has to lose its touch and its use although no
    // release has come.
    go->SetActive(false);  // out of the way: the button is hit again
    Frame();
    EXPECT_FALSE(key->IsTouched());
    EXPECT_FALSE(key->IsUsing());
    EXPECT_EQ(pointer->pointerTarget(), button->gameObject());
    pointer->TurnOff();
    // The key is selected once; its second press was cut short by hiding it and gives no select.
    EXPECT_EQ(log, (std::vector<std::string>{"enter Key", "select Key", "exit Key", "enter Play", "exit Play"}));
}

}  // namespace

TEST_F(LaserPointerTest, AClickThatSwitchesThePointerOffLetsGoOfTheWidgetsAndCanClickAgain)
{
    // A menu's button that closes the menu switches its pointer off from
    // inside the click.
    button->onClick.AddListener([this] { pointer->ForceOff(); });
    // The second round would fail if a press, a target or a hover were left over from the first.
    for (int round = 1; round <= 2; ++round) {
        pointer->TurnOn();
        Frame();
        ASSERT_EQ(pointer->pointerTarget(), button->gameObject());
        Trigger(true);
        Trigger(false);
        EXPECT_EQ(clicks, round);
        EXPECT_FALSE(pointer->IsOn());
        EXPECT_EQ(pointer->pointerTarget(), nullptr);
        Frame();
    }
    // No select is logged, because the listener has already switched the pointer off and let go of
    // the target during the click.
    EXPECT_EQ(log, (std::vector<std::string>{"enter Play", "exit Play", "enter Play", "exit Play"}));
}
