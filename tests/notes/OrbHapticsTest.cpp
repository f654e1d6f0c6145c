/*
 * Checks how a note contact becomes a haptic signal, along two paths: Game_IndicatorHaptics, which
 * is handed the note and two flags, and Game_ControllIndicator, which reads its own gameNote and
 * areControllsClose. Results are read back from the engine's XR device, either as the list of
 * pulses per hand or as the current vibration level. Durations are measured by stepping the
 * runtime in frames of 1/72 s.
 */
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/vr/XR.h"
#include "engine/vr/XRDevice.h"
#include "notes/Game_ControllIndicator.h"
#include "notes/Game_IndicatorHaptics.h"
#include "notes/Game_Note.h"
#include "state/Game_InfoProvider.h"
#include "state/PlatformStatus.h"
#include "support/GameTestFixture.h"

#include <gtest/gtest.h>

namespace {

using engine::HandSide;
using orvex::Game_IndicatorHaptics;
using orvex::Game_InfoProvider;

class OrbHapticsTest : public orvex::testing::GameTest {
protected:
    void SetUp() override
    {
        GameTest::SetUp();
        info = Game_InfoProvider::Create();
        // A failed ASSERT in SetUp leaves it at once and the test body is skipped, so no test runs
        // with a null info.
        ASSERT_TRUE(info && info->orvexSettings);
        // The two intensities differ on purpose of the checks: a strength of 0.6 means the note
        // setting was used, 0.3 the rail setting.
        info->SetHapticsIntensity(0.6f);
        info->SetHapticsIntensityLine(0.3f);
        left = engine::GameObject::Create("Left Indicator")->AddComponent<Game_IndicatorHaptics>();
        right = engine::GameObject::Create("Right Indicator")->AddComponent<Game_IndicatorHaptics>();
        // The left one keeps the flag's default, which the tests below expect to mean the left
        // hand.
        right->isLeftController = false;
        left->sibling = right;
        right->sibling = left;
    }
    void TearDown() override
    {
        GameTest::TearDown();
        // The chosen platform is static state; without the reset, the OCULUS set by the last test
        // would carry over into later tests in the same process.
        orvex::PlatformStatus::ResetStatics();
    }
    // A note object that is never woken: only its chart record is read.
    orvex::Game_Note* Note(orvex::Note::NoteType type, bool rail)
    {
        auto* object = engine::GameObject::Create("Note");
        // Hidden before the component is added, so that adding it does not wake the note.
        object->SetActive(false);
        auto* note = object->AddComponent<orvex::Game_Note>();
        note->NoteRef.Type = type;
        // The two points are what make the record a rail; without them Segments keeps its default.
        if (rail) note->NoteRef.Segments = std::vector<orvex::Note::Point>{{0, 0, 1}, {0, 0, 2}};
        return note;
    }
    // Returns the device's own growing list, so pulses from earlier calls in a test are still in
    // it. Tests therefore compare running counts or look at back().
    static const std::vector<engine::HapticPulse>& Pulses(HandSide hand) { return engine::XR::device().haptics(hand); }

