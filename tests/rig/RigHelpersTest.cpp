/*
 * Tests the small rig helpers one at a time, each on an object made for the test. A test places
 * the object or sets device input, steps frames where the helper works per frame, then reads back
 * the transform, sprite or flag. The engine is reset before and after each test, so no head pose,
 * rig or static instance carries over.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "engine/render/Sprite.h"
#include "engine/services/FitnessWatch.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Slider.h"
#include "engine/vr/VRControllerEvents.h"
#include "engine/vr/XR.h"
#include "engine/vr/XRRig.h"
#include "rig/HeadPositionToUserHeight.h"
#include "rig/helpers/HandleHeight.h"
#include "rig/helpers/Util_ControlGesturesHelper.h"
#include "rig/helpers/Util_FollowTransformZ.h"
#include "rig/helpers/Util_PositionLock.h"
#include "rig/helpers/Util_PositionRewindCustom.h"
#include "rig/helpers/Util_PreventRotation.h"
#include "rig/helpers/Util_SlideObjectControlAction.h"
#include "rig/helpers/Util_VRSetupWrapper.h"
#include "rig/helpers/YURLogoImageFlip.h"

namespace {

using engine::Vector3;
constexpr double FRAME = 1.0 / 64.0;

class RigHelpersTest : public ::testing::Test {
protected:
    void SetUp() override { engine::ResetEngine(); }
    void TearDown() override { engine::ResetEngine(); }
    static void Frame(int n = 1) { engine::Runtime::StepFrames(n, FRAME); }
    // The object is active when the component is added, so fields are filled in afterwards. Tests
    // that need them in place before activation build an inactive object by hand.
    template <class T>
    static T* Make(const char* name)
    {
        return engine::GameObject::Create(name)->AddComponent<T>();
    }
};

TEST_F(RigHelpersTest, TheUserHeightIsTheHeightOfItsObjectAndOneWithoutIt)
{
    using Util::Playarea::HeadPositionToUserHeight;
    EXPECT_EQ(HeadPositionToUserHeight::GetUserHeight(), 1.0f);
    auto* height = Make<HeadPositionToUserHeight>("HeadsetFollower");
    height->transform()->SetPosition(Vector3(0.3f, 1.62f, -0.4f));
    // No frame is stepped after the move, so the height must come from the transform at the time
    // of the call.
    EXPECT_FLOAT_EQ(HeadPositionToUserHeight::GetUserHeight(), 1.62f);
    engine::Object::DestroyImmediate(height->gameObject());
    EXPECT_EQ(HeadPositionToUserHeight::GetUserHeight(), 1.0f);
}

TEST_F(RigHelpersTest, ThePositionLockCancelsTheHeadOffsetLessItsHeightOffset)
{
    engine::XR::device().headInput.pose.position = Vector3(0.1f, 1.7f, 0.2f);
    auto* lock = Make<orvex::Util_PositionLock>("lock");
    Frame();
    // Each axis of the head position is negated, and y goes down by a further 10: -1.7 - 10 =
    // -11.7. With the correction switched off, the last position stays; it does not return to
    // zero.
    EXPECT_EQ(lock->transform()->position(), Vector3(-0.1f, -11.7f, -0.2f));
    lock->m_doCorrection = false;
    engine::XR::device().headInput.pose.position = Vector3(1, 1, 1);
    Frame();
    EXPECT_EQ(lock->transform()->position(), Vector3(-0.1f, -11.7f, -0.2f));
}

TEST_F(RigHelpersTest, KeepersHoldTheirRotationAndFollowOnlyAlongZ)
{
    engine::GameObject* parent = engine::GameObject::Create("parent");
    auto* keeper = Make<orvex::Util_PreventRotation>("keeper");
    keeper->transform()->SetParent(parent->transform());
    keeper->transform()->SetRotation(engine::Quaternion::Euler(0, 30, 0));
    Frame();
    // Turning the parent would carry the child from 30 to 120 degrees about y if the keeper did
    // not restore its rotation.
    parent->transform()->Rotate(Vector3(0, 90, 0));
    Frame();
    EXPECT_LT(engine::Quaternion::Angle(keeper->transform()->rotation(), engine::Quaternion::Euler(0, 30, 0)), 1e-3f);

    engine::Transform* followed = engine::GameObject::Create("followed")->transform();
    auto* follower = Make<orvex::Util_FollowTransformZ>("follower");
    follower->transform()->SetPosition(Vector3(1, 2, 3));
    follower->gameObjectToFollow = followed;
    // Make enabled the follower before it was moved to (1, 2, 3), so it is switched off and on to
    // take x = 1 and y = 2 from the new place. Only z then comes from the followed object, giving
    // (1, 2, 9).
    follower->SetEnabled(false);
    follower->SetEnabled(true);  // caches x and y
    followed->SetPosition(Vector3(7, 8, 9));
    Frame();
    EXPECT_EQ(follower->transform()->position(), Vector3(1, 2, 9));
}

TEST_F(RigHelpersTest, TheCustomRewindGoesBackToWhereItWasLastEnabled)
{
    auto* rewind = Make<orvex::Util_PositionRewindCustom>("rewind");
    rewind->transform()->SetPosition(Vector3(1, 0, 1));
    // Enabling again at (1, 0, 1) makes this the place to go back to.
    rewind->SetEnabled(false);
    rewind->SetEnabled(true);
    rewind->transform()->SetPosition(Vector3(5, 0, 5));
    Frame(10);  // nothing recorded per frame
    rewind->RewindPosition();
    EXPECT_EQ(rewind->transform()->position(), Vector3(1, 0, 1));
}

TEST_F(RigHelpersTest, ThePointingPoseWantsGripAndThumbOnWithTheTriggerNotHeld)
{
    engine::XRRig* rig = engine::XRRig::Create("Simulator");
    engine::GameObject* hand = rig->controller(engine::HandSide::Right)->gameObject();
    auto* gestures = hand->AddComponent<orvex::Util_ControlGesturesHelper>();
    using B = engine::ControllerButton;
    struct Case {
        bool triggerTouched, triggerPressed, gripTouched, gripPressed, padTouched, padPressed;
        bool pointing;
    };
    // Grip and thumb each count when touched or pressed: the first case only touches both, the
    // second presses both. A finger resting on the trigger is allowed, but a pressed trigger ends
    // the pose even with all else on, as in the third. The fourth lacks the grip and the fifth the
    // thumb.
    const Case cases[] = {
        {false, false, true, false, true, false, true},   {true, false, false, true, false, true, true},
        {true, true, true, true, true, true, false},      {false, false, false, false, true, false, false},
        {false, false, true, false, false, false, false},
    };
    // Every case writes all six flags, so none is left over from the case before.
    for (const Case& c : cases) {
        engine::ControllerInput& in = engine::XR::device().input(engine::HandSide::Right);
        in.touched[in.Index(B::Trigger)] = c.triggerTouched;
        in.SetHeld(B::Trigger, c.triggerPressed);
        in.touched[in.Index(B::Grip)] = c.gripTouched;
        in.SetHeld(B::Grip, c.gripPressed);
        in.touched[in.Index(B::Touchpad)] = c.padTouched;
        in.SetHeld(B::Touchpad, c.padPressed);
        Frame();
        EXPECT_EQ(gestures->IsOnPointerPosition(), c.pointing)
            << c.triggerTouched << c.triggerPressed << c.gripTouched << c.gripPressed << c.padTouched << c.padPressed;
    }
}

TEST_F(RigHelpersTest, TheHandleClosesOnTheSlidersHeightAndKeepsItsPlace)
{
    auto* slider = Make<engine::Slider>("slider");
    // The maximum is raised first so that 1.5 lies within the range when it is set.
    slider->setMaxValue(2);
    slider->setValue(1.5f);
    auto* handle = Make<orvex::HandleHeight>("handle");
    handle->hightSlider = slider;
    handle->transform()->SetLocalPosition(Vector3(0.2f, 0, 0.4f));
    Frame();
    const float first = handle->transform()->localPosition().y;
    EXPECT_GT(first, 0.0f);
    EXPECT_LT(first, 1.5f);
    // One frame covered only part of the way; 2000 frames, or 31.25 s, leave time to close the gap
    // to within the tolerance.
    Frame(2000);
    EXPECT_NEAR(handle->transform()->localPosition().y, 1.5f, 1e-4f);
    EXPECT_FLOAT_EQ(handle->transform()->localPosition().x, 0.2f);
    EXPECT_FLOAT_EQ(handle->transform()->localPosition().z, 0.4f);
}

TEST_F(RigHelpersTest, TheSlideActionSpeedsUpToItsLimitAndSlowsToAStop)
{
    auto* slide = Make<orvex::Util_SlideObjectControlAction>("slide");
    slide->Process(0.5f, 1.0f);
    EXPECT_FLOAT_EQ(slide->CurrentSpeed(), 1.5f);
    slide->Process(1.0f, 1.0f);
    EXPECT_FLOAT_EQ(slide->CurrentSpeed(), 3.0f);  // kept at the maximum
    // The distance is the sum of speed times time over both calls: 1.5 * 1 + 3.0 * 1 = 4.5.
    EXPECT_FLOAT_EQ(slide->transform()->position().z, 4.5f);
    // The speed drops by 0.1 a call even with a time of zero: 3.0 - 29 * 0.1 = 0.1. Repeated
    // subtraction is inexact, so two more calls are made before the speed must be exactly 0.
    for (int i = 0; i < 29; ++i) slide->Process(0.0f, 0.0f);
    EXPECT_NEAR(slide->CurrentSpeed(), 0.1f, 1e-4f);
    slide->Process(0.0f, 0.0f);
    slide->Process(0.0f, 0.0f);
    EXPECT_EQ(slide->CurrentSpeed(), 0.0f);
}

TEST_F(RigHelpersTest, TheSetUpWrapperShowsItsChildOnlyWhileASetUpIsLoaded)
{
    engine::GameObject* root = engine::GameObject::Create("[Setup]");
    // Inactive until the child exists, so the wrapper can find it by itself when the root is
    // activated.
    root->SetActive(false);
    engine::GameObject* child = engine::GameObject::CreateChild(root, "Wrapped");
    auto* wrapper = root->AddComponent<orvex::Util_VRSetupWrapper>();
    root->SetActive(true);
    EXPECT_EQ(wrapper->m_setupWrapper, child);
    EXPECT_FALSE(child->activeSelf()) << "no set-up loaded yet";
    EXPECT_FALSE(wrapper->enabled());

    // No frame is stepped after this, so the wrapper must react while the rig is being created.
    engine::XRRig::Create("Simulator");
    EXPECT_TRUE(wrapper->enabled());
    EXPECT_TRUE(child->activeSelf());
}

TEST_F(RigHelpersTest, TheLogoFlipsWhileTheWatchIsOnTheThirdHandState)
{
    auto* watch = Make<engine::FitnessWatch>("[Watch]");
    engine::GameObject* logoObject = engine::GameObject::Create("logo");
    logoObject->SetActive(false);
    auto* image = logoObject->AddComponent<engine::Image>();
    auto* flip = logoObject->AddComponent<orvex::YURLogoImageFlip>();
    // Two separate empty sprites are enough, as the checks compare pointers. No frame is stepped
    // either, so the image must be right as soon as SetHandInUse returns.
    flip->m_sprite = std::make_shared<engine::Sprite>();
    flip->m_sprite_flipped = std::make_shared<engine::Sprite>();
    logoObject->SetActive(true);
    EXPECT_EQ(image->sprite(), flip->m_sprite);
    watch->SetHandInUse(engine::FitnessWatch::RIGHT_HAND);
    EXPECT_EQ(image->sprite(), flip->m_sprite);
    watch->SetHandInUse(engine::FitnessWatch::THIRD_HAND_STATE);
    EXPECT_EQ(image->sprite(), flip->m_sprite_flipped);
    watch->SetHandInUse(engine::FitnessWatch::LEFT_HAND);
    EXPECT_EQ(image->sprite(), flip->m_sprite);
}

}  // namespace
