/*
 * Checks what happens when an orb touches a note: whether the contact counts, how it is graded and
 * which hand it is credited to. Play() lays out one note per requested type and swaps the driver's
 * score and combo-break callbacks for recorders. Release() then sends out the front note, and
 * Touch() places an orb on it and calls the trigger handler directly, so no physics step is
 * involved. The tests read the recorded hits and fails and the state of the note.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/SphereCollider.h"
#include "notes/Game_ControllIndicator.h"
#include "notes/Game_Note.h"
#include "notes/Game_NoteContactPoint.h"
#include "play/GameControlManager.h"
#include "shell/play/StageFixture.h"

namespace orvex::testing {
namespace {

using NT = Note::NoteType;
using CS = Game_Note::ContactState;

// Depth grows by 20 for each second, so a note at 21000 ms stands at 420.
Note At(float ms, NT type = NT::RightHanded) { return Note(0, 0, ms / 1000 * 20, "n", -1, type); }

// A playing stage whose orbs carry the hit logic; scored hits and fails are recorded.
class OrbHitTest : public StageTest {
protected:
    // The first note is at 21000 ms and each further one a second later, so the notes come out in
    // the order of `types`. The callbacks must be replaced after LoadStage(), as they belong to
    // the driver it returns.
    GameControlManager* Play(std::vector<NT> types)
    {
        float ms = 20000;
        for (NT type : types) {
            ms += 1000;
            normalNotes()[ms] = {At(ms, type)};
        }
        GameControlManager* d = LoadStage();
        EXPECT_TRUE(StepUntil([&] { return d->isPlaying; }));
        d->outcomes.OnScore = [this](const HitResult& hit) { hits.push_back({hit.points, hit.quality, hit.hand}); };
        d->outcomes.OnComboBreak = [this](const HitMiss&) { ++fails; };
        for (bool isLeft : {true, false}) {
            auto* orb =
                engine::GameObject::Create(isLeft ? "Left Orb" : "Right Orb")->AddComponent<Game_ControllIndicator>();
            orb->isLeftController = isLeft;
            orb->m_gameManager = d;
            (isLeft ? left : right) = orb;
        }
        // Linked after the loop because each orb needs the other one to exist first.
        left->sibilingController = right;
        right->sibilingController = left;
        return d;
    }
    // The note is taken from the front before the queue is checked, because releasing it removes
    // it from the pool. A second call therefore gives the next note. The pool must not be empty.
    Game_Note* Release(GameControlManager* d)
    {
        Game_Note* note = d->notesPool.front();
        d->CheckNotesQueue(note->NoteTimeOnMS);
        return note;
    }
    // The orb `offset` from the note's centre in its plane touches its contact point.
    static void Touch(Game_ControllIndicator* orb, Game_Note* note, float offset)
    {
        // The offset is given in the note's own space and converted to world space, so it stays in
        // the note's plane wherever the note stands and however it is turned.
        orb->transform()->SetPosition(note->transform()->TransformPoint({offset, 0, 0}));
        auto* point = note->contactPoints().at(0);
        orb->OnTriggerEnter(*point->gameObject()->GetComponent<engine::SphereCollider>());
    }

    struct Hit {
        int points;
        CS state;
        HitHand hand;
    };
    std::vector<Hit> hits;
    int fails = 0;
    Game_ControllIndicator* left = nullptr;
    Game_ControllIndicator* right = nullptr;
};

// A perfect contact earns the note's full value, a good one half and a bad one a quarter. Accuracy
// level 1 is stricter: an offset of 0.08 is perfect at level 0 but only good at level 1, and about
// 0.2 falls from good to bad.
TEST_F(OrbHitTest, ContactsAreGradedByTheOffsetInTheNotesPlane)
{
    struct Case {
        float offset;
        int accuracy;
        int points;
        CS state;
    };
    const Case cases[] = {{0.08f, 0, 1000, CS::Perfect},
                          {0.2f, 0, 500, CS::Good},
                          {0.3f, 0, 250, CS::Bad},
                          {0.08f, 1, 500, CS::Good},
                          {0.21f, 1, 250, CS::Bad}};
    // One note per case, since a scored note is no longer active and cannot be hit again.
    GameControlManager* d = Play(std::vector<NT>(std::size(cases), NT::RightHanded));
    for (const Case& c : cases) {
        d->accuracityLevel = c.accuracy;
        Game_Note* note = Release(d);
        // With a value of 1000 the expected points read directly as the share that was earned.
        note->m_noteValue = 1000;
        Touch(right, note, c.offset);
        ASSERT_FALSE(hits.empty()) << c.offset;
        EXPECT_EQ(hits.back().points, c.points) << c.offset << " accuracy " << c.accuracy;
        EXPECT_EQ(hits.back().state, c.state) << c.offset << " accuracy " << c.accuracy;
        EXPECT_EQ(hits.back().hand, HitHand::Right) << "scored with the orb's hand";
        EXPECT_FALSE(note->NoteIsActive());
    }
    EXPECT_EQ(fails, 0);
}

// A touch by the wrong hand must leave no trace on the note. If it stayed registered as the
// current controller, or made the note inactive, the correct hand could not score afterwards.
TEST_F(OrbHitTest, WrongHandNeitherScoresNorFailsAndTheRightHandStillCan)
{
    GameControlManager* d = Play({NT::RightHanded});
    Game_Note* note = Release(d);
    Touch(left, note, 0);
    EXPECT_TRUE(hits.empty());
    EXPECT_EQ(fails, 0);
    EXPECT_TRUE(note->NoteIsActive());
    EXPECT_TRUE(note->noteCurrentController.empty());
    Touch(right, note, 0);
    ASSERT_EQ(hits.size(), 1u);
    EXPECT_EQ(hits[0].state, CS::Perfect);
}

TEST_F(OrbHitTest, ContactsAfterGameOverOrWhilePausedAreIgnored)
{
    GameControlManager* d = Play({NT::RightHanded, NT::RightHanded});
    Game_Note* first = Release(d);
    // Each flag is tried alone: game over is cleared again before play is stopped, so one cannot
    // hide a missing check of the other.
    d->isOnGameOver = true;
    Touch(right, first, 0);
    d->isOnGameOver = false;
    d->isPlaying = false;
    Touch(right, first, 0);
    EXPECT_TRUE(hits.empty());
    EXPECT_TRUE(first->NoteIsActive());
}

// Only the right orb is brought to the note. In a section that costs a miss, and the note is
// marked as failed instead of waiting for the other hand.
TEST_F(OrbHitTest, TwoHandNoteMetApartDuringASectionCountsAMiss)
{
    GameControlManager* d = Play({NT::BothHandsSpecial});
    d->isOnSpecialMode = true;
    Game_Note* note = Release(d);
    Touch(right, note, 0);
    EXPECT_TRUE(hits.empty());
    EXPECT_EQ(fails, 1);
    EXPECT_TRUE(note->NoteWasFailed());
}

// The division by 100 drops the fraction, so values below 100 give nothing.
TEST_F(OrbHitTest, HandsApartTwoHandValueKeepsAHundredth)
{
    EXPECT_EQ(Game_ControllIndicator::HandsApartTwoHandValue(2000), 20);
    EXPECT_EQ(Game_ControllIndicator::HandsApartTwoHandValue(250), 2);  // 2.5 → 2
    EXPECT_EQ(Game_ControllIndicator::HandsApartTwoHandValue(49), 0);
}

}  // namespace
}  // namespace orvex::testing
