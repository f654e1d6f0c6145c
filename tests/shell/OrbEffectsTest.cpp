/*
 * Plays graded hits on two orbs and looks at what the shared effect pool then shows. A test grades
 * an orb with ApplyGrade and passes a note to InstantiateNoteEffect; the orb takes a free effect
 * of the fitting kind, dresses it by the settings and stamps the grade on the note. Shown and
 * OnlyShown read the result back from the pool's stacks. Effects stay taken until they have played
 * out, so a test that plays several either runs Settle or switches the effect off by hand. The
 * settings in info and the flags on driver steer the choices.
 */
#include <gtest/gtest.h>

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/render/ParticleSystem.h"
#include "engine/ui/Text.h"
#include "notes/FlyingScoreBox.h"
#include "notes/Game_ControllIndicator.h"
#include "notes/Game_Note.h"
#include "notes/Util_NoteHitEffectsStack.h"
#include "play/GameControlManager.h"
#include "shell/HitEffectTemplates.h"
#include "state/Game_InfoProvider.h"
#include "support/GameTestFixture.h"

namespace orvex {
namespace {

using CS = Game_Note::ContactState;
using NT = Note::NoteType;

// Two orbs, the stage's effect pool filled with the built-in effects, and a
// driver that only lends its flags and colours (its object stays inactive).
class OrbEffectsTest : public orvex::testing::GameTest {
protected:
    void SetUp() override
    {
        GameTest::SetUp();
        info = Game_InfoProvider::Create();
        ASSERT_TRUE(info && info->orvexSettings);
        auto* driverObject = engine::GameObject::Create("Driver");
        driverObject->SetActive(false);
        driver = driverObject->AddComponent<GameControlManager>();
        pool = MakeStageHitEffects(driver);
        // FillStacks is static and takes no pool, so the stage's pool has to be made before it is
        // called.
        Util_NoteHitEffectsStack::FillStacks();
        left = engine::GameObject::Create("Left Indicator")->AddComponent<Game_ControllIndicator>();
        right = engine::GameObject::Create("Right Indicator")->AddComponent<Game_ControllIndicator>();
        // Just the right orb is marked; the left one relies on the field being true by default.
        right->isLeftController = false;
        for (Game_ControllIndicator* orb : {left, right}) orb->m_gameManager = driver;
    }
    void TearDown() override { GameTest::TearDown(); }

    // A note that is never woken: only its values, colour and place are read.
    Game_Note* Note(NT type = NT::RightHanded, int value = 1000)
    {
        auto* object = engine::GameObject::Create("Note");
        object->SetActive(false);
        // Off the origin on all three axes, so an effect left at its default place cannot pass for
        // one moved to the note.
        object->transform()->SetPosition({0.2f, 1.3f, 0.4f});
        auto* note = object->AddComponent<Game_Note>();
        note->NoteRef.Type = type;
        note->NoteColor = engine::Color::magenta;
        note->m_noteValue = value;
        return note;
    }
    // Gives the orb the grade that the next InstantiateNoteEffect works from. A perfect hit has
    // full overlap and any other has half; the speed is perfect in both, so a difference between
    // the two comes from the hit alone.
    static void Grade(Game_ControllIndicator* orb, bool perfect)
    {
        OrbGrade grade;
        grade.overlapIncrement = perfect ? 1.0f : 0.5f;
        grade.wasPerfectHit = perfect;
        grade.wasPerfectSpeed = true;
        orb->ApplyGrade(grade);
    }
    // The effects of a kind that are showing.
    static std::vector<engine::GameObject*> Shown(const Util_NoteHitEffectsStack::Stack& stack)
    {
        // Slots may be empty, hence the null check below. The result keeps the order of the pool,
        // so its first element is the showing effect with the lowest slot.
        std::vector<engine::GameObject*> shown;
        for (const auto& slot : stack)
            if (slot && slot->activeSelf()) shown.push_back(slot.get());
        return shown;
    }
    static FlyingScoreBox* Box(engine::GameObject* effect) { return effect->GetComponent<FlyingScoreBox>(); }
    // The one effect showing of all kinds.
    engine::GameObject* OnlyShown() const
    {
        std::vector<engine::GameObject*> all;
        // These are the four kinds of hit effect; FailEffects is not searched.
        for (auto* stack :
             {&pool->NormalEffectsLeft, &pool->NormalEffectsRight, &pool->Spc1Effects, &pool->Spc2Effects})
            for (engine::GameObject* e : Shown(*stack)) all.push_back(e);
        // ASSERT_EQ can't be used in a function that returns a value, so a wrong count is recorded
        // here and the function carries on: null when nothing shows, else the first one found in
        // the order of the stacks above.
        EXPECT_EQ(all.size(), 1u);
        return all.empty() ? nullptr : all[0];
    }
    void Settle()
    {
        // 80 steps of 1/72 s make about 1.11 s of game time.
        for (int i = 0; i < 80; ++i) engine::Runtime::Step(1.0 / 72.0);  // every effect has played
    }

