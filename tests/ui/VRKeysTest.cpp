/*
 * Checks the keys pressed with the laser, the home menu button, the hand menu and the interface
 * sounds. The fixture makes one key on a canvas and counts its uses; tests drive it through
 * VRKey::Press, its helper or a simulated controller. Animator triggers show up in State only
 * after a frame, so a Frame call stands between an action and the look it leads to. The later
 * tests build their own objects and use the fixture mainly for its stepping.
 */
#include "ui/widgets/VRKey.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Animator.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "engine/vr/Interactable.h"
#include "engine/vr/LaserPointer.h"
#include "engine/vr/XR.h"
#include "engine/vr/XRRig.h"
#include "rig/ExtraSFXAudioController.h"
#include "state/DisplayAndAudioOptions.h"
#include "state/InfoProviderStatics.h"
#include "support/GameTestFixture.h"
#include "ui/widgets/HandMenuController.h"
#include "ui/widgets/ModHomeButton.h"
#include "ui/widgets/VRTKButtonHelper.h"

#include <gtest/gtest.h>

namespace {

using orvex::VRKey;
using orvex::Utils::VRTKButtonHelper;

class VRKeysTest : public orvex::testing::GameTest {
protected:
    void SetUp() override
    {
        GameTest::SetUp();
        canvas = engine::GameObject::Create("Panel");
        canvas->AddComponent<engine::Canvas>();
        // The action captures this fixture, so uses counts how often the key really ran and not
        // just that it was touched.
        key = VRKey::Make(canvas, "OpenCreditsPanel", "Credits", [this] { ++uses; });
        Frame();
    }
    static void Frame() { engine::Runtime::Step(1.0 / 72.0); }
    std::string State() const { return key.object->GetComponent<engine::Animator>()->currentStateName(); }
    bool ColliderOn() const { return key.object->GetComponent<engine::BoxCollider>()->enabled(); }

