/*
 * Checks the colours, rings, tiles, gauges and stage hooks of a playing stage by calling the
 * driver and reading back materials, active flags and indexes. The tests start from Play(), which
 * loads a stage with one far-off note, steps until it plays and then gives the driver five colours
 * that cannot be mistaken for each other. Modifiers that a test needs are written to inputs()
 * before Play(). Effects that take time are advanced in FRAME steps between two readbacks, while
 * the rest is checked right after the call.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/PlayableDirector.h"
#include "engine/render/Renderer.h"
#include "notes/BoxingModeHelper.h"
#include "notes/Game_ControllIndicator.h"
#include "notes/Game_Note.h"
#include "notes/Game_ScoreManager.h"
#include "play/GameControlManager.h"
#include "shell/play/StageFixture.h"

namespace orvex::testing {
namespace {

using AC = PlayDriverView::AllowedControl;

// Pairwise different, so a match with one rules out the other four. LEFT has only red and RIGHT
// only blue, which lets the tile tests tell two flashes apart by a single channel.
const engine::Color LEFT(1, 0, 0, 1), RIGHT(0, 0, 1, 1), ONE(0, 1, 0, 1), TWO(1, 1, 0, 1), GREY(0.3f, 0.3f, 0.3f, 1);

// Returns the colour by value, so a result kept from before a step can be compared with a later
// one.
engine::Color ColourOf(engine::Renderer* r, const char* property = "_Color")
{
    return r->material()->GetColor(property);
}

// The stage set up and playing, with distinct colours for every look.
class LooksTest : public StageTest {
protected:
    // The colours are replaced only once the stage plays, so whatever was drawn before that needs
    // a redraw, such as DoShader or a change of the hands, before it shows them.
    GameControlManager* Play()
    {
        // The note's depth is its time in seconds times 20, so 30000 ms gives 600. The time lies
        // well beyond the few seconds that a test steps, so the note is still in the pool when a
        // test asks for it.
        normalNotes()[30000] = {Note(0, 0, 30 * 20, "n", -1, Note::NoteType::RightHanded)};
        GameControlManager* d = LoadStage();
        EXPECT_TRUE(StepUntil([&] { return d->isPlaying; }));
        d->m_defaultIndicatorColorLeft = LEFT;
        d->m_defaultIndicatorColorRight = RIGHT;
        d->m_OneHandSpecialIndicatorColor = ONE;
        d->m_TwoHandSpecialIndicatorColor = TWO;
        d->m_disabledIndicatorColor = GREY;
        return d;
    }
    static engine::Color Left(GameControlManager* d) { return ColourOf(d->m_leftIndicatorRenderer); }
    static engine::Color Right(GameControlManager* d) { return ColourOf(d->m_rightIndicatorRenderer); }
};

// Without a change both hands keep their own colours, whichever hand is allowed. With a change, a
// single allowed hand turns ONE and the other GREY, while both hands turn TWO only if they are
// close. The allowed control is stored in every case, even when the colours stay.
TEST_F(LooksTest, DoShaderColoursBothHandsAndSetsWhichMayHit)
{
    GameControlManager* d = Play();
    // The first component is the emission strength that the loop expects on the right indicator,
    // in every row.
    d->m_maxMinEmissionStrength = {2.5f, 0};
    struct Case {
        bool change;
        AC control;
        bool close;
        engine::Color left, right;
    };
    // The rows run on one driver in this order, so each starts from the look the row before it
    // left. The last row therefore also shows both hands going back from TWO to their own colours.
    const Case cases[] = {
        {false, AC::Both, false, LEFT, RIGHT}, {false, AC::Left, false, LEFT, RIGHT},
        {true, AC::Right, false, GREY, ONE},   {true, AC::Left, false, ONE, GREY},
        {true, AC::Both, true, TWO, TWO},      {true, AC::Both, false, LEFT, RIGHT},
    };
    for (const Case& c : cases) {
        // Packs both inputs into one number: the control's value times ten, plus 1 for a change.
        SCOPED_TRACE(static_cast<int>(c.control) * 10 + c.change);
        // Setting the flag on the right indicator alone is enough to turn both hands TWO in the
        // fifth row.
        d->rightControllerIndicator->areControllsClose = c.close;
        d->DoShader(c.change, c.control);
        EXPECT_EQ(d->allowedControl, c.control);
        EXPECT_EQ(Left(d), c.left);
        EXPECT_EQ(ColourOf(d->m_leftIndicatorRenderer, "_EmissionColor"), c.left);
        EXPECT_EQ(Right(d), c.right);
        EXPECT_EQ(ColourOf(d->m_rightIndicadorRing), c.right);
        EXPECT_EQ(ColourOf(d->m_rightIndicadorRingPunch), c.right);
        // The neon renderer can hold several materials, and the hand's colour is expected on the
        // last of them.
        EXPECT_EQ(d->m_leftNeonIndicatorRender->materials().back()->GetColor("_Color"), c.left);
        EXPECT_FLOAT_EQ(d->m_rightIndicatorRenderer->material()->GetFloat("_EmissionStrength"), 2.5f);
    }
}

// Here nothing calls DoShader directly: the frames themselves must notice that the hands came
// together or parted. Each half of the test first checks the redraw on the change, then paints a
// foreign colour and checks that it survives further frames. A redraw in each frame would wipe the
// paint.
TEST_F(LooksTest, TheTwoHandLookFollowsTheHandsAndRedrawsOnlyOnAChange)
{
    GameControlManager* d = Play();
    // Both flags are set, as the two-hand look is wanted inside a section of the two-hand type.
    d->isOnSpecialMode = d->isType2Special = true;
    Game_ControllIndicator* orb = d->rightControllerIndicator;
    orb->areControllsClose = true;
    engine::Runtime::StepFrames(5, FRAME);
    EXPECT_EQ(Left(d), TWO);
    EXPECT_EQ(Right(d), TWO);
    // While the hands stay close nothing is redrawn: a colour painted over
    // the orb stays there.
    const engine::Color painted(0.5f, 0.25f, 0.75f, 1);
    d->m_leftIndicatorRenderer->material()->SetColor("_Color", painted);
    engine::Runtime::StepFrames(5, FRAME);
    EXPECT_EQ(Left(d), painted);
    // Parting the hands is a change too, so it wipes the painted colour and brings back each
    // hand's own.
    orb->areControllsClose = false;
    engine::Runtime::StepFrames(5, FRAME);
    EXPECT_EQ(Left(d), LEFT);
    EXPECT_EQ(Right(d), RIGHT);
    // The same probe for the parted state: without a further change the paint must stay.
    d->m_leftIndicatorRenderer->material()->SetColor("_Color", painted);
    engine::Runtime::StepFrames(5, FRAME);
    EXPECT_EQ(Left(d), painted);
}

// A punch threshold puts the punch ring in place of the plain ring on the playing hand. One-hand
// mode takes both rings and the indicator's renderer away from the other hand. The two modifiers
// are tested together, so the right side shows the ring swap and the left side the hiding.
TEST_F(LooksTest, ForcePlayShowsPunchRingsAndOneHandModeHidesTheIdleHand)
{
    inputs().modifiers.NotePunchThreshold = 2;
    inputs().modifiers.OneHandMode = true;
    inputs().PointerController = 0;  // the pointer in the right hand: the right hand plays
    GameControlManager* d = Play();
    // The ring and gauge checks below mean nothing unless the modifier has reached the driver, so
    // the test stops here if it has not.
    ASSERT_EQ(d->notePunchThreshold, 2);
    EXPECT_TRUE(d->m_rightIndicadorPunchGO->activeSelf());
    EXPECT_FALSE(d->m_rightIndicadorGO->activeSelf());
    EXPECT_FALSE(d->m_leftIndicadorGO->activeSelf());
    EXPECT_FALSE(d->m_leftIndicadorPunchGO->activeSelf());
    EXPECT_FALSE(d->m_leftIndicatorRenderer->enabled());
    EXPECT_TRUE(d->m_rightIndicatorRenderer->enabled());
    ASSERT_NE(BoxingModeHelper::s_instance, nullptr);
    EXPECT_TRUE(BoxingModeHelper::s_instance->gameObject()->activeSelf()) << "the gauges show in force play";
}

// The counterpart with the modifiers left as the fixture sets them: plain ring on, punch ring off,
// and the gauge object present but inactive.
TEST_F(LooksTest, OutsideForcePlayThePlainRingsShowAndTheGaugesHide)
{
    GameControlManager* d = Play();
    EXPECT_TRUE(d->m_leftIndicadorGO->activeSelf());
    EXPECT_FALSE(d->m_leftIndicadorPunchGO->activeSelf());
    EXPECT_TRUE(d->m_leftIndicatorRenderer->enabled());
    ASSERT_NE(BoxingModeHelper::s_instance, nullptr);
    EXPECT_FALSE(BoxingModeHelper::s_instance->gameObject()->activeSelf());
}

// Each single flash takes the tile at currPlatformIndex and moves the index on, wrapping at the
// end. If that tile is still animating, the request is dropped and the index stays.
TEST_F(LooksTest, SingleFlashesTakeTheTilesInTurnAndSkipABusyOne)
{
    GameControlManager* d = Play();
    ASSERT_EQ(d->m_platformRenderers.size(), 3u);
    // Three requests for three tiles: the index goes 0, 1, 2 and back to 0, with all tiles busy.
    for (int i = 0; i < 3; ++i) d->DoPlatformColorsSingle(RIGHT);
    EXPECT_EQ(d->isPlatformAnimating, (std::vector<bool>{true, true, true}));
    EXPECT_EQ(d->currPlatformIndex, 0);
    // Some frames in, tile 0 has a blue level that the next steps can be compared with.
    engine::Runtime::StepFrames(10, FRAME);
    const engine::Color mid = ColourOf(d->m_platformRenderers[0]);
    d->DoPlatformColorsSingle(LEFT);  // tile 0 still animates
    EXPECT_EQ(d->currPlatformIndex, 0);
    // If the LEFT request had taken the tile, red would appear. Blue rising while red stays 0
    // shows that the first flash still runs.
    engine::Runtime::Step(FRAME);
    EXPECT_GT(ColourOf(d->m_platformRenderers[0]).b, mid.b) << "its own flash goes on";
    EXPECT_EQ(ColourOf(d->m_platformRenderers[0]).r, 0);
    // About one more second, enough for all three flashes to end and free their tiles.
    engine::Runtime::StepFrames(static_cast<int>(1.0 / FRAME), FRAME);
    EXPECT_EQ(d->isPlatformAnimating, (std::vector<bool>{false, false, false}));
    // Tile 0 is free again, so this request is accepted and the index moves to 1.
    d->DoPlatformColorsSingle(LEFT);
    EXPECT_EQ(d->currPlatformIndex, 1);
}

// While the whole platform flashes, a single request is dropped without marking a tile busy or
// moving the index. The flash itself is tracked by areAllAnimating, not by the flags of the tiles.
TEST_F(LooksTest, AWholePlatformFlashBlocksSinglesAndEndsBlack)
{
    GameControlManager* d = Play();
    d->DoPlatformColors(ONE, 0);
    d->DoPlatformColorsSingle(RIGHT);
    EXPECT_EQ(d->currPlatformIndex, 0);
    EXPECT_EQ(d->isPlatformAnimating, (std::vector<bool>{false, false, false}));
    // Half a second in, the green of ONE must be clearly visible, read on the last tile to show
    // that the flash is not limited to the first.
    engine::Runtime::StepFrames(static_cast<int>(0.5 / FRAME), FRAME);
    EXPECT_GT(ColourOf(d->m_platformRenderers[2]).g, 0.5f);
    // Brings the total to about 1.1 seconds, after which the flash is over and the tiles are left
    // black.
    engine::Runtime::StepFrames(static_cast<int>(0.6 / FRAME), FRAME);
    EXPECT_FALSE(d->areAllAnimating);
    for (engine::Renderer* r : d->m_platformRenderers) EXPECT_EQ(ColourOf(r), engine::Color::black);
}

// The path from a scored hit to the floor: OnScore starts a single flash on tile 0, which moves
// the index to 1, and the right hand's blue is near its full level half a second later.
TEST_F(LooksTest, AScoredHitFlashesATileInItsHandsColour)
{
    GameControlManager* d = Play();
    HitResult hit;
    hit.points = 100;
    hit.hand = HitHand::Right;
    d->OnScore(hit);
    EXPECT_EQ(d->currPlatformIndex, 1);
    engine::Runtime::StepFrames(static_cast<int>(0.5 / FRAME), FRAME);
    EXPECT_GT(ColourOf(d->m_platformRenderers[0]).b, 0.8f);
}

// The driver keeps one renderer per note kind, filled in when a note of that kind registers.
// SetNoteColors writes through it to the shared material, so notes using that material change
// together. A kind with an empty slot is skipped, and its indicator colour stays too.
TEST_F(LooksTest, SetNoteColorsReachesAWholeKindThroughItsTemplateRenderers)
{
    GameControlManager* d = Play();
    Game_Note* note = d->notesPool.front();  // a right-hand note registered its kind
    ASSERT_EQ(d->noteRenderers[0], note->outherSphereRenderer);
    // No left-hand note exists in this stage, so its slot is empty. The last check of the test
    // depends on this.
    ASSERT_EQ(d->noteRenderers[1], nullptr);
    const engine::Color before = d->m_defaultIndicatorColorLeft;

    // A list of three is too short and is ignored as a whole, instead of being applied as far as
    // it goes.
    d->SetNoteColors({ONE, TWO, GREY});
    EXPECT_EQ(d->m_defaultIndicatorColorRight, RIGHT) << "three colours change nothing";

    const engine::Color pink(1, 0, 1, 1);
    // The first entry belongs to the right hand. It reaches the note's sphere and ring as well as
    // the indicator colour.
    d->SetNoteColors({pink, ONE, TWO, GREY});
    EXPECT_EQ(d->m_defaultIndicatorColorRight, pink);
    EXPECT_EQ(note->outherSphereRenderer->sharedMaterial()->GetColor("_Color"), pink);
    EXPECT_EQ(note->outherSphereRenderer->sharedMaterial()->GetColor("_EmissionColor"), pink);
    EXPECT_EQ(note->holoRingRenderer->sharedMaterial()->GetColor("_Color"), pink);
    EXPECT_EQ(d->m_defaultIndicatorColorLeft, before) << "a kind no note registered keeps its colour";
}

// Three kinds of hook see the same five moments but count differently. The score is at or above
// 1000 in three of them, with a dip to 999 between, yet its hook fires once. The combo equals 10
// in three moments, two of them in a row, and each counts. Two moments lie within 0.05 s of the 2
// s target, 1.95 and 2.05, and the time hook ticks twice.
TEST_F(LooksTest, StageHooksReadTheScoreComboAndPlayTimeOfThePlay)
{
    GameControlManager* d = Play();
    auto* score = engine::GameObject::Create("Score")->AddComponent<Game_ScoreManager>();
    engine::GameObject* stage = engine::GameObject::Create("Stage hooks");
    auto* scoreHook = stage->AddComponent<Utils::StageScoreEvents>();
    auto* comboHook = stage->AddComponent<Utils::StageComboEvents>();
    auto* timeHook = stage->AddComponent<Utils::StageTimeEvents>();
    scoreHook->target = 1000;
    comboHook->target = 10;
    timeHook->target = 2.0f;
    int scored = 0, combos = 0, ticks = 0;
    scoreHook->OnScore.Add([&] { ++scored; });
    comboHook->OnNthCombo.Add([&] { ++combos; });
    timeHook->OnTimeTick.Add([&] { ++ticks; });
    d->UpdateStageScoreEventList(scoreHook);
    d->UpdateStageComboEventList(comboHook);
    d->UpdateStageTimeEventList(timeHook);
    struct Moment {
        int score, combo;
        float time;
    };
    for (const Moment& m : {Moment{500, 9, 1.5f}, Moment{1000, 10, 1.95f}, Moment{1500, 10, 2.05f},
                            Moment{999, 11, 2.5f}, Moment{2000, 10, 3.0f}}) {
        // Score, combo and play time are written directly and no frame is stepped in the loop, so
        // the hooks are called with exactly these values.
        score->currentScore = m.score;
        score->currentCombo = m.combo;
        d->playTime = m.time;
        d->CallStageScoreEvents();
        d->CallStageComboEvents();
        d->CallStageTimeEvents();
    }
    EXPECT_EQ(scored, 1) << "a score hook fires once per play";
    EXPECT_EQ(combos, 3);
    EXPECT_EQ(ticks, 2);
}

// Setting a gauge clamps the fill to 0 to 1, but draining does not. A gauge is drained only while
// its fill is above 0 and the stage is playing, so the last drain can leave it slightly below 0.
TEST_F(LooksTest, ForceGaugesDrainWhilePlayingInForcePlayOnly)
{
    inputs().modifiers.NotePunchThreshold = 1;
    GameControlManager* d = Play();
    // The form with one argument sets both gauges. The result is read on gauge 0 here and on gauge
    // 1 after the next call.
    BoxingModeHelper::SetScalePercent(1.7f);
    EXPECT_FLOAT_EQ(BoxingModeHelper::GetScalePercent(0), 1);
    BoxingModeHelper::SetScalePercent(-0.2f);
    EXPECT_FLOAT_EQ(BoxingModeHelper::GetScalePercent(1), 0);

    // One drain takes 0.01, so 0.005 becomes -0.005 and stays there for the rest of the 2.5
    // seconds. Gauge 1 starts at exactly 0 and is not drained at all.
    BoxingModeHelper::SetScalePercent(0, 0.005f);
    engine::Runtime::StepFrames(static_cast<int>(2.5 / FRAME), FRAME);
    EXPECT_NEAR(BoxingModeHelper::GetScalePercent(0), -0.005f, 1e-6f) << "one drain, then it is below 0 and stays";
    EXPECT_FLOAT_EQ(BoxingModeHelper::GetScalePercent(1), 0);
    // The left mask's scale carries the same number as gauge 0, including the value below 0.
    EXPECT_FLOAT_EQ(BoxingModeHelper::s_instance->leftMaskScaler->localScale().x, -0.005f);

    BoxingModeHelper::SetScalePercent(1, 0.5f);
    // Clearing isPlaying is all it takes to stop the drain. The three seconds stepped next are
    // longer than the wait that drained gauge 0 above.
    d->isPlaying = false;
    engine::Runtime::StepFrames(static_cast<int>(3 / FRAME), FRAME);
    EXPECT_FLOAT_EQ(BoxingModeHelper::GetScalePercent(1), 0.5f) << "a pause keeps the fill";
}

// In a two-hand section both effects use TWO. The particles have the colour as soon as they are
// started, whereas the feet are read only after 0.6 seconds of frames. Resetting the feet brings
// them to the left hand's colour after the same wait.
TEST_F(LooksTest, TheFeetAndThePlatformParticlesTakeTheSectionColour)
{
    GameControlManager* d = Play();
    d->isType2Special = true;
    d->DoFeetColor();
    d->DoPlatformParticles();
    EXPECT_TRUE(d->m_platformSpcParticles->isPlaying());
    EXPECT_EQ(d->m_platformSpcParticles->main.startColor.color(), TWO);
    engine::Runtime::StepFrames(static_cast<int>(0.6 / FRAME), FRAME);
    EXPECT_EQ(d->m_feetRenderer->color, TWO);
    d->ResetFeetColors();
    engine::Runtime::StepFrames(static_cast<int>(0.6 / FRAME), FRAME);
    EXPECT_EQ(d->m_feetRenderer->color, LEFT);
}

// The fill is the punch strength divided by the threshold, capped at 1. Strength 1 over 2 fills
// half of the left gauge alone. In a two-hand section strength 3 over 2 would be 1.5, so it is
// capped, and both gauges get it although only the right indicator asks.
TEST_F(LooksTest, APunchFillsItsHandsGaugeOrBothInATwoHandSection)
{
    inputs().modifiers.NotePunchThreshold = 1;
    GameControlManager* d = Play();
    // The threshold modifier of 1 set above selects this entry.
    d->m_puchThreshold[1] = 2;
    d->leftControllerIndicator->SetBoxinbarFill(1);
    EXPECT_FLOAT_EQ(BoxingModeHelper::GetScalePercent(0), 0.5f);
    EXPECT_FLOAT_EQ(BoxingModeHelper::GetScalePercent(1), 0);
    d->isType2Special = true;
    d->rightControllerIndicator->SetBoxinbarFill(3);
    EXPECT_FLOAT_EQ(BoxingModeHelper::GetScalePercent(0), 1);
    EXPECT_FLOAT_EQ(BoxingModeHelper::GetScalePercent(1), 1);
}

// The power-up acts when a note is released, so the flag must be set before CheckNotesQueue. The
// note's body then has half its size.
TEST_F(LooksTest, NotePowerupsInEffectChangeTheLookOfEachReleasedNote)
{
    GameControlManager* d = Play();
    Game_Note* note = d->notesPool.front();
    note->m_wrapContainer = engine::GameObject::CreateChild(note->gameObject(), "Body");
    d->smolPowerupActive = true;
    // Passing the note's own time releases it at once, without stepping through 30 seconds of
    // song.
    d->CheckNotesQueue(note->NoteTimeOnMS);
    EXPECT_FLOAT_EQ(note->m_wrapContainer->transform()->localScale().x, 0.5f);
}

// A new set of tiles replaces the old one together with its state: the busy flags are sized to the
// new count and cleared, and the index returns to 0.
TEST_F(LooksTest, ACustomStageHandsOverItsPlatformAndItsTimeline)
{
    GameControlManager* d = Play();
    std::vector<engine::Renderer*> tiles;
    for (int i = 0; i < 5; ++i)
        tiles.push_back(engine::GameObject::Create("Tile")->AddComponent<engine::MeshRenderer>());
    // Leaves the old platform with a busy tile and the index at 1, so that the reset has something
    // to undo.
    d->DoPlatformColorsSingle(RIGHT);
    d->UpdatePlatformRenderers(tiles);
    EXPECT_EQ(d->m_platformRenderers, tiles);
    EXPECT_EQ(d->isPlatformAnimating, std::vector<bool>(5, false));
    // Four flashes from index 0 end at 4. Had the old index of 1 been kept, they would have
    // wrapped around to 0.
    for (int i = 0; i < 4; ++i) d->DoPlatformColorsSingle(RIGHT);
    EXPECT_EQ(d->currPlatformIndex, 4);

    // The stage counts as an experience stage only while it has a timeline, so handing over null
    // is allowed and means no.
    d->SetCustomStageTimeline(nullptr);
    EXPECT_FALSE(d->IsExperienceStage());
    d->SetCustomStageTimeline(engine::GameObject::Create("Timeline")->AddComponent<engine::PlayableDirector>());
    EXPECT_TRUE(d->IsExperienceStage());
}

// Low and medium markers show up as the light dropping to 0 at once, which is why each case starts
// from intensity 1. Inside a section even a known marker is ignored, and outside one an unknown
// marker does nothing.
TEST_F(LooksTest, FlashMarkersFlashTheLightOutsideSectionsOnly)
{
    GameControlManager* d = Play();
    auto* score = engine::GameObject::Create("Score")->AddComponent<Game_ScoreManager>();
    auto* light = engine::GameObject::Create("Light")->AddComponent<engine::Light>();
    score->m_light = light;
    struct Case {
        const char* marker;
        bool inSection;
        bool flashes;
    };
    for (const Case& c : {Case{"flash_low", false, true}, Case{"flash_medium", false, true},
                          Case{"flash_low", true, false}, Case{"flash_other", false, false}}) {
        SCOPED_TRACE(c.marker);
        light->intensity = 1;
        d->isOnSpecialMode = c.inSection;
        d->DoFlashEffect(c.marker);
        EXPECT_EQ(light->intensity == 0, c.flashes);
        // Lets a flash that was started run on before the next case puts the intensity back to 1.
        engine::Runtime::StepFrames(20, FRAME);
    }
    d->isOnSpecialMode = false;
    // The high flash is recognised by a flag on the score manager, not by the light's intensity.
    d->DoFlashEffect("flash_high");
    EXPECT_TRUE(score->highFlash);
}

}  // namespace
}  // namespace orvex::testing