    Game_InfoProvider* info = nullptr;
    Game_IndicatorHaptics* left = nullptr;
    Game_IndicatorHaptics* right = nullptr;
};

TEST_F(OrbHapticsTest, TheToolkitPulsesTheOrbThatHitAndBothForATwoHandNoteWithTheOrbsClose)
{
    using NT = orvex::Note::NoteType;
    right->DoHapticPulse(Note(NT::RightHanded, false), false, false);
    ASSERT_EQ(Pulses(HandSide::Right).size(), 1u);
    EXPECT_FLOAT_EQ(Pulses(HandSide::Right)[0].strength, 0.6f);
    EXPECT_FLOAT_EQ(Pulses(HandSide::Right)[0].duration, 0.1f);
    EXPECT_TRUE(Pulses(HandSide::Left).empty());

    right->DoHapticPulse(Note(NT::BothHandsSpecial, false), false, false);  // orbs apart: this orb only
    EXPECT_TRUE(Pulses(HandSide::Left).empty());
    // The second argument says that the orbs are close; with the same kind of note it was false
    // above, and the left hand stayed silent.
    right->DoHapticPulse(Note(NT::BothHandsSpecial, false), true, false);
    EXPECT_EQ(Pulses(HandSide::Left).size(), 1u);

    left->DoHapticPulse(Note(NT::LeftHanded, true), false, false);  // a rail: the rail intensity
    EXPECT_FLOAT_EQ(Pulses(HandSide::Left).back().strength, 0.3f);
    // The third argument lifts a rail contact from the rail intensity to the note intensity: same
    // kind of note, 0.3 before and 0.6 now.
    left->DoHapticPulse(Note(NT::LeftHanded, true), false, true);
    EXPECT_FLOAT_EQ(Pulses(HandSide::Left).back().strength, 0.6f);

    info->SetHapticsIntensity(0);  // nothing at zero intensity
    // The right hand already has three pulses by now, so the check is that the count doesn't grow,
    // not that the list is empty.
    const std::size_t before = Pulses(HandSide::Right).size();
    right->DoHapticPulse(Note(NT::RightHanded, false), false, false);
    EXPECT_EQ(Pulses(HandSide::Right).size(), before);
}

TEST_F(OrbHapticsTest, OnTheStoreHeadsetTheVibrationRunsOnTheHandsMaskAndStopsAfterATenthOfASecond)
{
    // Switches the right side alone to runtime vibration; the left one stays as created and
    // reports mask 0.
    right->useRuntimeVibration = true;
    EXPECT_EQ(right->haptipMask(), 2);
    EXPECT_EQ(left->haptipMask(), 0);
    right->DoHapticPulse(Note(orvex::Note::NoteType::RightHanded, false), false, false);
    EXPECT_TRUE(right->checkHaptipcs);
    EXPECT_GT(engine::XR::device().CurrentVibration(HandSide::Right), 0.0f);
    EXPECT_EQ(engine::XR::device().CurrentVibration(HandSide::Left), 0.0f);
    // Five frames are about 0.069 s, short of the 0.1 s; the five after them make about 0.139 s,
    // past it.
    for (int i = 0; i < 5; ++i) engine::Runtime::Step(1.0 / 72.0);
    EXPECT_TRUE(right->checkHaptipcs);
    for (int i = 0; i < 5; ++i) engine::Runtime::Step(1.0 / 72.0);
    EXPECT_FALSE(right->checkHaptipcs);
    EXPECT_EQ(engine::XR::device().CurrentVibration(HandSide::Right), 0.0f);
}

// Orbs made on hidden objects, so that their side is set when they are created.
struct OrbPair {
    orvex::Game_ControllIndicator* left = nullptr;
    orvex::Game_ControllIndicator* right = nullptr;
    // Each object is hidden, given its orb and side, and then shown, so the orb wakes knowing its
    // hand. The siblings are linked afterwards, because both must exist first.
    OrbPair()
    {
        const auto make = [](bool isLeft) {
            auto* object = engine::GameObject::Create(isLeft ? "Left Orb" : "Right Orb");
            object->SetActive(false);
            auto* orb = object->AddComponent<orvex::Game_ControllIndicator>();
            orb->isLeftController = isLeft;
            object->SetActive(true);
            return orb;
        };
        left = make(true);
        right = make(false);
        left->sibilingController = right;
        right->sibilingController = left;
    }
};

TEST_F(OrbHapticsTest, AnOrbPulsesItsOwnHandAndBothForATwoHandNoteWhileTheOrbsTouch)
{
    using NT = orvex::Note::NoteType;
    OrbPair orbs;
    // The orb's DoHapticPulse takes no note, so it must be set on the orb beforehand.
    orbs.left->gameNote = Note(NT::LeftHanded, false);
    orbs.left->DoHapticPulse(false);
    EXPECT_EQ(Pulses(HandSide::Left).size(), 1u);
    EXPECT_TRUE(Pulses(HandSide::Right).empty());

    orbs.right->gameNote = Note(NT::BothHandsSpecial, false);
    // Set by hand on the right orb, the one asked to pulse. The left count then goes from 1 to 2
    // while the right one gets its first pulse.
    orbs.right->areControllsClose = true;
    orbs.right->DoHapticPulse(false);
    EXPECT_EQ(Pulses(HandSide::Left).size(), 2u);
    EXPECT_EQ(Pulses(HandSide::Right).size(), 1u);

    orbs.right->gameNote = nullptr;  // no note: both hands
    orbs.right->DoHapticPulse(false);
    EXPECT_EQ(Pulses(HandSide::Left).size(), 3u);
    EXPECT_EQ(Pulses(HandSide::Right).size(), 2u);
}

TEST_F(OrbHapticsTest, OnTheStoreHeadsetPlatformTheRightOrbVibratesMaskTwoForATenthOfASecond)
{
    // Set before the pair is built, so that the orbs wake under this platform and have their
    // m_haptics.
    orvex::PlatformStatus::SetCurrentVRPlatform(orvex::PlatformStatus::VRPlatform::OCULUS);
    OrbPair orbs;
    ASSERT_NE(orbs.right->m_haptics, nullptr);
    EXPECT_EQ(orbs.right->m_haptics->haptipMask(), 2);
    EXPECT_EQ(orbs.left->m_haptics->haptipMask(), 1);
    orbs.right->gameNote = Note(orvex::Note::NoteType::RightHanded, false);
    orbs.right->DoHapticPulse(false);
    // Guards the loop below, which would pass without checking anything on an empty list.
    ASSERT_FALSE(Pulses(HandSide::Right).empty());
    for (const engine::HapticPulse& p : Pulses(HandSide::Right))
        EXPECT_EQ(p.kind, engine::HapticPulse::Kind::Vibration) << "no toolkit pulse on that platform";
    EXPECT_FLOAT_EQ(engine::XR::device().CurrentVibration(HandSide::Right), 0.6f);
    EXPECT_EQ(engine::XR::device().CurrentVibration(HandSide::Left), 0.0f);

    // No frame has run since the first contact, so its vibration is still on; the new contact must
    // replace the level, 0.6 to 0.3, and not add to it.
    orbs.right->gameNote = Note(orvex::Note::NoteType::RightHanded, true);  // a later rail contact
    orbs.right->DoHapticPulse(false);
    EXPECT_FLOAT_EQ(engine::XR::device().CurrentVibration(HandSide::Right), 0.3f);
    // Six frames are about 0.083 s, so the vibration must still run; two more make about 0.111 s,
    // and it must be off.
    for (int i = 0; i < 6; ++i) engine::Runtime::Step(1.0 / 72.0);
    EXPECT_GT(engine::XR::device().CurrentVibration(HandSide::Right), 0.0f);
    for (int i = 0; i < 2; ++i) engine::Runtime::Step(1.0 / 72.0);
    EXPECT_EQ(engine::XR::device().CurrentVibration(HandSide::Right), 0.0f) << "stopped once 0.1 s has passed";
}

}  // namespace