    engine::GameObject* canvas = nullptr;
    VRKey key;
    int uses = 0;
};

TEST_F(VRKeysTest, AKeyIsFoundByItsOperationAndTheLaserUseRunsIt)
{
    EXPECT_EQ(key.label->text(), "Credits");
    // Press finds the key by its operation name under the canvas and returns whether there was
    // one; an unknown name runs nothing.
    EXPECT_TRUE(VRKey::Press(canvas, "OpenCreditsPanel"));
    EXPECT_EQ(uses, 1);
    EXPECT_FALSE(VRKey::Press(canvas, "NoSuchKey"));
    Frame();
    EXPECT_EQ(State(), "Out") << "touched, pressed, left";
}

TEST_F(VRKeysTest, AnInactiveKeyKeepsItsDisabledLookIgnoresHoverAndHasNoCollider)
{
    key.helper->SetInactive();
    Frame();
    EXPECT_EQ(State(), "Disabled");
    EXPECT_FALSE(ColliderOn());

    // The first frame lets the foreign trigger act and the second lets the helper answer it, so
    // the look is checked only after both.
    key.object->GetComponent<engine::Animator>()->SetTrigger("Normal");  // something else fires
    Frame();
    Frame();
    EXPECT_EQ(State(), "Disabled") << "the next frame fires Disabled again";

    key.helper->TriggerHover();
    Frame();
    EXPECT_EQ(State(), "Disabled");
    key.helper->TriggerOut();
    Frame();
    EXPECT_EQ(State(), "Disabled");
    // Raised directly on the interactable, because the missing collider would keep a laser from
    // getting this far. The helper has to refuse the use itself.
    key.object->GetComponent<engine::Interactable>()->InteractableObjectUsed.Raise(
        *key.object->GetComponent<engine::Interactable>(), {});
    EXPECT_EQ(uses, 0) << "a use that reaches an inactive key changes nothing";

    key.helper->SetActive();
    Frame();
    EXPECT_EQ(State(), "Normal");
    EXPECT_TRUE(ColliderOn());
}

// A key marked inactive is a choice already taken, and the laser passes
// through it; a toggle key keeps its collider while marked, so the laser
// still reaches it and its use switches the toggle back off.
TEST_F(VRKeysTest, TheLaserPassesAMarkedChoiceButStillUsesAMarkedToggle)
{
    engine::XRRig* rig = engine::XRRig::Create("Simulator");
    rig->AddInteraction();
    auto* pointer = rig->controller(engine::HandSide::Right)->GetComponent<engine::LaserPointer>();
    engine::ControllerInput& hand = engine::XR::device().input(engine::HandSide::Right);
    // The hand is at height 1 looking forward, and each panel is placed two units ahead at the
    // same height, so the ray meets the key.
    hand.pose = engine::Pose{engine::Vector3(0, 1, 0), engine::Quaternion::LookRotation(engine::Vector3::forward)};
    const struct {
        bool removeCollider;
        bool reached;
    } cases[] = {{true, false}, {false, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.removeCollider);
        auto* panel = engine::GameObject::Create("Pack");
        panel->AddComponent<engine::Canvas>();
        panel->transform()->SetPosition(engine::Vector3(0, 1, 2));
        // The action needs the helper, which exists only after Make returns. It is captured by
        // reference and filled in below, before the key can be used.
        VRTKButtonHelper* helper = nullptr;
        int switches = 0;
        VRKey toggle = VRKey::Make(panel, "ToggleNonStopShuffle", "Shuffle", [&] {
            ++switches;
            helper->isInactive ? helper->SetActive() : helper->SetInactive();
        });
        helper = toggle.helper;
        helper->RemoveColiderOnInactive = c.removeCollider;
        Frame();
        // Called on the helper and not through the key, so switches is still 0 when the laser
        // arrives.
        helper->SetInactive();  // on, and shown as chosen
        pointer->TurnOn();
        Frame();
        EXPECT_EQ(pointer->pointerTarget() == toggle.object, c.reached);
        // The trigger is held for one frame and released for one, so that both changes are seen as
        // a single click.
        hand.SetHeld(engine::ControllerButton::Trigger, true);
        Frame();
        hand.SetHeld(engine::ControllerButton::Trigger, false);
        Frame();
        // If the key is reached, its action runs once, finds isInactive set and clears it. If not,
        // the count stays 0 and the mark remains.
        EXPECT_EQ(switches, c.reached ? 1 : 0);
        EXPECT_EQ(helper->isInactive, !c.reached);
        // The pointer is turned off and the panel removed before the next case, whose panel stands
        // in the same place and would otherwise share the ray.
        pointer->ForceOff();
        engine::Object::DestroyImmediate(panel);
        Frame();
    }
}

TEST_F(VRKeysTest, SetActiveOnAnActiveKeyDoesNothing)
{
    key.helper->TriggerHover();
    Frame();
    ASSERT_EQ(State(), "Hover");
    // Switched off by hand as a marker: a SetActive that did its usual work would turn the
    // collider back on.
    key.object->GetComponent<engine::BoxCollider>()->SetEnabled(false);
    key.helper->SetActive();
    Frame();
    EXPECT_EQ(State(), "Hover") << "no trigger";
    EXPECT_FALSE(ColliderOn()) << "collider unchanged";
}

TEST_F(VRKeysTest, AHomeMenuKeyGrowsWhileHoveredAndAnswersOnlyItsPointerEvents)
{
    auto* object = engine::GameObject::Create("OpenSongSelectionMenu");
    object->AddComponent<engine::BoxCollider>();
    auto* interactable = object->AddComponent<engine::Interactable>();
    auto* particles = engine::GameObject::CreateChild(object, "Particles");
    auto* button = object->AddComponent<orvex::Utils::ModHomeButton>();
    button->ParticlesGO = particles;
    button->targetScale = engine::Vector3(1.2f, 1.2f, 1.2f);
    Frame();
    Frame();
    EXPECT_FALSE(interactable->enabled()) << "a frame after enabling";
    EXPECT_FALSE(particles->activeSelf());

    button->DoHover();
    // 40 frames are about 0.56 s, enough for the scale to reach its target within the tolerance.
    for (int i = 0; i < 40; ++i) Frame();
    EXPECT_NEAR(object->transform()->localScale().x, 1.2f, 1e-4f);
    EXPECT_TRUE(particles->activeSelf());
    button->DoOut();
    for (int i = 0; i < 40; ++i) Frame();
    EXPECT_NEAR(object->transform()->localScale().x, 1.0f, 1e-4f);
    EXPECT_FALSE(particles->activeSelf());

    button->DoHover();
    Frame();
    button->SetEnabled(false);
    // No frame runs between disabling and this check, so the partly grown scale has to be reset by
    // the disabling itself and not by a later update.
    EXPECT_EQ(object->transform()->localScale(), engine::Vector3::one) << "disabling puts the scale back at once";
}

// Turning the menu by an angle about z lifts its right side by the sine of that angle: 43 degrees
// give 0.68 and stay hidden, 45 give 0.71 and show. At -60 the side points down and the value is
// negative.
TEST_F(VRKeysTest, TheHandMenuShowsWhileItsRightSidePointsUpAtLeastPointSeven)
{
    auto* playArea = engine::GameObject::Create("PlayArea");
    auto* menuObject = engine::GameObject::Create("HandMenu");
    auto* wrap = engine::GameObject::CreateChild(menuObject, "Visible");
    auto* menu = menuObject->AddComponent<orvex::View::HandMenuController>();
    menu->VisibleWrap = wrap;
    struct Case {
        float roll;  // degrees the right side is turned up
        bool shown;
    } cases[] = {{0, false}, {43, false}, {45, true}, {90, true}, {-60, false}};
    for (const Case& c : cases) {
        menuObject->transform()->SetLocalEulerAngles(engine::Vector3(0, 0, c.roll));
        // Taking the play area away first hides the menu, so each case starts hidden and has to
        // show it anew.
        menu->VRRigTransform = nullptr;
        Frame();
        EXPECT_FALSE(wrap->activeSelf()) << "never without a play area";
        menu->VRRigTransform = playArea->transform();
        Frame();
        EXPECT_EQ(wrap->activeSelf(), c.shown) << c.roll;
    }
}

TEST_F(VRKeysTest, InterfaceSoundsPlayAtTheMasterTimesTheMenuVolumeAndOtherIdsAreSilent)
{
    auto* info = orvex::InfoProviderStatics::Create();
    orvex::DisplayAndAudioOptions::SetSFXMasterVol(0.5f);
    orvex::DisplayAndAudioOptions::SetMenuUIVol(0.8f);
    auto* sounds = engine::GameObject::Create("Sounds")->AddComponent<orvex::ExtraSFXAudioController>();
    sounds->extraSFX = orvex::ExtraSFXAudioController::MakeOwnClips();
    for (int id = 0; id < orvex::ExtraSFXAudioController::CLIP_COUNT; ++id) {
        sounds->PlayExtraSFX(id, 1.0f);
        EXPECT_EQ(sounds->lastPlayedClip, id);
        // 0.5 * 0.8 = 0.4, whatever volume is passed in.
        EXPECT_FLOAT_EQ(sounds->lastPlayedVolume, 0.4f) << "the volume argument is not used";
    }
    for (int id : {-1, 10, 99}) sounds->PlayExtraSFX(id);
    // The loop above played ten clips, ids 0 to 9, so -1, 10 and 99 lie just outside or far beyond
    // the range and must not be counted.
    EXPECT_EQ(sounds->playedCount, 10);
    EXPECT_NE(info, nullptr);

    // A key plays the hover sound when touched and the click when used.
    VRKey::Press(canvas, "OpenCreditsPanel");
    // Two more than the ten before: the hover sound first and then the click, which is why clip 2
    // is the last one played.
    EXPECT_EQ(sounds->playedCount, 12);
    EXPECT_EQ(sounds->lastPlayedClip, 2);
}

}  // namespace
