/*
 * Checks which look a note wears (plain, holo ring, vanish, rainbow or direction arrow) and which
 * parts and materials it owns rather than shares with its kind. Each test sets modifiers, fills
 * the normal notes, builds a track and inspects the notes in its pool. Modifiers mostly have to be
 * set before the build, because that is when a note picks its look; later changes reach it through
 * a reset, a power-up or a field set by hand. Several settings are static, so the fixture puts
 * them back after each test.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/math/Random.h"
#include "engine/render/Material.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/PlayableDirector.h"
#include "engine/render/Renderer.h"
#include "notes/Game_Note.h"
#include "shell/play/StageFixture.h"
#include "state/InfoProviderSettings.h"
#include "state/InfoProviderStatics.h"
#include "state/ModifierSelection.h"
#include "state/PlaySpeed.h"
#include "state/PowerupRules.h"

namespace orvex::testing {
namespace {

using NT = Note::NoteType;

class NoteLooksTest : public StageTest {
protected:
    // These statics outlive the stage, so a value left behind would change the looks in the next
    // test. Tests that loop over cases also call this by hand, so it has to work several times
    // within one test.
    void TearDown() override
    {
        InfoProviderStatics::VanishMode = 0;
        PowerupRules::BaseVanishMode = PowerupRules::baseRainbowMode = false;
        PowerupRules::vanishDistance = 0.75f;
        StageTest::TearDown();
    }
    // Call it after the modifiers are set. Notes lie one second apart from 30000 ms and all are
    // right-handed, so they share one kind.
    GameControlManager* Build(int count = 12)
    {
        for (int i = 0; i < count; ++i) {
            // The third Note argument is the time in seconds times 20: note 0 gets 30000 / 1000 *
            // 20 = 600, note 1 gets 620. The hand-made notes further down follow the same rule.
            const float ms = 30000.0f + 1000.0f * static_cast<float>(i);
            normalNotes()[ms] = {Note(0, 0, ms / 1000 * 20, "n", -1, NT::RightHanded)};
        }
        return BuildTrack();
    }
    // The note carries a copy of the part under itself.
    static bool Owns(Game_Note* note, engine::GameObject* part)
    {
        // A null part counts as not owned. Ownership is read from the hierarchy: a shared part
        // hangs somewhere other than under the note.
        return part && part->transform()->IsChildOf(note->transform());
    }
    static bool OwnDissolve(Game_Note* note)
    {
        // Three things must hold: the note has a dissolve material, its vanish renderer uses that
        // very material, and it is not the one on the body. A missing material ends the test at
        // the first step with false.
        return note->vanishMaterialTween && note->vanishObject->sharedMaterial() == note->vanishMaterialTween &&
               note->vanishMaterialTween != note->outherSphereRenderer->sharedMaterial();
    }
};

// Throughout these tests visionModifierTarget is 1 for vanish, 0 for rainbow and -1 for neither.
TEST_F(NoteLooksTest, WithBothModifiersADrawOfFiveToNineVanishesAndTheRestTurnRainbow)
{
    inputs().modifiers.RainbowMode = true;
    InfoProviderStatics::VanishMode = 1;
    GameControlManager* d = Build();
    bool seen[2] = {false, false};
    for (Game_Note* note : d->notesPool) {
        // The same draw the note's set-up makes, from the engine's seeded generator.
        const auto state = engine::Random::state();
        // Integers from 0 to 9, so above 4 is five values out of ten. The generator's state is put
        // back afterwards so that the reset draws this same number; without that the note would
        // get the next one. It also relies on the look being the first thing the reset draws.
        const int draw = engine::Random::Range(0, 10);
        engine::Random::setState(state);
        note->ResetNoteOnTimeJump();
        const int look = draw > 4 ? 1 : 0;
        EXPECT_EQ(note->visionModifierTarget, look) << draw;
        if (look == 1) {
            EXPECT_TRUE(OwnDissolve(note));
        }
        seen[look] = true;
    }
    // Both looks have to turn up among the twelve notes, or one branch would go unchecked. The
    // seeded generator keeps this repeatable.
    EXPECT_TRUE(seen[0] && seen[1]);
}

TEST_F(NoteLooksTest, TheVanishLookGivesEachNoteItsOwnDissolvingMaterial)
{
    InfoProviderStatics::VanishMode = 1;
    GameControlManager* d = Build(2);
    Game_Note* a = d->notesPool[0];
    Game_Note* b = d->notesPool[1];
    ASSERT_EQ(a->visionModifierTarget, 1);
    EXPECT_TRUE(OwnDissolve(a));
    // With one material between them, dissolving one note would dissolve the other too.
    EXPECT_NE(a->vanishMaterialTween, b->vanishMaterialTween);
    // -0.5 is the undissolved start of the range; a fully dissolved note reaches 1.
    EXPECT_FLOAT_EQ(a->vanishMaterialTween->GetFloat("_DisAmount"), -0.5f);
    EXPECT_EQ(a->vanishMaterialTween->GetColor("_DisLineColor"), a->NoteColor);
    EXPECT_FALSE(a->outherSphereRenderer->enabled());
    EXPECT_TRUE(a->vanishObject->gameObject()->activeSelf());
}

TEST_F(NoteLooksTest, AnExperienceStageShowsNoLook)
{
    inputs().modifiers.RainbowMode = true;
    inputs().modifiers.HoloMode = true;
    InfoProviderStatics::VanishMode = 1;
    GameControlManager* d = Build(3);
    auto* timeline = engine::GameObject::Create("Timeline")->AddComponent<engine::PlayableDirector>();
    // The timeline is what makes this an experience stage. It is set after the build, so each note
    // is reset below to pick its look again.
    d->SetCustomStageTimeline(timeline);
    for (Game_Note* note : d->notesPool) {
        note->ResetNoteOnTimeJump();
        EXPECT_EQ(note->visionModifierTarget, -1);
        EXPECT_FALSE(note->HoloModeRing->activeSelf());
    }
}

TEST_F(NoteLooksTest, TheLooksStartFurtherAwayOnAFasterTrack)
{
    for (int speed : {0, 1}) {
        SCOPED_TRACE(speed);
        // Ends the stage that the framework or the previous round set up, then starts a new one,
        // so the calls stay paired and the framework's own TearDown closes the last. The settings
        // must follow SetUp.
        TearDown();
        SetUp();
        ModifierSelection::SetVanishModDistance(20);
        ModifierSelection::SetVanishModSpeed(2);
        inputs().modifiers.SpeedLevel = speed;
        GameControlManager* d = Build(1);
        const float factor = d->SpeedLevel() / PlaySpeed::BASE_SPEED;
        // At level 1 the distance becomes 20 * 1.75 = 35 and the speed 2 * 1.75 = 3.5. The track
        // is faster by the same factor, so the look begins equally long before the note arrives.
        EXPECT_FLOAT_EQ(factor, speed == 0 ? 1.0f : 1.75f);
        EXPECT_FLOAT_EQ(d->notesPool.front()->distanceVanish, 20 * factor);
        EXPECT_FLOAT_EQ(d->notesPool.front()->speedVanish, 2 * factor);
    }
}

TEST_F(NoteLooksTest, AVanishPowerupScalesTheDistanceByTheRoomFactor)
{
    struct Case {
        bool baseVanish;
        float factor, expected;
    };
    // Without the base mode the factor is used as it is, 0.75. With it the factor is added to one,
    // 1 + 0.75 = 1.75. A factor of 0 leaves the distance unchanged instead of reducing it to
    // nothing.
    const Case cases[] = {{false, 0.75f, 0.75f}, {true, 0.75f, 1.75f}, {false, 0, 1}};
    GameControlManager* d = Build(3);
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        // Each case takes its own note, because the power-up changes distanceVanish in place and a
        // second one would multiply the first result.
        Game_Note* note = d->notesPool[i];
        PowerupRules::BaseVanishMode = cases[i].baseVanish;
        PowerupRules::vanishDistance = cases[i].factor;
        const float before = note->distanceVanish;
        note->ActivateVanishPowerup();
        EXPECT_FLOAT_EQ(note->distanceVanish, before * cases[i].expected) << i;
        EXPECT_EQ(note->visionModifierTarget, 1);
        EXPECT_TRUE(OwnDissolve(note));
    }
}

TEST_F(NoteLooksTest, SizePowerupsMultiplyAndAHostHidesEveryLook)
{
    GameControlManager* d = Build(2);
    Game_Note* note = d->notesPool[0];
    // A bare container replaces the note's own, so its scale is known. The transform and
    // cumulativeContainerScale are given the same value to keep them in step.
    note->m_wrapContainer = engine::GameObject::CreateChild(note->gameObject(), "Body");
    note->m_wrapContainer->transform()->SetLocalScale(engine::Vector3(2, 2, 2));
    note->cumulativeContainerScale = engine::Vector3(2, 2, 2);
    const engine::Vector3 start = note->cumulativeContainerScale;
    note->ActivateSmolPowerup();
    note->ActivateEnbiggenPowerup();
    // The two power-ups combine to 1.5, taking the scale from 2 to 3. If the second replaced the
    // first instead of multiplying, the result would differ.
    EXPECT_FLOAT_EQ(note->m_wrapContainer->transform()->localScale().x, start.x * 1.5f);

    Game_Note* host = d->notesPool[1];
    // Switches on the note's own copies of all three looks first, so that there is something to
    // hide and the shared parts are left alone.
    for (engine::GameObject* look : {host->HoloModeRing, host->vanishObject->gameObject(), host->rainbowObject})
        host->OwnLookPart(look)->SetActive(true);
    host->HostPowerup(engine::GameObject::Create("Powerup"));
    EXPECT_FALSE(host->HoloModeRing->activeSelf());
    EXPECT_FALSE(host->vanishObject->gameObject()->activeSelf());
    EXPECT_FALSE(host->rainbowObject->activeSelf());
    EXPECT_FALSE(host->outherSphereRenderer->enabled());
}

TEST_F(NoteLooksTest, NearTheCameraANoteDissolvesOrTurnsRainbow)
{
    InfoProviderStatics::VanishMode = 1;
    ModifierSelection::SetVanishModSpeed(2);
    GameControlManager* d = Build(2);
    Game_Note* vanishing = d->notesPool[0];
    d->CheckNotesQueue(vanishing->NoteTimeOnMS);
    // Far beyond any real distance, so the dissolve starts at once wherever the note is.
    vanishing->distanceVanish = 1e6f;
    engine::Runtime::StepFrames(10, FRAME);
    const float amount = vanishing->vanishMaterialTween->GetFloat("_DisAmount");
    EXPECT_GT(amount, -0.5f);
    EXPECT_FALSE(vanishing->InVanish);
    // From -0.5 to 1 is 1.5, which at 2 a second takes 0.75 s. The first ten frames fall short of
    // that and these go well past it, so the amount must also stop at exactly 1.
    engine::Runtime::StepFrames(72, FRAME);
    EXPECT_TRUE(vanishing->InVanish) << "0.75 s at 2 a second dissolves it";
    EXPECT_FLOAT_EQ(vanishing->vanishMaterialTween->GetFloat("_DisAmount"), 1);

    InfoProviderStatics::VanishMode = 0;
    inputs().modifiers.RainbowMode = true;
    Game_Note* rainbow = d->notesPool[0];
    // The modifiers changed after the build and the note is not reset, so its target is set by
    // hand to rainbow.
    rainbow->visionModifierTarget = 0;
    d->CheckNotesQueue(rainbow->NoteTimeOnMS);
    // The note is stepped first with no reach and then with a huge one, which shows that the
    // distance is what triggers the look.
    rainbow->distanceVanish = 0;  // still too far
    engine::Runtime::StepFrames(3, FRAME);
    EXPECT_FALSE(rainbow->InRainbow);
    rainbow->distanceVanish = 1e6f;
    engine::Runtime::StepFrames(3, FRAME);
    EXPECT_TRUE(rainbow->InRainbow);
    EXPECT_TRUE(Owns(rainbow, rainbow->rainbowObject));
    EXPECT_TRUE(rainbow->rainbowObject->activeSelf());
    EXPECT_FALSE(rainbow->outherSphereRenderer->enabled());
}

TEST_F(NoteLooksTest, TheHoloLookSwapsTheSphereForARingInTheKindsColour)
{
    for (bool holo : {false, true}) {
        SCOPED_TRACE(holo);
        TearDown();
        SetUp();
        inputs().modifiers.HoloMode = holo;
        GameControlManager* d = Build(1);
        Game_Note* note = d->notesPool.front();
        EXPECT_EQ(note->HoloModeRing->activeSelf(), holo);
        EXPECT_EQ(note->outherSphereRenderer->enabled(), !holo);
        // Checked in both rounds: the ring's material has the note's colour even while the ring is
        // hidden.
        EXPECT_EQ(note->holoRingRenderer->sharedMaterial()->GetColor("_Color"), note->NoteColor);
        // Holo is not one of the vision modifiers, so it leaves the target at -1 and can be
        // combined with vanish.
        EXPECT_EQ(note->visionModifierTarget, -1);
    }
}

// A note carries a copy of a look only once it shows it; until then it names
// the part its kind shares, which stays hidden and keeps the kind's material
// whatever another note of the kind does to its own copy.
TEST_F(NoteLooksTest, ANoteCarriesOnlyTheLooksItShowsAndTheSharedOnesStayAsTheyWere)
{
    struct Case {
        const char* name;
        bool holo;
        int vanish;
        bool directional;
    };
    const Case cases[] = {{"plain", false, 0, false},
                          {"holo", true, 0, false},
                          {"vanish", false, 1, false},
                          {"holo and vanish", true, 1, false},
                          {"directional", false, 0, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TearDown();
        SetUp();
        inputs().modifiers.HoloMode = c.holo;
        InfoProviderStatics::VanishMode = c.vanish;
        InfoProviderSettings::SetDirectionalNotes(c.directional);
        // One note points down and the other has no direction, so the directional case covers a
        // note with an arrow and one without.
        Note pointed(0, 0, 600, "down", -1, NT::RightHanded);
        pointed.Direction = Note::NoteDirection::Bottom;
        normalNotes()[30000] = {pointed};
        normalNotes()[31000] = {Note(0, 0, 620, "n", -1, NT::RightHanded)};
        GameControlManager* d = BuildTrack();
        ASSERT_EQ(d->notesPool.size(), 2u);
        for (Game_Note* note : d->notesPool) {
            const bool arrow = c.directional && note->NoteRef.Direction != Note::NoteDirection::None;
            EXPECT_EQ(Owns(note, note->HoloModeRing), c.holo);
            // Vanish has two parts. A note takes the plain one without holo and the holo one with
            // it, not both.
            EXPECT_EQ(Owns(note, note->vanishObject->gameObject()), c.vanish && !c.holo);
            EXPECT_EQ(Owns(note, note->vanishHoloObject->gameObject()), c.vanish && c.holo);
            EXPECT_EQ(Owns(note, note->m_directionObject), arrow);
            EXPECT_FALSE(Owns(note, note->rainbowObject));
            EXPECT_FALSE(Owns(note, note->boxingSphereRenderer->gameObject()));
            EXPECT_TRUE(Owns(note, note->outherSphereRenderer->gameObject())) << "every note shows its body";
            EXPECT_FALSE(Owns(note, note->m_perfectSignal->gameObject())) << "signalled only in the perfect window";
            EXPECT_EQ(note->holoRingRenderer->gameObject(), note->HoloModeRing);
            for (engine::Renderer* look : {note->vanishObject, note->vanishHoloObject}) {
                // A part the note owns may be visible and dissolving; the two checks below are for
                // parts still shared with the kind.
                if (Owns(note, look->gameObject())) continue;
                EXPECT_FALSE(look->gameObject()->activeSelf());
                EXPECT_NE(look->sharedMaterial(), note->vanishMaterialTween) << "no note's dissolve reaches the kind";
            }
        }
    }
}

// The power-ups switch looks mid-song: the note takes its copy then, and the
// other notes of its kind keep sharing the hidden part.
TEST_F(NoteLooksTest, APowerupsLookIsCopiedIntoTheNoteItReaches)
{
    normalNotes()[30000] = {Note(0, 0, 600, "n", -1, NT::RightHanded)};
    normalNotes()[31000] = {Note(0, 0, 620, "n", -1, NT::RightHanded)};
    Note rail(0, 0, 640, "r", -1, NT::RightHanded);
    // The segments are what make this note a rail, which IsRail confirms below.
    rail.Segments = std::vector<Note::Point>{{0, 0, 640}, {0, 0, 650}, {0, 0, 660}};
    normalNotes()[32000] = {rail};
    GameControlManager* d = BuildTrack();
    ASSERT_EQ(d->notesPool.size(), 3u);
    Game_Note* vanishing = d->notesPool[0];
    Game_Note* other = d->notesPool[1];
    Game_Note* railNote = d->notesPool[2];
    ASSERT_TRUE(railNote->IsRail());
    // Taken from the other note before the power-up, so the checks afterwards can show that it
    // still names the same hidden part.
    engine::GameObject* sharedVanish = other->vanishObject->gameObject();
    ASSERT_FALSE(Owns(vanishing, vanishing->vanishObject->gameObject()));

    vanishing->ActivateVanishPowerup();
    EXPECT_TRUE(Owns(vanishing, vanishing->vanishObject->gameObject()));
    EXPECT_TRUE(vanishing->vanishObject->gameObject()->activeSelf());
    EXPECT_TRUE(OwnDissolve(vanishing));
    EXPECT_EQ(other->vanishObject->gameObject(), sharedVanish);
    EXPECT_FALSE(sharedVanish->activeSelf());
    EXPECT_NE(other->vanishObject->sharedMaterial(), vanishing->vanishMaterialTween);

    // On a rail this power-up brings up the holo ring although holo mode is off, so the rail takes
    // its own copy.
    railNote->ActivateSmolPowerup();
    EXPECT_TRUE(Owns(railNote, railNote->HoloModeRing));
    EXPECT_TRUE(railNote->HoloModeRing->activeSelf());
    // The renderer field must move to the copy along with the object field, or later colour
    // changes would go to the shared ring.
    EXPECT_EQ(railNote->holoRingRenderer->gameObject(), railNote->HoloModeRing);
    EXPECT_FALSE(Owns(other, other->HoloModeRing));
    EXPECT_FALSE(other->HoloModeRing->activeSelf());
}

}  // namespace
}  // namespace orvex::testing
