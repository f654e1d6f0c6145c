/*
 * Plays contacts between the stage's own orb and charted notes, then checks the score effect shown
 * and the haptics of the hand. Both tests put their note into normalNotes() before LoadStage and
 * wait until the driver is playing. The first moves the controller pose and lets physics find the
 * contact; the second calls the orb's trigger handler directly through Touch, to control which
 * contact point is met and when. Effects are read from the slots of Util_NoteHitEffectsStack,
 * vibration from the XR device.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/ui/Text.h"
#include "engine/vr/XRRig.h"
#include "notes/FlyingScoreBox.h"
#include "notes/Game_ControllIndicator.h"
#include "notes/Game_Note.h"
#include "notes/Game_NoteContactPoint.h"
#include "notes/Game_NoteEndPoint.h"
#include "notes/Util_NoteHitEffectsStack.h"
#include "play/StageFixture.h"
#include "state/PlatformStatus.h"

namespace orvex::testing {
namespace {

using NT = Note::NoteType;

class OrbStageTest : public StageTest {
protected:
    void TearDown() override
    {
        StageTest::TearDown();
        PlatformStatus::ResetStatics();
    }
    // The orb sits on the collider's object and its trigger meets it.
    static void Touch(Game_ControllIndicator* orb, engine::GameObject* target)
    {
        // The move comes first, so that the handler sees the orb at the contact point. The handler
        // is called directly and no frame is stepped; the target must carry a Collider, as the
        // pointer is dereferenced unchecked.
        orb->transform()->SetPosition(target->transform()->position());
        orb->OnTriggerEnter(*target->GetComponent<engine::Collider>());
    }
    // Gathers the active right-hand effects afresh on each call, in slot order, which need not be
    // the order in which they were shown. The boxes still belong to the pool's slots.
    static std::vector<FlyingScoreBox*> ShownRight()
    {
        std::vector<FlyingScoreBox*> shown;
        for (const auto& slot : Util_NoteHitEffectsStack::s_instance->NormalEffectsRight)
            if (slot->activeSelf()) shown.push_back(slot->GetComponent<FlyingScoreBox>());
        return shown;
    }
};

// The player's right hand follows a right note from the moment it is
// released: the stage's own orb meets its contact point through the physics
// step, and the hit shows a pooled effect and pulses that hand only.
TEST_F(OrbStageTest, AHitOnTheStageShowsAnEffectAndPulsesTheHandThatHit)
{
    // The key is in milliseconds, while the note's own time counts 20 to the second: 4 * 20 goes
    // with 4000, as 21 * 20 goes with 21000 in the rail test.
    normalNotes()[4000] = {Note(0, 0, 4 * 20, "n", -1, NT::RightHanded)};
    GameControlManager* d = LoadStage();
    ASSERT_TRUE(StepUntil([&] { return d->isPlaying; }));
    Util_NoteHitEffectsStack* pool = Util_NoteHitEffectsStack::s_instance;
    ASSERT_NE(pool, nullptr);
    for (const auto& slot : pool->NormalEffectsRight) ASSERT_TRUE(slot) << "filled when the driver was enabled";
    Game_ControllIndicator* orb = d->rightControllerIndicator;
    // The orb hangs under the controller object, so moving the device's pose is enough to move the
    // orb.
    ASSERT_EQ(orb->transform()->parent(), engine::XR::controllerObject(engine::HandSide::Right)->transform());

    Game_Note* note = nullptr;
    for (Game_Note* n : engine::Object::FindObjectsOfType<Game_Note>(true))
        if (n->NoteRef.Type == NT::RightHanded) note = n;
    ASSERT_NE(note, nullptr);
    engine::XRRig* rig = engine::XR::rig();
    // Drops whatever was recorded during loading, so that the single pulse counted below is the
    // hit's.
    engine::XR::device().ClearHaptics();
    // The note is inactive both before its release and after it is settled. Without this flag the
    // wait could end on its first check, before the note had appeared.
    bool released = false;
    const bool settled = StepUntil(
        [&] {
            if (note->NoteIsActive()) {
                released = true;
                // The pose is relative to the rig, so the note's world position is converted. It
                // is set again on every check while the note is active, because the note moves.
                engine::XR::device().input(engine::HandSide::Right).pose.position =
                    rig->transform()->InverseTransformPoint(note->transform()->position());
            }
            return released && !note->NoteIsActive();
        },
        72 * 8);
    ASSERT_TRUE(settled);
    // A missed note would also have gone inactive; this tells the hit from a miss.
    ASSERT_FALSE(note->NoteWasFailed());

    std::vector<engine::GameObject*> shown;
    for (const auto& slot : pool->NormalEffectsRight)
        if (slot->activeSelf()) shown.push_back(slot.get());
    ASSERT_EQ(shown.size(), 1u);
    FlyingScoreBox* box = shown[0]->GetComponent<FlyingScoreBox>();
    EXPECT_TRUE(box->ScoreObject->activeSelf());
    EXPECT_FALSE(box->scoreField->text().empty());
    for (const auto& slot : pool->NormalEffectsLeft) EXPECT_FALSE(slot->activeSelf());

    const auto& pulses = engine::XR::device().haptics(engine::HandSide::Right);
    ASSERT_EQ(pulses.size(), 1u);
    // This test sets no intensity, so the expected strength is read from the provider.
    EXPECT_FLOAT_EQ(pulses[0].strength, Game_InfoProvider::s_instance->HapticsIntensity());
    EXPECT_FLOAT_EQ(pulses[0].duration, 0.1f);
    EXPECT_TRUE(engine::XR::device().haptics(engine::HandSide::Left).empty());
    EXPECT_GT(orb->rotAxis, 0.5f) << "the model spins after the contact";
}

// On the store headset a rail pulses its holder's controller at the note
// intensity where it is graded (its first contact and its end) and at the
// rail intensity on every contact between; the start shows an effect without
// a number and the end one with the rail's total.
TEST_F(OrbStageTest, ARailVibratesAtTheNoteIntensityWhereItIsGradedAndShowsItsTotalAtTheEnd)
{
    PlatformStatus::SetCurrentVRPlatform(PlatformStatus::VRPlatform::OCULUS);
    Note rail(0, 0, 21 * 20, "n", -1, NT::RightHanded);
    // The rail runs from 21 to 23 seconds; those two seconds at 2000 each give the total of 4000
    // checked at the end.
    rail.Segments = std::vector<Note::Point>{{0, 0, 21 * 20}, {0, 0, 23 * 20}};
    normalNotes()[21000] = {rail};
    Game_InfoProvider::s_instance->SetHapticsIntensity(0.6f);
    Game_InfoProvider::s_instance->SetHapticsIntensityLine(0.3f);
    GameControlManager* d = LoadStage();
    ASSERT_TRUE(StepUntil([&] { return d->isPlaying; }));
    Game_Note* note = d->notesPool.front();
    // Passing the note's own start time releases it at once, without stepping through 21 seconds
    // of play.
    d->CheckNotesQueue(note->NoteTimeOnMS);
    ASSERT_TRUE(note->NoteIsActive());
    ASSERT_TRUE(note->IsRail());
    Game_ControllIndicator* orb = d->rightControllerIndicator;
    const auto vibration = [] { return engine::XR::device().CurrentVibration(engine::HandSide::Right); };

    const std::vector<Game_NoteContactPoint*>& points = note->contactPoints();
    // Point 0 is touched first and point 1 is skipped, so with fewer than three points the loop
    // below would check nothing.
    ASSERT_GE(points.size(), 3u);

    Touch(orb, points[0]->gameObject());
    EXPECT_FLOAT_EQ(vibration(), 0.6f) << "the first contact grades the rail";
    ASSERT_EQ(ShownRight().size(), 1u);
    EXPECT_FALSE(ShownRight()[0]->ScoreObject->activeSelf()) << "no number at a rail's start";
    EXPECT_FALSE(ShownRight()[0]->ScoreObjectEndLine->activeSelf());

    // The segment colliders (the line's own collider template sits at the head).
    for (std::size_t i = 2; i < points.size(); ++i) {
        Touch(orb, points[i]->gameObject());
        EXPECT_FLOAT_EQ(vibration(), 0.3f) << "contact " << i;
    }
    EXPECT_EQ(engine::XR::device().CurrentVibration(engine::HandSide::Left), 0.0f);
    EXPECT_EQ(ShownRight().size(), 1u) << "the contacts between show nothing";

    // Read before the end is touched, so the text is compared with a value that the end contact
    // could not have altered.
    const int total = note->LineTotalValue();
    ASSERT_NE(note->noteEndPoint(), nullptr);
    Touch(orb, note->noteEndPoint()->gameObject());
    EXPECT_FLOAT_EQ(vibration(), 0.6f) << "the end is a graded contact";
    const std::vector<FlyingScoreBox*> shown = ShownRight();
    ASSERT_EQ(shown.size(), 2u);
    // Slot order doesn't say which box is the end's, so the one with an active end-line object is
    // picked. If neither has one, this falls back to shown[1] and the next check fails.
    FlyingScoreBox* end = shown[0]->ScoreObjectEndLine->activeSelf() ? shown[0] : shown[1];
    EXPECT_TRUE(end->ScoreObjectEndLine->activeSelf());
    EXPECT_EQ(end->scoreFieldEndLine->text(), std::to_string(total));
    EXPECT_EQ(total, 4000) << "two seconds of a rail worth 2000 a second";
}

}  // namespace
}  // namespace orvex::testing
