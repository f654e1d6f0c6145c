/*
 * Checks how an orb measures its distance to a note, tracks contact with the other orb and turns a
 * grade into points. The two orbs are linked as siblings, because two-hand notes need both
 * positions. Trigger callbacks are called directly, so no physics step is involved, and the
 * contact flag they set decides whether a two-hand note is measured from one orb or from the
 * midpoint.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "engine/physics/SphereCollider.h"
#include "notes/Game_ControllIndicator.h"
#include "notes/Game_Note.h"

namespace orvex {
namespace {

// Builds a left and a right orb that point at each other, and one note. Only the right orb's side
// is set, so the left one relies on the default of isLeftController.
class ControllIndicatorTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The engine is reset before and after each test, so objects from one test can't be found
        // by the next.
        engine::ResetEngine();
        left = engine::GameObject::Create("Left Indicator")->AddComponent<Game_ControllIndicator>();
        right = engine::GameObject::Create("Right Indicator")->AddComponent<Game_ControllIndicator>();
        right->isLeftController = false;
        left->sibilingController = right;
        right->sibilingController = left;
        noteObject = engine::GameObject::Create("Note");
        note = noteObject->AddComponent<Game_Note>();
    }
    void TearDown() override { engine::ResetEngine(); }

    Game_ControllIndicator* left = nullptr;
    Game_ControllIndicator* right = nullptr;
    engine::GameObject* noteObject = nullptr;
    Game_Note* note = nullptr;
};

TEST_F(ControllIndicatorTest, OverlapIsMeasuredInTheNotesOwnPlane)
{
    noteObject->transform()->SetPosition({1, 1, 10});
    // In the note's plane the offset is 0.06 by 0.08, which gives 0.1; the 0.4 of depth is left
    // out.
    right->transform()->SetPosition({1.06f, 1.08f, 10.4f});  // depth along the travel does not count
    right->gameNote = note;
    EXPECT_NEAR(right->GetOverlapDistance(false), 0.1f, 1e-5);

    // At double scale the same offset is 0.03 by 0.04 in local units, hence 0.05. The scale goes
    // back to 1 before the rotations, which expect unscaled distances.
    noteObject->transform()->SetLocalScale({2, 2, 2});
    EXPECT_NEAR(right->GetOverlapDistance(false), 0.05f, 1e-5) << "in the note's local units";
    noteObject->transform()->SetLocalScale({1, 1, 1});

    // Turned a quarter about its travel axis, the note's x and y swap; the distance stays.
    noteObject->transform()->SetRotation(engine::Quaternion::Euler(0, 0, 90));
    EXPECT_NEAR(right->GetOverlapDistance(false), 0.1f, 1e-5);
    // Turned about y, the world depth becomes the note's x.
    noteObject->transform()->SetRotation(engine::Quaternion::Euler(0, 90, 0));
    EXPECT_NEAR(right->GetOverlapDistance(false), std::sqrt(0.4f * 0.4f + 0.08f * 0.08f), 1e-4);
}

// The note sits at the origin, so each distance is simply how far the measured point lies from
// zero.
TEST_F(ControllIndicatorTest, TwoHandNotesMeasureTheMidpointWhileTheOrbsTouch)
{
    note->NoteRef.Type = Note::NoteType::BothHandsSpecial;
    left->transform()->SetPosition({-0.2f, 0, 0});
    right->transform()->SetPosition({0.3f, 0, 0});
    right->gameNote = note;
    EXPECT_NEAR(right->GetOverlapDistance(false), 0.3f, 1e-5) << "apart: this orb";
    EXPECT_NEAR(right->GetOverlapDistance(true), 0.2f, 1e-5) << "the sibling's own distance";
    right->areControllsClose = true;
    // The midpoint of -0.2 and 0.3 is 0.05, closer than either orb alone.
    EXPECT_NEAR(right->GetOverlapDistance(false), 0.05f, 1e-5);
    engine::Vector2 offset = right->GetOverlapPointForTutorial();
    // The offset runs from the midpoint to the note, 0 - 0.05, so its sign is negative.
    EXPECT_NEAR(offset.x, -0.05f, 1e-5);
    note->NoteRef.Type = Note::NoteType::OneHandSpecial;
    EXPECT_NEAR(right->GetOverlapDistance(false), 0.3f, 1e-5) << "a one-hand note measures the orb alone";
}

TEST_F(ControllIndicatorTest, OrbsCloseFollowsTheOtherOrbsTriggerAndEveryContactResetsTheGrade)
{
    auto* otherOrb = engine::GameObject::Create("orb");
    otherOrb->SetTag("ControllIndicator");
    auto* orbCollider = otherOrb->AddComponent<engine::SphereCollider>();
    auto* noteCollider = engine::GameObject::Create("hit")->AddComponent<engine::SphereCollider>();

    // Starts from a bad grade, so the values read after the contact show a reset and not just
    // defaults.
    OrbGrade bad;
    bad.overlapIncrement = 0.25f;
    bad.wasBadNote = true;
    right->ApplyGrade(bad);
    right->OnTriggerEnter(*noteCollider);
    EXPECT_FLOAT_EQ(right->overlapIncrement, 1);
    EXPECT_FALSE(right->wasBadNote);
    EXPECT_FALSE(right->areControllsClose);

    right->OnTriggerEnter(*orbCollider);
    EXPECT_TRUE(right->areControllsClose);
    // Leaving the note must not clear the flag, since the orbs still touch.
    right->OnTriggerExit(*noteCollider);
    EXPECT_TRUE(right->areControllsClose);
    right->OnTriggerExit(*orbCollider);
    EXPECT_FALSE(right->areControllsClose);
    // With the watched tag empty, the enter still sets the flag but the exit no longer matches the
    // orb.
    right->m_targetTag.clear();
    right->OnTriggerEnter(*orbCollider);
    right->OnTriggerExit(*orbCollider);
    EXPECT_TRUE(right->areControllsClose) << "without the tag watched the flag never clears";
}

TEST_F(ControllIndicatorTest, ValueIsScaledByTheGradeAndTheScoringObjectCarriesTheAlias)
{
    OrbContact contact;
    // A distance of 0.2 grades to a factor of 0.5, which halves both base values below.
    contact.overlapDistance = 0.2f;
    right->ApplyGrade(OrbHitGrading::Grade(contact));
    EXPECT_EQ(right->GetTotalValue(1000), 500);
    EXPECT_EQ(right->GetTotalValue(1500), 750);

    // Without a controller object in the rig the hit is still scored, by a stand-in with the alias.
    engine::GameObject* scoring = right->GetScoringControllerObject();
    ASSERT_NE(scoring, nullptr);
    EXPECT_EQ(scoring->name(), "RightController");
    EXPECT_EQ(right->GetScoringControllerObject(), scoring);
    EXPECT_EQ(left->GetScoringControllerObject()->name(), "LeftController");
    EXPECT_EQ(left->getGrabingControllerType(), 0);
    EXPECT_EQ(right->getGrabingControllerType(), 1);
}

}  // namespace
}  // namespace orvex
