/*
 * Checks four kinds of scene component: the controller tooltips, a platform that follows a
 * slider's height, a trigger that shows an object for one tag, and the start logo. The tooltip
 * tests use the record room fixture, since the choice of tips depends on whether the room is in
 * walking mode and whether the sliders are open. The others need just an engine scene, and read
 * active flags, positions and colour after a call or a number of steps.
 */
#include "ui/recordroom/SwitchHight.h"
#include "ui/recordroom/TriggerUI.h"
#include "ui/recordroom/Util_ControllerToolTips.h"

#include "RecordRoomFixture.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Slider.h"
#include "engine/vr/ObjectTooltip.h"

#include <gtest/gtest.h>

namespace {

using orvex::Util_ControllerToolTips;

class ControllerToolTipsTest : public recordroomtest::RecordRoomTest {
protected:
    Util_ControllerToolTips* MakeTips()
    {
        auto* controller = engine::GameObject::Create("RightController");
        // The controller stays inactive until the four tips, the room, the arranger and both text
        // sets are in place, so the component starts with all of them.
        controller->SetActive(false);
        for (const char* name : {"TouchpadTooltip", "ButtonOneTooltip", "GripTooltip", "LogoTooltip"})
            engine::GameObject::CreateChild(controller, name)->AddComponent<engine::ObjectTooltip>();
        auto* tips = controller->AddComponent<Util_ControllerToolTips>();
        tips->m_RoomManager = &room;
        tips->m_arranger = arranger;
        // The slot in the array decides which tip gets the text: slot 1 goes to the grip, slot 2
        // to the touchpad and slot 3 to button one. An empty slot hides its tip, so here button
        // one stays hidden while walking.
        tips->m_WalkingTexts = {"", "Grab", "Walk", "", "", ""};
        tips->m_MusicTexts = {"", "", "Next song", "Play", "", ""};
        controller->SetActive(true);
        return tips;
    }
    // True when the tip is active and carries exactly this text. The name must be one of the
    // children made in MakeTips, because the result of Find is used unchecked.
    static bool Shows(Util_ControllerToolTips* tips, const char* name, const std::string& text)
    {
        engine::Transform* tip = tips->transform()->Find(name);
        return tip->gameObject()->activeSelf() &&
               tip->gameObject()->GetComponent<engine::ObjectTooltip>()->displayText == text;
    }
    static bool Hidden(Util_ControllerToolTips* tips, const char* name)
    {
        return !tips->transform()->Find(name)->gameObject()->activeSelf();
    }
};

TEST_F(ControllerToolTipsTest, TheTipsFollowWalkingAndTheOpenSliders)
{
    Build(recordroomtest::Songs(2), 1);
    Util_ControllerToolTips* tips = MakeTips();
    tips->InitialiseTips();
    EXPECT_TRUE(Hidden(tips, "TouchpadTooltip")) << "neither walking nor choosing: no tips";

    room.walking = true;
    // The tips are chosen anew in InitialiseTips, so each change of state in this test is followed
    // by a call to it.
    tips->InitialiseTips();
    EXPECT_TRUE(Shows(tips, "TouchpadTooltip", "Walk"));
    EXPECT_TRUE(Shows(tips, "GripTooltip", "Grab"));
    EXPECT_TRUE(Hidden(tips, "ButtonOneTooltip"));

    // Walking is still on here, so both text sets apply and the order of precedence decides. The
    // grip tip disappears because slot 1 of the music set is empty.
    Open();
    tips->InitialiseTips();
    EXPECT_TRUE(Shows(tips, "TouchpadTooltip", "Next song")) << "the music set wins while the sliders are open";
    EXPECT_TRUE(Shows(tips, "ButtonOneTooltip", "Play"));
    EXPECT_TRUE(Hidden(tips, "GripTooltip"));
    EXPECT_TRUE(Hidden(tips, "LogoTooltip")) << "not an element of the controller";

    // The sliders are still open and walking is still on, so the switch must win over both.
    tips->SetAreTooltipsEnabled(false);
    tips->InitialiseTips();
    EXPECT_TRUE(Hidden(tips, "TouchpadTooltip"));
}

class RoomSceneComponentsTest : public orvex::testing::GameTest {};

TEST_F(RoomSceneComponentsTest, TheHeightFollowerSettlesOnTheSlidersHeight)
{
    auto* sliderObject = engine::GameObject::Create("Slider");
    auto* slider = sliderObject->AddComponent<engine::Slider>();
    auto* follower = engine::GameObject::Create("Platform")->AddComponent<orvex::SwitchHight>();
    follower->slider = slider;
    follower->transform()->SetLocalPosition({1.0f, 3.0f, 2.0f});
    slider->setValue(0.0f);
    // The platform approaches the height over time: 400 steps of 0.02 s give it eight seconds to
    // come from 3 down to 0. The x and z it started with must stay untouched.
    for (int i = 0; i < 400; ++i) engine::Runtime::Step(0.02);
    EXPECT_NEAR(follower->transform()->localPosition().y, 0.0f, 1e-3f);
    EXPECT_FLOAT_EQ(follower->transform()->localPosition().x, 1.0f);
    EXPECT_FLOAT_EQ(follower->transform()->localPosition().z, 2.0f);
}

TEST_F(RoomSceneComponentsTest, ATaggedTriggerShowsItsObjectOnlyForThatTag)
{
    auto* trigger = engine::GameObject::Create("[Trigger]")->AddComponent<orvex::TriggerUI>();
    trigger->onlyShowWithTag = true;
    trigger->objectTag = "Player";
    trigger->setActiveObj = engine::GameObject::Create("[Sign]");
    // The sign starts hidden; otherwise the checks that it is not shown would prove nothing.
    trigger->setActiveObj->SetActive(false);
    auto* other = engine::GameObject::Create("Ball");
    auto* collider = other->AddComponent<engine::BoxCollider>();
    // The three messages each leave one condition open: Enter without the tag, Exit with the tag,
    // and at last Enter with the tag, which alone may show the sign.
    engine::SendTriggerMessage(*trigger->gameObject(), engine::TriggerMessage::Enter, *collider);
    EXPECT_FALSE(trigger->setActiveObj->activeSelf());
    other->SetTag("Player");
    engine::SendTriggerMessage(*trigger->gameObject(), engine::TriggerMessage::Exit, *collider);
    EXPECT_FALSE(trigger->setActiveObj->activeSelf()) << "it acts on entering";
    engine::SendTriggerMessage(*trigger->gameObject(), engine::TriggerMessage::Enter, *collider);
    EXPECT_TRUE(trigger->setActiveObj->activeSelf());
}

TEST_F(RoomSceneComponentsTest, TheStartLogoGoesAtOnceOrAfterItsFade)
{
    // Each pass builds a logo of its own. Without animation the sprite must be inactive as soon as
    // the call returns; with it the sprite is still active then, and gone within 30 steps of 0.02
    // s, that is 0.6 s.
    for (bool animated : {false, true}) {
        auto* logo = engine::GameObject::Create("[Logo]");
        // The sprite child and the wrapper are attached before activation, so the component has
        // both when it starts.
        logo->SetActive(false);
        auto* sprite = engine::GameObject::CreateChild(logo, "Sprite")->AddComponent<engine::SpriteRenderer>();
        auto* component = logo->AddComponent<orvex::Room_StartLogo>();
        component->m_wrapper = engine::GameObject::Create("[Wrapper]");
        logo->SetActive(true);
        component->DoOutAnimation(animated);
        EXPECT_EQ(sprite->gameObject()->activeSelf(), animated) << animated;
        for (int i = 0; i < 30; ++i) engine::Runtime::Step(0.02);
        EXPECT_FALSE(sprite->gameObject()->activeSelf()) << animated;
        EXPECT_FALSE(component->m_wrapper->activeSelf()) << animated;
        // Alpha is checked on the animated path alone, since the other one hides the sprite
        // without a fade.
        if (animated) {
            EXPECT_NEAR(sprite->color.a, 0.0f, 1e-4f);
        }
    }
}

}  // namespace
