/*
 * Plays charts made of special notes and checks the sections they form: how they are numbered,
 * opened, completed or failed, and what is then seen, heard and scored. Play loads a stage with
 * one note a second; Next releases the front of the driver's queue, and Hit or Miss settles that
 * note by calling the handlers of the orb or the note directly. The tests then read the driver's
 * counters, its sound source and the materials of the notes and orbs. Notes have to be released in
 * chart order, since each release takes the front of the queue.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/Material.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Text.h"
#include "notes/Game_ControllIndicator.h"
#include "notes/Game_Note.h"
#include "notes/Game_NoteContactPoint.h"
#include "notes/Game_ScoreManager.h"
#include "play/GameControlManager.h"
#include "shell/play/StageFixture.h"
#include "stages/Util_ConsumeSwitchHelper.h"

namespace orvex::testing {
namespace {

using NT = Note::NoteType;

// The depth follows from the time at 20 units a second: 21000 ms gives 420. The id passed is -1,
// which a plain note keeps and a special note has replaced by its section's number.
Note At(float ms, NT type) { return Note(0, 0, ms / 1000 * 20, "n", -1, type); }

// A playing stage with a chart of the given kinds, one a second from 21 s;
// the right orb hits and the notes' passing misses, as in play.
class SpecialSectionsTest : public StageTest {
protected:
    GameControlManager* Play(const std::vector<NT>& types, const char* scene = DEFAULT_STAGE_SCENE)
    {
        float ms = 20000;
        for (NT type : types) {
            ms += 1000;
            normalNotes()[ms] = {At(ms, type)};
        }
        // The chart is complete before the scene loads, as the load builds the notes from it.
        engine::SceneManager::LoadSceneNow(scene);
        GameControlManager* d = GameControlManager::s_instance;
        EXPECT_TRUE(StepUntil([&] { return d->isPlaying; }));
        // A copy in chart order, because releasing a note takes it out of the driver's queue.
        // Index i stays the i-th note of the chart for the whole test.
        notes.assign(d->notesPool.begin(), d->notesPool.end());
        d->outcomes.OnScore = [this](const HitResult& hit) { points.push_back(hit.points); };
        return d;
    }
    // Releases the next note of the queue.
    Game_Note* Next(GameControlManager* d)
    {
        Game_Note* note = d->notesPool.front();
        d->CheckNotesQueue(note->NoteTimeOnMS);
        return note;
    }
    // The right orb meets the note's centre.
    static void Hit(GameControlManager* d, Game_Note* note)
    {
        Game_ControllIndicator* orb = d->rightControllerIndicator;
        orb->transform()->SetPosition(note->transform()->position());
        orb->OnTriggerEnter(*note->contactPoints().at(0)->gameObject()->GetComponent<engine::SphereCollider>());
    }
    static void Miss(Game_Note* note) { note->OnEnablerCollision(false); }
    // Reads the shared material. Tests that look for a note's own colour go through material()
    // instead.
    static engine::Color Colour(Game_Note* note)
    {
        return note->outherSphereRenderer->sharedMaterial()->GetColor("_Color");
    }
    // What the section sounds' source plays now: its clip's name, "" when silent.
    static std::string Heard(GameControlManager* d)
    {
        const engine::AudioSource* source = d->m_SpecialsAudioSource;
        return source && source->isPlaying() && source->clip() ? source->clip()->name() : std::string();
    }
    // Clears a sound still running from an earlier step, so that a later empty Heard means nothing
    // new was started.
    static void Silence(GameControlManager* d) { d->m_SpecialsAudioSource->Stop(); }

    std::vector<Game_Note*> notes;
    // Filled by the score callback and not emptied by Play, so a test that plays several charts
    // finds the points of all of them here.
    std::vector<int> points;
};

TEST_F(SpecialSectionsTest, SectionsAreNumberedByKindAndBrokenByPlainNotes)
{
    struct Case {
        std::vector<NT> types;
        std::vector<int> ids;  // -1: a plain note keeps the chart's id
        std::vector<bool> first, last;
    };
    // In the first chart the change from one-hand to two-hand notes starts section 1 with no plain
    // note between. In the second a plain note splits notes of one kind, and the lone note after
    // it is both the first and the last of its section.
    const Case cases[] = {
        {{NT::OneHandSpecial, NT::OneHandSpecial, NT::BothHandsSpecial, NT::BothHandsSpecial},
         {0, 0, 1, 1},
         {true, false, true, false},
         {false, true, false, true}},
        {{NT::OneHandSpecial, NT::OneHandSpecial, NT::RightHanded, NT::OneHandSpecial},
         {0, 0, -1, 1},
         {true, false, false, true},
         {false, true, false, true}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.types.size());
        // The fixture has already set up once, so each pass tears down before it sets up again.
        TearDown();
        SetUp();
        GameControlManager* d = Play(c.types);
        ASSERT_EQ(notes.size(), c.types.size());
        EXPECT_EQ(d->TotalEvents(), 2);
        for (std::size_t i = 0; i < notes.size(); ++i) {
            EXPECT_EQ(notes[i]->NoteRef.ComboId, c.ids[i]) << i;
            EXPECT_EQ(notes[i]->isSpecialNote, c.first[i]) << i;
            EXPECT_EQ(notes[i]->isEndSpecialNote, c.last[i]) << i;
        }
    }
}

TEST_F(SpecialSectionsTest, ATwoNoteSectionCompletesQuietly)
{
    GameControlManager* d = Play({NT::OneHandSpecial, NT::OneHandSpecial});
    Hit(d, Next(d));
    EXPECT_TRUE(d->isOnSpecialMode);
    // Two notes are a real section, with its mode, its allowed hand and its place in the count,
    // but too few for the effects and sounds. The checks below keep these two sides apart.
    EXPECT_TRUE(d->notEnoughNotes);
    EXPECT_EQ(d->allowedControl, PlayDriverView::AllowedControl::Right) << "the other orb is greyed out";
    EXPECT_TRUE(d->areAllAnimating) << "the opening flashes the platform";
    EXPECT_FALSE(d->m_Special1Open->activeSelf());

    Hit(d, Next(d));
    EXPECT_FALSE(d->isOnSpecialMode);
    EXPECT_EQ(d->TotalEventsCompleted(), 1);
    EXPECT_EQ(Heard(d), "") << "no opening, closing or success sound";
    EXPECT_FALSE(d->m_Special1Close->activeSelf());
    EXPECT_FALSE(d->m_endOfSpecialObject && d->m_endOfSpecialObject->activeSelf());
    EXPECT_EQ(d->allowedControl, PlayDriverView::AllowedControl::Both);
    // Both notes earn the section's value; a plain hit, or a hit in a failed section, gives 1000.
    EXPECT_EQ(points, (std::vector<int>{1500, 1500}));
}

TEST_F(SpecialSectionsTest, AFullSectionOpensAndClosesWithItsEffects)
{
    // Three notes are enough for the effects; compare the two-note section above.
    GameControlManager* d = Play({NT::OneHandSpecial, NT::OneHandSpecial, NT::OneHandSpecial});
    // A colour chosen by the test after the load, so that the close effect can be shown to take it
    // from the driver.
    d->m_OneHandSpecialIndicatorColor = engine::Color(0, 1, 0, 1);
    Hit(d, Next(d));
    EXPECT_TRUE(d->m_Special1Open->activeSelf());
    EXPECT_EQ(Heard(d), "combo") << "the opening sound";
    Hit(d, Next(d));
    Hit(d, Next(d));
    EXPECT_EQ(d->TotalEventsCompleted(), 1);
    EXPECT_EQ(Heard(d), "combo_end") << "the success sound";
    // The opening effect must be off by the time the closing one is on: the two are not shown
    // together.
    EXPECT_FALSE(d->m_Special1Open->activeSelf());
    EXPECT_TRUE(d->m_Special1Close->activeSelf());
    EXPECT_EQ(d->m_SpecialCloseRenderer1->material()->GetColor("_Color"), d->m_OneHandSpecialIndicatorColor);
    // Slightly more than the two seconds, because the cast to int rounds the frame count down.
    engine::Runtime::StepFrames(static_cast<int>(2.1 / FRAME), FRAME);
    EXPECT_FALSE(d->m_Special1Close->activeSelf()) << "close effects show for 2 s";
}

TEST_F(SpecialSectionsTest, MissingTheSecondOfFourFailsTheSectionAndGreysItsNotesOnly)
{
    // Section 0 has four notes; the plain note then separates the last one, of the same kind but
    // in section 1. That last note is the witness that the greying stays inside the failed
    // section.
    GameControlManager* d = Play({NT::OneHandSpecial, NT::OneHandSpecial, NT::OneHandSpecial, NT::OneHandSpecial,
                                  NT::RightHanded, NT::OneHandSpecial});
    d->m_OneHandSpecialIndicatorColor = engine::Color(0, 1, 0, 1);
    d->m_disabledSPC1Color = engine::Color(0.2f, 0.2f, 0.2f, 1);
    const engine::Color kindColour = Colour(notes[5]);

    Hit(d, Next(d));
    EXPECT_EQ(Heard(d), "combo");
    Miss(Next(d));
    EXPECT_FALSE(d->isOnSpecialMode);
    EXPECT_EQ(Heard(d), "combo_fail");
    EXPECT_EQ(*d->FailedEventsList, std::vector<int>{0});
    // The whole section is shut off, the note already hit and the two not yet released included.
    for (int i = 0; i < 4; ++i) EXPECT_FALSE(notes[i]->canSendEventSpecial) << i;

    // Ten steps of 0.1 s: even ones grey, odd ones the section colour.
    auto own = [&](int i) { return notes[i]->outherSphereRenderer->material()->GetColor("_Color"); };
    // 0.15 s falls in a grey step and 0.25 s in a coloured one. The further second goes past the
    // last step, where the notes settle on grey.
    engine::Runtime::StepFrames(static_cast<int>(0.15 / FRAME), FRAME);
    EXPECT_EQ(own(2), d->m_disabledSPC1Color);
    engine::Runtime::StepFrames(static_cast<int>(0.1 / FRAME), FRAME);
    EXPECT_EQ(own(2), d->m_OneHandSpecialIndicatorColor);
    engine::Runtime::StepFrames(static_cast<int>(1.0 / FRAME), FRAME);
    for (int i = 0; i < 4; ++i) EXPECT_EQ(own(i), d->m_disabledSPC1Color) << i;
    EXPECT_EQ(Colour(notes[5]), kindColour) << "the kind's shared material keeps its colour";

    Silence(d);
    Hit(d, Next(d));
    Hit(d, Next(d));
    // Note 0 was hit while the section ran and keeps 1500. Note 1 was missed and adds nothing, and
    // notes 2 and 3 were hit after the failure for 1000 each.
    EXPECT_EQ(points, (std::vector<int>{1500, 1000, 1000})) << "the failed section's notes score the plain value";
    EXPECT_EQ(d->TotalEventsCompleted(), 0);
    EXPECT_EQ(Heard(d), "") << "the failed section's other notes open nothing and sound nothing";
}

// Hitting the opening note of a section while another runs ends the running
// one by its own number and leaves the new one unopened and whole, whether
// or not a section was cleared as failed before.
TEST_F(SpecialSectionsTest, ANewOpeningNoteEndsTheRunningSectionByItsOwnState)
{
    for (bool earlierFailed : {false, true}) {
        SCOPED_TRACE(earlierFailed);
        TearDown();
        SetUp();
        std::vector<NT> types;
        if (earlierFailed) types = {NT::OneHandSpecial, NT::OneHandSpecial, NT::RightHanded};
        // The common part is a section of two, a plain note and a second section of two. With the
        // earlier failure ahead of it, these sections are numbers 1 and 2 instead of 0 and 1.
        for (NT t : {NT::OneHandSpecial, NT::OneHandSpecial, NT::RightHanded, NT::OneHandSpecial, NT::OneHandSpecial})
            types.push_back(t);
        GameControlManager* d = Play(types);
        std::vector<int> failed;
        if (earlierFailed) {
            Miss(Next(d));  // the opening note: the section fails unopened
            // The second miss belongs to a section that has already failed, so number 0 appears
            // once in the list and not twice.
            Miss(Next(d));
            Hit(d, Next(d));
            failed = {0};
            ASSERT_EQ(d->_LastDisposeEvent, 0);
            EXPECT_EQ(Heard(d), "combo_fail") << "the earlier section's failure";
            Silence(d);
        }
        // The number of the section about to run. It differs from the count of completed sections
        // when an earlier one failed, which is what tells the two apart in the checks below.
        const int running = earlierFailed ? 1 : 0;
        Hit(d, Next(d));
        ASSERT_TRUE(d->isOnSpecialMode);
        Game_Note* unplayed = Next(d);
        // Taken away with neither a hit nor a miss, so the section stays open past its last note
        // and only the next opening note can end it.
        unplayed->DoDisableNote();  // its last note never comes to a hand
        Hit(d, Next(d));
        Game_Note* opening = Next(d);
        Hit(d, opening);

        EXPECT_FALSE(d->isOnSpecialMode) << "the new section is not opened";
        EXPECT_EQ(d->TotalEventsCompleted(), 1);
        EXPECT_EQ(*d->FailedEventsList, failed);
        // The counter has moved on to the new section although that section was not opened.
        EXPECT_EQ(d->CurrentEventRunning(), running + 1);
        // The opening note and the front of the queue are the two notes of the new section.
        for (Game_Note* n : {opening, d->notesPool.front()})
            EXPECT_TRUE(n->canSendEventSpecial) << "the new section's notes are not failed";
        EXPECT_NE(Heard(d), "combo_fail") << "the running section ends unfailed";
    }
}

// The rail-consume effects on the controllers, placed on the stage the game
// builds: they show the hand colours from the load on, and the section's
// colour while a section runs.
TEST_F(SpecialSectionsTest, TheConsumeEffectsTakeTheSectionsColourWhileItRunsAndTheHandsOtherwise)
{
    // Three colours far apart from one another; the assertion on near further down confirms that
    // they stay distinct once loaded, since equal ones would make the later checks empty.
    inputs().DefaultIndicatorColorLeft = "FF8000";
    inputs().DefaultIndicatorColorRight = "0080FF";
    inputs().OneHandSpecialIndicatorColor = "00FF00";
    std::array<engine::ParticleSystem*, 2> effects{};  // left, right
    // The effects are added while the scene is being built, so they exist before the driver starts
    // to play. The array is captured by reference and outlives the load that fills it.
    engine::SceneManager::RegisterScene("01.ConsumeStage", [&effects] {
        BuildStage();
        for (bool left : {true, false}) {
            engine::GameObject* orb = engine::GameObject::Find(left ? "Left Indicator" : "Right Indicator");
            ASSERT_NE(orb, nullptr);
            engine::GameObject* consume = engine::GameObject::CreateChild(orb, "Consume");
            auto* helper = consume->AddComponent<Util_ConsumeSwitchHelper>();
            helper->isLeft = left;
            helper->m_system1 =
                engine::GameObject::CreateChild(consume, "Sparks")->AddComponent<engine::ParticleSystem>();
            effects[left ? 0 : 1] = helper->m_system1;
        }
    });
    GameControlManager* d = Play({NT::OneHandSpecial, NT::OneHandSpecial, NT::OneHandSpecial}, "01.ConsumeStage");
    ASSERT_NE(effects[0], nullptr);
    // Reads one point of the start gradient, which is why the test first confirms that a gradient
    // is in use.
    auto shown = [&](int hand) {
        return effects[static_cast<std::size_t>(hand)]->main.startColor.gradient.Evaluate(0.35f);
    };
    // Alpha is left out on purpose: the comparison is about the hue the effect takes, within a
    // small rounding margin.
    auto near = [](const engine::Color& a, const engine::Color& b) {
        return std::abs(a.r - b.r) < 1e-4f && std::abs(a.g - b.g) < 1e-4f && std::abs(a.b - b.b) < 1e-4f;
    };
    const engine::Color left = d->m_defaultIndicatorColorLeft, right = d->m_defaultIndicatorColorRight;
    const engine::Color section = d->m_OneHandSpecialIndicatorColor;
    ASSERT_FALSE(near(left, right) || near(left, section) || near(right, section));
    for (int hand = 0; hand < 2; ++hand)
        EXPECT_TRUE(effects[static_cast<std::size_t>(hand)]->main.startColor.isGradient) << hand;
    EXPECT_TRUE(near(shown(0), left)) << "from the load on";
    EXPECT_TRUE(near(shown(1), right));

    // A one-hand section is played by the right orb, yet the effects on both hands change colour.
    Hit(d, Next(d));
    ASSERT_TRUE(d->isOnSpecialMode);
    EXPECT_TRUE(near(shown(0), section)) << "both hands while the section runs";
    EXPECT_TRUE(near(shown(1), section));
    Hit(d, Next(d));
    Hit(d, Next(d));
    ASSERT_EQ(d->TotalEventsCompleted(), 1);
    EXPECT_TRUE(near(shown(0), left)) << "each hand's own once it ends";
    EXPECT_TRUE(near(shown(1), right));
}

TEST_F(SpecialSectionsTest, TheResultsCountCompletedSectionsOfTheirTotal)
{
    // The two special notes are sections of one note each. The first is hit and completes, the
    // second is missed, which gives 1 completed of 2.
    GameControlManager* d = Play({NT::OneHandSpecial, NT::RightHanded, NT::OneHandSpecial});
    Hit(d, Next(d));
    Hit(d, Next(d));
    Miss(Next(d));
    EXPECT_EQ(d->TotalEventsCompleted(), 1);
    EXPECT_EQ(d->TotalEvents(), 2);
}

TEST_F(SpecialSectionsTest, InSpiralPlayTheCloseEffectsNeverStay)
{
    GameControlManager* d = Play({NT::OneHandSpecial});
    d->spiralMode = true;
    // Called directly, without playing a section to its end, so that spiral mode alone decides the
    // outcome.
    d->ShowCloseEffects();
    EXPECT_FALSE(d->m_Special1Close->activeSelf());
    EXPECT_FALSE(d->AreSpecialEffectsBeingPlayed());
}

// A section of rails closes with its last rail: held to the end it
// completes, missed it fails the section like any missed note.
TEST_F(SpecialSectionsTest, TheClosingRailCompletesItsSectionOnlyWhenHeld)
{
    for (bool held : {true, false}) {
        SCOPED_TRACE(held);
        TearDown();
        SetUp();
        for (int i = 0; i < 3; ++i) {
            const float ms = 21000.0f + 3000.0f * static_cast<float>(i);
            Note rail = At(ms, NT::OneHandSpecial);
            std::vector<Note::Point> points;
            // Five points 250 ms apart make a rail of one second: the first runs from depth 420 to
            // 440. The next rail starts 3 s after this one did, so they do not overlap.
            for (int p = 0; p < 5; ++p) points.push_back({0, 0, (ms + 250.0f * static_cast<float>(p)) / 1000 * 20});
            rail.Segments = points;
            normalNotes()[ms] = {rail};
        }
        GameControlManager* d = LoadStage();
        ASSERT_TRUE(StepUntil([&] { return d->isPlaying; }));
        d->outcomes.OnScore = [this](const HitResult& hit) { points.push_back(hit.points); };
        std::vector<Game_Note*> rails(d->notesPool.begin(), d->notesPool.end());
        ASSERT_EQ(rails.size(), 3u);
        ASSERT_TRUE(rails[2]->isEndSpecialNote);
        // Opens the section with the right hand by a direct call, as no orb touches the rails in
        // this test.
        d->OnSpecialNoteHit(Game_Note::rightControllerAlias, false, rails[0]->NoteRef.ComboId);
        for (std::size_t i = 0; i < rails.size(); ++i) {
            Game_Note* rail = Next(d);
            const bool full = i < 2 || held;
            // A rail counts as held when the colliders passed match its total. The count is
            // written by hand, and reaching the end point then makes the rail judge itself. The
            // first two are held in both passes, so the last one alone makes the difference.
            rail->currentColliders = full ? static_cast<int>(rail->totalColliders) : 0;
            rail->OnEndPointCollision();
        }
        EXPECT_FALSE(d->isOnSpecialMode);
        EXPECT_EQ(d->TotalEventsCompleted(), held ? 1 : 0);
        // A failure adds an entry, so the list is empty exactly in the pass where the rail was
        // held.
        EXPECT_EQ(d->FailedEventsList->empty(), held);
        EXPECT_EQ(Heard(d), held ? "combo_end" : "combo_fail");
    }
}

TEST_F(SpecialSectionsTest, ATwoHandSectionColoursBothOrbsAndShowsItsPoints)
{
    GameControlManager* d = Play({NT::BothHandsSpecial, NT::BothHandsSpecial, NT::BothHandsSpecial});
    // The recorder set by Play is removed; this test takes its points from the score manager's
    // totals instead.
    d->outcomes.OnScore = nullptr;
    auto* hud = engine::GameObject::Create("Score");
    auto* score = hud->AddComponent<Game_ScoreManager>();
    score->m_gameController = d;
    score->m_specialScoreTextField = engine::GameObject::CreateChild(hud, "Special")->AddComponent<engine::Text>();
    // Gives the score manager a frame of its own before the first hit has to be counted.
    engine::Runtime::Step(FRAME);
    d->m_TwoHandSpecialIndicatorColor = engine::Color(1, 1, 0, 1);
    // Set by hand on both orbs, because Hit moves the right orb alone and leaves the left one
    // where it is.
    d->leftControllerIndicator->areControllsClose = d->rightControllerIndicator->areControllsClose = true;

    Hit(d, Next(d));
    ASSERT_TRUE(d->isOnSpecialMode);
    EXPECT_TRUE(d->isType2Special);
    // The orbs are read after a frame has passed since the section opened.
    engine::Runtime::Step(FRAME);
    EXPECT_EQ(d->m_leftIndicatorRenderer->material()->GetColor("_Color"), d->m_TwoHandSpecialIndicatorColor);
    EXPECT_EQ(d->m_rightIndicatorRenderer->material()->GetColor("_Color"), d->m_TwoHandSpecialIndicatorColor);
    Hit(d, Next(d));
    Hit(d, Next(d));
    EXPECT_EQ(d->TotalEventsCompleted(), 1);
    EXPECT_TRUE(score->m_specialScoreTextField->gameObject()->activeSelf());
    // The section's points after the modifiers: all the play has scored.
    const PlayHitTotals& totals = Game_ScoreManager::CurrentPlayTotals;
    // Three judged notes in total means that nothing outside the section has scored, so the sum of
    // all points must equal the number shown for the section.
    EXPECT_EQ(totals.TotalPerfectNotes + totals.TotalNormalNotes + totals.TotalBadNotes, 3);
    const int sum = totals.totalPerfectPoints + totals.totalGoodPoints + totals.totalPoorPoints;
    EXPECT_GT(sum, 0);
    EXPECT_EQ(score->m_specialScoreTextField->text(), std::to_string(sum));
    EXPECT_EQ(d->m_leftIndicatorRenderer->material()->GetColor("_Color"), d->m_defaultIndicatorColorLeft);
}

TEST_F(SpecialSectionsTest, TwoSectionsFailedInTurnBothEndGrey)
{
    GameControlManager* d =
        Play({NT::OneHandSpecial, NT::OneHandSpecial, NT::RightHanded, NT::BothHandsSpecial, NT::BothHandsSpecial});
    d->m_disabledSPC1Color = engine::Color(0.2f, 0.2f, 0.2f, 1);
    d->m_disabledSPC2Color = engine::Color(0.4f, 0.4f, 0.4f, 1);
    Miss(Next(d));
    // The section failed with its opening note, so its second note is cleared without another
    // verdict.
    Next(d)->DoDisableNote();
    Hit(d, Next(d));
    // Three frames are less than the first blink step of 0.1 s, so the second failure arrives
    // while the first section is still blinking.
    engine::Runtime::StepFrames(3, FRAME);  // the first blink is under way
    Miss(Next(d));
    EXPECT_EQ(*d->FailedEventsList, (std::vector<int>{0, 1}));
    // Longer than a full blink of ten steps. Each section must end in the grey of its own kind; a
    // second blink that replaced the first would leave notes 0 and 1 unfinished.
    engine::Runtime::StepFrames(static_cast<int>(1.2 / FRAME), FRAME);
    auto own = [&](int i) { return notes[i]->outherSphereRenderer->material()->GetColor("_Color"); };
    EXPECT_EQ(own(0), d->m_disabledSPC1Color);
    EXPECT_EQ(own(1), d->m_disabledSPC1Color);
    EXPECT_EQ(own(3), d->m_disabledSPC2Color);
    EXPECT_EQ(own(4), d->m_disabledSPC2Color);
}

// In force play a failed section's notes end grey on their boxing spheres:
// each note's own copy, while the notes outside the section keep sharing
// their kind's sphere, untouched.
TEST_F(SpecialSectionsTest, InForcePlayAFailedSectionEndsGreyOnEachNotesOwnBoxingSphere)
{
    // Set before the load, as the notes become boxing notes when they are built; the assertion on
    // IsBoxingNote confirms it.
    inputs().modifiers.NotePunchThreshold = 1;
    GameControlManager* d = Play({NT::OneHandSpecial, NT::OneHandSpecial, NT::RightHanded, NT::OneHandSpecial});
    d->m_disabledSPC1Color = engine::Color(0.2f, 0.2f, 0.2f, 1);
    ASSERT_TRUE(notes[0]->IsBoxingNote);
    // Note 3 is of the same kind but in the next section, so its sphere stands for the shared one.
    engine::Renderer* shared = notes[3]->boxingSphereRenderer;
    ASSERT_NE(shared, nullptr);
    const engine::Color kindColour = shared->sharedMaterial()->GetColor("_Color");

    Miss(Next(d));
    EXPECT_EQ(*d->FailedEventsList, std::vector<int>{0});
    engine::Runtime::StepFrames(static_cast<int>(1.2 / FRAME), FRAME);
    for (int i = 0; i < 2; ++i) {
        engine::Renderer* sphere = notes[i]->boxingSphereRenderer;
        // A sphere below the note in the hierarchy is the note's own; the shared one belongs to
        // the kind.
        ASSERT_TRUE(sphere->transform()->IsChildOf(notes[i]->transform())) << i;
        EXPECT_EQ(sphere->sharedMaterial()->GetColor("_Color"), d->m_disabledSPC1Color) << i;
    }
    // Separate materials, so that colouring one note cannot reach the other.
    EXPECT_NE(notes[0]->boxingSphereRenderer->sharedMaterial(), notes[1]->boxingSphereRenderer->sharedMaterial());
    EXPECT_EQ(notes[3]->boxingSphereRenderer, shared);
    // Asking the shared renderer for material() could create a copy of its own, so the test reads
    // sharedMaterial throughout and checks here that no copy was made.
    EXPECT_FALSE(shared->hasInstancedMaterial());
    EXPECT_EQ(shared->sharedMaterial()->GetColor("_Color"), kindColour);
}

}  // namespace
}  // namespace orvex::testing