    Game_InfoProvider* info = nullptr;
    GameControlManager* driver = nullptr;
    Util_NoteHitEffectsStack* pool = nullptr;
    Game_ControllIndicator* left = nullptr;
    Game_ControllIndicator* right = nullptr;
};

TEST_F(OrbEffectsTest, TheKindFollowsTheHandTheColourSwapAndTheRunningSection)
{
    struct Case {
        bool leftOrb, swap, special, type2;
        // A pointer to member lets the table name a stack without having a pool; pool->*c.stack
        // finds it in the live one.
        const Util_NoteHitEffectsStack::Stack Util_NoteHitEffectsStack::*stack;
        int shownValue;
    } cases[] = {
        {true, false, false, false, &Util_NoteHitEffectsStack::NormalEffectsLeft, 1000},
        {false, false, false, false, &Util_NoteHitEffectsStack::NormalEffectsRight, 1000},
        {true, true, false, false, &Util_NoteHitEffectsStack::NormalEffectsRight, 1000},  // swapped colours
        {false, true, false, false, &Util_NoteHitEffectsStack::NormalEffectsLeft, 1000},
        {true, false, true, true, &Util_NoteHitEffectsStack::Spc2Effects, 2000},  // either orb, two-hand section
        {false, true, true, true, &Util_NoteHitEffectsStack::Spc2Effects, 2000},
        {false, false, true, false, &Util_NoteHitEffectsStack::Spc1Effects, 1500},
    };
    for (const Case& c : cases) {
        // All three flags are written for each row, because the driver is shared and would
        // otherwise keep those of the row before.
        driver->switchControlsCollors = c.swap;
        driver->isOnSpecialMode = c.special;
        driver->isType2Special = c.type2;
        Game_Note* note = Note(c.type2 ? NT::BothHandsSpecial : NT::RightHanded);
        // The note's three values differ, so the label tells which one was read: 1000 outside a
        // special section, 1500 in a section of the first type and 2000 in one of the second.
        note->m_noteValueSp1 = 1500;
        note->m_noteValueSp2 = 2000;
        Game_ControllIndicator* orb = c.leftOrb ? left : right;
        Grade(orb, true);
        orb->InstantiateNoteEffect(note, false, false);
        const std::vector<engine::GameObject*> shown = Shown(pool->*c.stack);
        ASSERT_EQ(shown.size(), 1u) << "left " << c.leftOrb << " swap " << c.swap << " special " << c.special;
        // Rules out a second effect of another kind showing next to the expected one.
        EXPECT_EQ(OnlyShown(), shown[0]);
        EXPECT_EQ(shown[0]->transform()->position(), note->transform()->position());
        EXPECT_EQ(Box(shown[0])->scoreField->text(), std::to_string(c.shownValue));
        // No time passes in this loop, so the effect would still be showing in the next row and
        // OnlyShown would count two.
        shown[0]->SetActive(false);
    }
}

TEST_F(OrbEffectsTest, PerfectAndIntenseParticlesFollowTheHitEffectLevel)
{
    // Perfect particles need a perfect hit and a level above 0, while the intense ones need level
    // 3 whatever the hit. The two spark bursts hold 30 and 60 at levels 0 and 1, and 100 and 100
    // at levels 2 and 3.
    struct Case {
        int level;
        bool perfect;
        bool particles, perfectShown, intenseShown;
        int sparks1, sparks2;
    } cases[] = {
        {0, true, false, false, false, 30, 60},  // off: only the label
        {1, true, true, true, false, 30, 60},    {1, false, true, false, false, 30, 60},
        {2, true, true, true, false, 100, 100},  {3, true, true, true, true, 100, 100},
        {3, false, true, false, true, 100, 100}, {1, true, true, true, false, 30, 60},  // back from the intense bursts
    };
    // The rows run in order on effects that return to the pool, so a burst count changed by one
    // level has to be set back by the next. The last row goes from level 3 to level 1 and expects
    // 30 and 60 again.
    for (const Case& c : cases) {
        info->SetHitParticles(c.level);
        Grade(right, c.perfect);
        right->InstantiateNoteEffect(Note(), false, false);
        engine::GameObject* effect = OnlyShown();
        ASSERT_NE(effect, nullptr);
        FlyingScoreBox* box = Box(effect);
        const std::string label = "level " + std::to_string(c.level) + " perfect " + std::to_string(c.perfect);
        for (const auto& sparks : box->SparkParticles)
            ASSERT_EQ(sparks->transform()->root(), effect->transform()) << "the copy drives its own sparks";
        EXPECT_EQ(box->ParticlesContainer->activeSelf(), c.particles) << label;
        EXPECT_EQ(box->PerfectContainer->activeSelf(), c.perfectShown) << label;
        EXPECT_EQ(box->IntenseContainer->activeSelf(), c.intenseShown) << label;
        EXPECT_TRUE(box->ScoreObject->activeSelf()) << label;
        if (c.perfectShown) {
            EXPECT_EQ(box->PerfectParticles[0]->main.startColor.color(), engine::Color::magenta) << label;
        }
        if (c.intenseShown) {
            EXPECT_EQ(box->IntenseParticles[0]->main.startColor.color(), engine::Color::magenta) << label;
        }
        EXPECT_EQ(box->sparkBursts[0].count, c.sparks1) << label;
        EXPECT_EQ(box->sparkBursts[1].count, c.sparks2) << label;
        // At level 0 the container is off and there are no live particles to count, although the
        // burst sizes were still set and checked above.
        if (c.particles) {
            EXPECT_EQ(box->SparkParticles[0]->particleCount(), c.sparks1) << "the burst fired as it showed; " << label;
            EXPECT_EQ(box->SparkParticles[1]->particleCount(), c.sparks2) << label;
            // The electricity rate is 50 at levels 2 and 3 and 10 at level 1.
            EXPECT_FLOAT_EQ(box->ElectricityParticles->emission.rateOverTime.constant(), c.level >= 2 ? 50.0f : 10.0f);
        }
        Settle();
        // Played out: back in the pool, ready to show as a fresh one.
        EXPECT_FALSE(effect->activeSelf()) << label;
        // An effect starts its next showing with the general particles on and the perfect and
        // intense ones off, so whatever a hit switched has to be undone when it ends.
        EXPECT_TRUE(box->ParticlesContainer->activeSelf());
        EXPECT_FALSE(box->PerfectContainer->activeSelf());
        EXPECT_FALSE(box->IntenseContainer->activeSelf());
    }
}

TEST_F(OrbEffectsTest, NoNumberInImmersionWithTheCounterOffOrAtARailStartButTheParticlesPlay)
{
    // Each of the last three rows changes one flag from the plain case, so each condition is shown
    // to hide the number by itself.
    struct Case {
        const char* name;
        bool immersion, counter, railStart;
        bool numberShown;
    } cases[] = {{"plain", false, true, false, true},
                 {"immersion", true, true, false, false},
                 {"counter off", false, false, false, false},
                 {"rail start", false, true, true, false}};
    // The particle level is not set in this test; the particle checks rely on the default level
    // having particles on.
    for (const Case& c : cases) {
        info->ImmersionMode = c.immersion;
        Game_InfoProvider::SetDisplayNotesPointCounter(c.counter);
        Grade(right, true);
        // The second argument marks the end of a rail and the third its start. No row is an end,
        // so the end label has to stay off in all of them.
        right->InstantiateNoteEffect(Note(), false, c.railStart);
        engine::GameObject* effect = OnlyShown();
        ASSERT_NE(effect, nullptr) << c.name;
        FlyingScoreBox* box = Box(effect);
        EXPECT_EQ(box->ScoreObject->activeSelf(), c.numberShown) << c.name;
        EXPECT_FALSE(box->ScoreObjectEndLine->activeSelf()) << c.name;
        EXPECT_TRUE(box->ParticlesContainer->activeSelf()) << c.name;
        EXPECT_GT(box->SparkParticles[0]->particleCount(), 0) << c.name;
        effect->SetActive(false);
    }
}

TEST_F(OrbEffectsTest, TheLabelShowsTheGradedValueInTheColourOfTheHitQuality)
{
    // Eight hex digits in the order red, green, blue, alpha: opaque red, which the label is
    // compared with below.
    info->orvexSettings->DefaultBadPointsColor = "FF0000FF";
    Game_Note* note = Note();
    OrbGrade bad;
    bad.overlapIncrement = 0.25f;
    bad.wasBadNote = true;
    right->ApplyGrade(bad);
    // GetTotalValue scales by the grade applied last, here 1000 * 0.25 = 250, so ApplyGrade has to
    // come first. The label prints the value stored on the note, which is why the result is
    // written back before the effect is made.
    note->m_noteValue = right->GetTotalValue(note->m_noteValue);
    right->InstantiateNoteEffect(note, false, false);
    EXPECT_EQ(note->CurrContactState(), CS::Bad) << "the effect stamps the grade on the note";
    FlyingScoreBox* box = Box(OnlyShown());
    EXPECT_EQ(box->scoreField->text(), "250");
    EXPECT_EQ(box->scoreField->color(), engine::Color::red);
    // Switched off so that OnlyShown finds just the perfect hit's effect next.
    box->gameObject()->SetActive(false);

    Grade(right, true);
    right->InstantiateNoteEffect(Note(), false, false);
    box = Box(OnlyShown());
    EXPECT_EQ(box->scoreField->color(), engine::Color(0.9843137f, 0.6156863f, 0.06666667f, 1)) << "perfect default";
}

TEST_F(OrbEffectsTest, ARailsEndShowsItsTotalInTheEndLabel)
{
    Game_Note* rail = Note(NT::LeftHanded);
    rail->NoteRef.Segments = std::vector<Note::Point>{{0, 0, 0}, {0, 0, 40}};
    rail->_durationOnSeconds = 2;
    // The end label is expected to read 4000, twice this value. It is kept apart from m_noteValue,
    // which Note() left at 1000, so the two can't be confused.
    rail->m_noteValueRail = 2000;
    // The quality is set on the rail beforehand, as if its start had been hit well.
    rail->SetCurrContactState(CS::Good);
    // If the end stamped this blank grade on the note as an ordinary hit does, the Good set above
    // would be lost.
    left->ApplyGrade(OrbGrade{});  // an end point keeps the reset grade
    left->InstantiateNoteEffect(rail, true, false);
    FlyingScoreBox* box = Box(OnlyShown());
    EXPECT_EQ(rail->CurrContactState(), CS::Good) << "the end keeps the rail's quality";
    EXPECT_TRUE(box->ScoreObjectEndLine->activeSelf());
    EXPECT_FALSE(box->ScoreObject->activeSelf());
    EXPECT_EQ(box->scoreFieldEndLine->text(), "4000");
    EXPECT_EQ(box->scoreFieldEndLine->color(), engine::Color::white);
}

TEST_F(OrbEffectsTest, AnEleventhSimultaneousHitShowsNothingUntilAnEffectHasPlayed)
{
    // No frame runs inside the loop, so no effect can play out and free its slot. The stack holds
    // ten, and the eleventh hit finds none free and must pass without showing anything.
    for (int i = 0; i < 11; ++i) {
        Grade(left, true);
        left->InstantiateNoteEffect(Note(NT::LeftHanded), false, false);
    }
    EXPECT_EQ(Shown(pool->NormalEffectsLeft).size(), 10u);
    Settle();
    EXPECT_TRUE(Shown(pool->NormalEffectsLeft).empty());
    // After Settle the slots are free again, so one further hit is enough to show that the pool
    // recovers.
    left->InstantiateNoteEffect(Note(NT::LeftHanded), false, false);
    EXPECT_EQ(Shown(pool->NormalEffectsLeft).size(), 1u);
    EXPECT_EQ(Shown(pool->NormalEffectsLeft)[0], pool->NormalEffectsLeft[0].get()) << "the first free one again";
}

TEST_F(OrbEffectsTest, AnEffectWithoutItsLabelIsDroppedAndTheHitStillGradesTheNote)
{
    // Cleared first, so that the bare pool made next takes the place of the fixture's for
    // FillStacks and for the orb.
    Util_NoteHitEffectsStack::s_instance = nullptr;
    auto* bare = engine::GameObject::Create("Bare")->AddComponent<Util_NoteHitEffectsStack>();
    // A miss effect is used as the template of a hit effect because it brings no score label.
    bare->m_channelEffectRightController = {MakeMissEffectTemplate("No Label")};
    Util_NoteHitEffectsStack::FillStacks();
    Game_Note* note = Note();
    // Half overlap without a perfect hit makes the note Good, which is the state checked at the
    // end.
    Grade(right, false);
    right->InstantiateNoteEffect(note, false, false);
    EXPECT_TRUE(Shown(bare->NormalEffectsRight).empty());
    // The note is graded even though no effect could be shown, so the grade must not depend on
    // getting one from the pool.
    EXPECT_EQ(note->CurrContactState(), CS::Good);
}

TEST_F(OrbEffectsTest, MissedNotesTakeAFailEffectWhenTheMissParticleSettingIsOn)
{
    Game_Note* note = Note();
    // The setting is read at each call: 1 hands out an effect and 0 returns null, with no refill
    // of the pool between.
    Game_InfoProvider::SetMissNoteParticle(1);
    engine::GameObject* effect = Util_NoteHitEffectsStack::InstantiateFailEffect(*note);
    ASSERT_NE(effect, nullptr);
    EXPECT_EQ(effect, pool->FailEffects[0].get());
    EXPECT_TRUE(effect->activeSelf());
    // The note stands at (0.2, 1.3, 0.4), so a fail effect at zero has not been moved to it,
    // unlike a hit effect.
    EXPECT_EQ(effect->transform()->position(), engine::Vector3::zero);
    Game_InfoProvider::SetMissNoteParticle(0);
    EXPECT_EQ(Util_NoteHitEffectsStack::InstantiateFailEffect(*note), nullptr);
}

}  // namespace
}  // namespace orvex
