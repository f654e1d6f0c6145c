/*
 * Checks the rules between the stored settings and what the rest of the game reads: neutral values
 * in the tutorial, clamping, fallbacks, score changes and values passed on to the engine. Most
 * tests create the state object, write through static setters or straight into the record, and
 * then compare the static getters with the stored fields, since the two are often meant to differ.
 * Getters with many cases are put in tables as functions returning text, so one row can be read
 * again in several states. Timed rules for audio fades, water breaks, the winners' tally and the
 * internet check are driven by stepping frames. The fixture resets the process-wide engine
 * services around each test.
 */
#include "support/StateTestFixture.h"

#include "support/ClosedPort.h"

#include "engine/audio/AudioListener.h"
#include "engine/render/QualitySettings.h"
#include "engine/render/Texture.h"
#include "engine/services/RoomService.h"
#include "engine/tween/Tweens.h"
#include "engine/util/DateTime.h"
#include "engine/vr/XR.h"
#include "engine/web/LocalServer.h"
#include "engine/web/WebClient.h"
#include "notes/Game_ControllIndicator.h"
#include "play/GameControlManager.h"
#include "selection/menu/SongSelectionManager.h"
#include "state/Game_InfoProvider.h"
#include "state/Strings.h"
#include "ui/ControllerCalibrationMenuPreview.h"

#include <functional>
#include <sstream>

namespace statetest {
namespace {

using orvex::Game_InfoProvider;
using G = Game_InfoProvider;
using Mode = orvex::OrvexSettings::ModifiersMode;
using orvex::RotationMode;
using orvex::SpiralIntensity;

// The overloads give each getter result one text form, chosen by its return type. A table can then
// hold bools, numbers, enums and vectors in plain string columns.
std::string Text(bool v) { return v ? "true" : "false"; }
std::string Text(int v) { return std::to_string(v); }
std::string Text(std::int64_t v) { return std::to_string(v); }
// A stream prints the shortest usual form, so 1.76f becomes "1.76" where std::to_string would give
// "1.760000". It also keeps the sign of a negative zero.
std::string Text(float v)
{
    std::ostringstream out;
    out << v;
    return out.str();
}
// The quotes keep an empty string visible and stop the text "0" from matching the number 0.
std::string Text(const std::string& v) { return "'" + v + "'"; }
// The prefix keeps an enum apart from a plain number in the tables: a value of 3 reads "rotation
// 3".
std::string Text(RotationMode m) { return "rotation " + std::to_string(static_cast<int>(m)); }
std::string Text(SpiralIntensity s) { return "spiral " + std::to_string(static_cast<int>(s)); }
std::string Text(const engine::Vector3& v) { return "(" + Text(v.x) + ", " + Text(v.y) + ", " + Text(v.z) + ")"; }

// A getter that needs the live object throws, and that becomes ordinary text, so a table row can
// expect it. Other exceptions are not caught and fail the test.
template <class F>
std::string Read(F getter)
{
    try {
        return Text(getter());
    } catch (const engine::MissingReferenceError&) {
        return "needs the object";
    }
}

class InfoProviderSettingsRulesTest : public StateTest {
protected:
    void SetUp() override
    {
        StateTest::SetUp();
        // Headset, quality settings and room service are process-wide, so values changed by one
        // test would reach the next. They are reset on both sides, which also covers state left by
        // tests outside this fixture.
        engine::XR::Reset();
        engine::QualitySettings::Reset();
        engine::RoomService::ResetInstance();
    }
    void TearDown() override
    {
        StateTest::TearDown();
        engine::XR::Reset();
        engine::QualitySettings::Reset();
        engine::RoomService::ResetInstance();
        // The web client is replaced only at the end, after the base teardown, so requests of this
        // test do not carry over into the next one.
        engine::WebClient::ResetDefault();
    }

    // Reads the static instance on each call, so it is null until the test has created the object
    // and follows a later replacement.
    G* provider() { return G::s_instance; }
    // Needs both the live object and its record; after a test resets the record, this must not be
    // called.
    orvex::OrvexSettings& settings() { return *G::s_instance->orvexSettings; }
};

TEST_F(InfoProviderSettingsRulesTest, WhatMenusReadWithoutTheObjectAndWithoutItsRecord)
{
    const std::string needs = "needs the object";
    struct Row {
        const char* name;
        // The getter is stored and not called while the table is built, so the same row can be
        // read before and after the object exists.
        std::function<std::string()> read;
        std::string noObject, noRecord;  // live values keep what creation copied from the record
    };
    // The last column tells real paths apart from early exits. Room offsets read "-0" with the
    // object because zero offsets are negated, but plain "0" without it. Comparing vectors would
    // not show this, since 0 and -0 are equal.
    const std::vector<Row> rows = {
        {"ModfierSubMode", [] { return Read(G::ModfierSubMode); }, "0", "0"},
        {"NotLoseMode", [] { return Read(G::NotLoseMode); }, needs, needs},
        {"RotationModeEnabled", [] { return Read(G::RotationModeEnabled); }, "rotation 0", "rotation 0"},
        {"CurrentSpiralIntensity", [] { return Read(G::CurrentSpiralIntensity); }, needs, "spiral 0"},
        {"SpiralUnlockLevel", [] { return Read(G::SpiralUnlockLevel); }, "1", "1"},
        {"SpiralHighestLevelAnimated", [] { return Read(G::SpiralHighestLevelAnimated); }, "0", "-1"},
        {"SpiralHighestLevelAnimatedCheck", [] { return Read(G::SpiralHighestLevelAnimatedCheck); }, "0", "-1"},
        {"SpiralModeEnabled", [] { return Read(G::SpiralModeEnabled); }, "false", "false"},
        {"RotationModeAngle", [] { return Read(G::RotationModeAngle); }, "0", "0"},
        {"SpinModeTypeToInt", [] { return Read(G::SpinModeTypeToInt); }, "-1", "-1"},
        {"SeatedModeEnabled", [] { return Read(G::SeatedModeEnabled); }, "false", "false"},
        {"SeatedModeHorizontalDefault", [] { return Read(G::SeatedModeHorizontalDefault); }, "1.76", "1.76"},
        {"SeatedModeVerticalDefault", [] { return Read(G::SeatedModeVerticalDefault); }, "1.32", "1.32"},
        {"SeatedModeVertical", [] { return Read(G::SeatedModeVertical); }, needs, "1.32"},
        {"SeatedModeVerticalScale", [] { return Read(G::SeatedModeVerticalScale); }, needs, "1"},
        {"SeatedModeHorizontalObstacleAdjustment", [] { return Read(G::SeatedModeHorizontalObstacleAdjustment); }, "0",
         "0.25"},
        {"SeatedModeVerticalObstacleAdjustment", [] { return Read(G::SeatedModeVerticalObstacleAdjustment); }, "0",
         "0.25"},
        {"RoomAdjustPositionVector", [] { return Read(G::RoomAdjustPositionVector); }, "(0, 0, 0)", "(-0, -0, -0)"},
        {"RoomAdjustRotationVector", [] { return Read(G::RoomAdjustRotationVector); }, "(0, 0, 0)", "(0, -0, 0)"},
        {"GridScale", [] { return Read(G::GridScale); }, needs, needs},
        {"ContrastCorridor", [] { return Read(G::ContrastCorridor); }, needs, "false"},
        {"SFXMasterVol", [] { return Read(G::SFXMasterVol); }, "0", "0"},
        {"ArcadeSFXVol", [] { return Read(G::ArcadeSFXVol); }, "0", "0"},
        {"MultiplayerAudioPreview", [] { return Read(G::MultiplayerAudioPreview); }, "0", "0"},
        {"LastNewsPrompt", [] { return Read(G::LastNewsPrompt); }, "0", "0"},
        {"GetString", [] { return Read([] { return G::GetString("labelEasyDiff"); }); }, "'labelEasyDiff'",
         "'labelEasyDiff'"},
        {"FilterTextOfBannedWords", [] { return Read([] { return G::FilterTextOfBannedWords("abc"); }); }, "'abc'",
         "'abc'"},
    };

    for (const Row& r : rows) EXPECT_EQ(r.read(), r.noObject) << r.name << " without the object";

    // A note texture is asked of a placed object; none answers while the state object is missing.
    auto* placed = engine::GameObject::CreateTemplate("placed")->AddComponent<G>();
    // The placed object does have a texture, so the null answer comes from the absent state object
    // and not from an empty list.
    placed->NotesTexture.push_back(std::make_shared<engine::Texture2D>(2, 2));
    EXPECT_EQ(placed->GetSelectedNoteTexture(0), nullptr);

    CreateProvider();
    ASSERT_NE(provider(), nullptr);
    // Only the two records are dropped and the object stays alive. Getters that use its own fields
    // still answer, while those that need the record fall back or throw.
    provider()->orvexSettings.reset();
    provider()->orvexStrings.reset();
    for (const Row& r : rows) EXPECT_EQ(r.read(), r.noRecord) << r.name << " without the settings record";
}

TEST_F(InfoProviderSettingsRulesTest, TutorialReadsNeutralValuesAndLeavesTheChoiceStored)
{
    CreateProvider();
    // Each choice differs from the value the tutorial reports, so a getter that ignores the
    // tutorial shows up. No-fail is therefore switched off here, because the tutorial reads it as
    // on.
    G::SetOneHandMode(true);
    G::SetAccuracityRadius(2);
    G::SetNotePunchThreshold(1);
    G::SetNotLoseMode(false);
    G::SetNoteSize(1);
    G::SetSpeedLevel(2);
    G::SetObstacles(true);
    G::SetMirrorMode(true);
    G::SetSuddenDeath(1);
    G::SetHoloMode(true);
    G::SetTamselMode(true);
    G::SetRainbowMode(true);
    G::SetColliderSizeTest(3);
    G::SetBoxingIntensity(2);
    G::SetGridScale(4);
    G::SetModifiersMode(Mode::Boxing);
    G::SetObstaclesReaction(1);
    G::VanishMode = 1;
    G::SetRotationModeEnabled(RotationMode::FULL);

    struct Row {
        const char* name;
        std::function<std::string()> read;
        // "stored" is expected before and after the tutorial, "tutorial" while its flag is set.
        std::string stored, tutorial;
    };
    const std::vector<Row> rows = {
        {"OneHandMode", [] { return Read(G::OneHandMode); }, "true", "false"},
        {"AccuracityRadius", [] { return Read(G::AccuracityRadius); }, "2", "0"},
        {"NotePunchThreshold", [] { return Read(G::NotePunchThreshold); }, "1", "0"},
        {"NotLoseMode", [] { return Read(G::NotLoseMode); }, "false", "true"},
        {"NoteSize", [] { return Read(G::NoteSize); }, "1", "0"},
        {"SpeedLevel", [] { return Read(G::SpeedLevel); }, "2", "0"},
        {"Obstacles", [] { return Read(G::Obstacles); }, "true", "false"},
        {"MirrorMode", [] { return Read(G::MirrorMode); }, "true", "false"},
        {"SuddenDeath", [] { return Read(G::SuddenDeath); }, "1", "0"},
        {"HoloMode", [] { return Read(G::HoloMode); }, "true", "false"},
        {"TamselMode", [] { return Read(G::TamselMode); }, "true", "false"},
        {"RainbowMode", [] { return Read(G::RainbowMode); }, "true", "false"},
        {"ColliderSizeTest", [] { return Read(G::ColliderSizeTest); }, "3", "0"},
        {"BoxingIntensity", [] { return Read(G::BoxingIntensity); }, "2", "0"},
        {"GridScale", [] { return Read(G::GridScale); }, "4", "0"},
        {"SpinModeTypeToInt", [] { return Read(G::SpinModeTypeToInt); }, "2", "-1"},
        {"RotationModeAngle", [] { return Read(G::RotationModeAngle); }, "360", "0"},
        // Kept as chosen even in the tutorial.
        {"ModifiersMode", [] { return Read([] { return static_cast<int>(G::ModifiersMode()); }); }, "2", "2"},
        {"ObstaclesReaction", [] { return Read(G::ObstaclesReaction); }, "1", "1"},
        {"RotationModeEnabled", [] { return Read(G::RotationModeEnabled); }, "rotation 3", "rotation 3"},
    };
    for (const Row& r : rows) EXPECT_EQ(r.read(), r.stored) << r.name;

    // Only the flag changes; no setter is called, so the differences come from the getters alone.
    G::TutorialMode = true;
    for (const Row& r : rows) EXPECT_EQ(r.read(), r.tutorial) << r.name << " in the tutorial";
    // No-fail counted, walls off: a quarter, and no addon of any kind.
    EXPECT_EQ(G::GetTotalModifiersAndMultipliersValue(false), (std::array<float, 2>{0.0f, 0.25f}));
    // The first element is points to add and the second a factor. The argument alone moves the
    // factor from 0.25 to 0.75.
    EXPECT_EQ(G::GetTotalModifiersAndMultipliersValue(true), (std::array<float, 2>{0.0f, 0.75f}));
    // 100 points with no addon and a factor of 0.25 give 25.
    EXPECT_EQ(G::ApplyModifiersValueToBase(100, false), 25);

    G::TutorialMode = false;
    for (const Row& r : rows) EXPECT_EQ(r.read(), r.stored) << r.name << " after the tutorial";
    // The record is read directly, past the getters, to show that the tutorial's values were never
    // written into it.
    EXPECT_EQ(settings().NotLoseMode, false);
    EXPECT_EQ(settings().Obstacles, true);
}

TEST_F(InfoProviderSettingsRulesTest, ScoreOfAHitFollowsTheSelectionAndTheRunningDifficulty)
{
    CreateProvider();
    // No-fail on and walls off is the pair the tutorial reports, now chosen by the player, and it
    // gives the same 25 and 75.
    G::SetNotLoseMode(true);
    G::SetObstacles(false);
    EXPECT_EQ(G::ApplyModifiersValueToBase(100, false), 25);
    EXPECT_EQ(G::ApplyModifiersValueToBase(100, true), 75);

    // With no-fail off and walls on the factor is back to 1, and the note size and speed choices
    // together add 200 points.
    G::SetNotLoseMode(false);
    G::SetObstacles(true);
    G::SetNoteSize(1);
    G::SetSpeedLevel(2);
    EXPECT_EQ(G::GetTotalModifiersAndMultipliersValue(false), (std::array<float, 2>{200.0f, 1.0f}));

    // A custom chart at its own speed 3: level 2 earns nothing, level 3 does.
    G::SetNoteSize(0);
    // For a custom chart the speed choice is compared with the chart's own speed instead of a
    // fixed level, so choosing 2 against a speed of 3 is no gain.
    provider()->CurrentDifficulty = orvex::TrackDifficulty::Custom;
    provider()->CustomDiffSpeed = 3.0f;
    EXPECT_EQ(G::GetTotalModifiersAndMultipliersValue(false)[0], 0.0f);
    G::SetSpeedLevel(3);
    EXPECT_EQ(G::GetTotalModifiersAndMultipliersValue(false)[0], 100.0f);

    G::VanishMode = 1;
    // Speed level 3 is still chosen and adds 100, and the vanish mode adds as much again: 50 + 100
    // + 100 = 250 at factor 1.
    EXPECT_EQ(G::ApplyModifiersValueToBase(50, false), 250);
}

TEST_F(InfoProviderSettingsRulesTest, ResetOfTheSelectionKeepsWhatItKeeps)
{
    CreateProvider();
    // Each option is moved off its reset value first, so the two groups of checks below can tell a
    // reset option from one that was left alone.
    G::SetModifiersMode(Mode::Boxing);
    G::SetAccuracityRadius(2);
    G::SetNotLoseMode(true);
    G::SetObstacles(false);
    G::SetSpeedLevel(3);
    G::SetRainbowMode(true);
    G::SetNoteSize(2);
    G::VanishMode = 1;
    // The unlock level has to be raised before the intensity is chosen, because with level 1 the
    // choice of Wild would read as Mild.
    G::SetSpiralUnlockLevel(3);
    G::SetCurrentSpiralIntensity(SpiralIntensity::Wild);
    G::SetRotationModeEnabled(RotationMode::HALF);
    G::SetSpinChallengeModeEnabled(0);
    G::SetOneHandMode(true);
    G::SetMirrorMode(true);
    G::SetTamselMode(true);
    G::SetDirectionalNotes(true);
    G::SetBoxingIntensity(2);

    G::ResetAllSelectedModifiers();

    EXPECT_EQ(G::ModifiersMode(), Mode::Challenge);
    EXPECT_EQ(G::AccuracityRadius(), 0);
    EXPECT_FALSE(G::NotLoseMode());
    EXPECT_TRUE(G::Obstacles());
    EXPECT_EQ(G::SpeedLevel(), 0);
    EXPECT_FALSE(G::RainbowMode());
    EXPECT_EQ(G::NoteSize(), 0);
    EXPECT_EQ(G::VanishMode, 0);
    EXPECT_EQ(G::RotationModeEnabled(), RotationMode::NONE);
    // Rotation is already NONE here, so None means the spiral was really reset and is not just
    // hidden behind a spin mode.
    EXPECT_EQ(G::CurrentSpiralIntensity(), SpiralIntensity::None);
    // The reset value of this option is 2, not 0, which is why 0 was stored before.
    EXPECT_EQ(G::SpinChallengeModeEnabled(), 2);
    // From here on the options survive the reset and still hold what was set above.
    EXPECT_TRUE(G::OneHandMode());
    EXPECT_TRUE(G::MirrorMode());
    EXPECT_TRUE(G::TamselMode());
    EXPECT_TRUE(G::DirectionalNotes());
    EXPECT_EQ(G::BoxingIntensity(), 2);
}

TEST_F(InfoProviderSettingsRulesTest, SpiralIsClampedToTheUnlockedLevelAndHiddenWhileSpinIsOn)
{
    CreateProvider();
    EXPECT_EQ(G::SpiralUnlockLevel(), 1);
    // Only level 1 is unlocked, so the strongest choice is cut down to the first one.
    G::SetCurrentSpiralIntensity(SpiralIntensity::Wild);
    EXPECT_EQ(G::CurrentSpiralIntensity(), SpiralIntensity::Mild);
    EXPECT_TRUE(G::SpiralModeEnabled());
    EXPECT_EQ(G::SpinModeTypeToInt(), 2);
    // The spiral alone gives an angle of 1080, three full turns, although no rotation mode is
    // chosen.
    EXPECT_EQ(G::RotationModeAngle(), 1080.0f);

    G::SetSpiralUnlockLevel(3);
    // Wild is chosen again after the unlock, so the rest of the test does not depend on whether
    // the earlier, clamped choice was kept as asked.
    G::SetCurrentSpiralIntensity(SpiralIntensity::Wild);
    G::SetRotationModeEnabled(RotationMode::QUARTER);
    // A spin mode hides the spiral from readers, and the angle now comes from the quarter turn: 90
    // instead of 1080.
    EXPECT_EQ(G::CurrentSpiralIntensity(), SpiralIntensity::None);
    EXPECT_FALSE(G::SpiralModeEnabled());
    EXPECT_EQ(G::RotationModeAngle(), 90.0f);
    EXPECT_EQ(G::SpinIntervalAngle(), 15.0f);
    EXPECT_EQ(G::MaxSpinMagnitude(), 3.0f);

    G::SetRotationModeEnabled(RotationMode::NONE);
    // No intensity was set in between, so the choice was only hidden while spin was on.
    EXPECT_EQ(G::CurrentSpiralIntensity(), SpiralIntensity::Wild);

    // Levels below 1 read as 1, so at least the mildest spiral stays available.
    for (int level : {0, -5}) {
        G::SetSpiralUnlockLevel(level);
        EXPECT_EQ(G::SpiralUnlockLevel(), 1) << level;
    }
}

TEST_F(InfoProviderSettingsRulesTest, GridScaleFromTheSavedHeight)
{
    CreateProvider();
    struct Case {
        float height;
        // Heights are picked close to a step where it matters: 1.65 still gives scale 0 and 1.66
        // already gives 1.
        int scale;
    } cases[] = {{1.65f, 0}, {1.66f, 1}, {1.85f, 2}, {1.9f, 3}, {2.0f, 4}, {2.3f, 5}};
    for (const Case& c : cases) {
        provider()->SavedHeight = c.height;
        // The return value is what a reader would get and the record holds what was stored.
        // Outside the tutorial both are the same.
        EXPECT_EQ(G::SetGridScaleToUserHeight(), c.scale) << c.height;
        EXPECT_EQ(settings().GridScale, c.scale) << c.height;
    }
    // In the tutorial the scale is still stored, but reads 0.
    G::TutorialMode = true;
    provider()->SavedHeight = 1.9f;
    EXPECT_EQ(G::SetGridScaleToUserHeight(), 0);
    EXPECT_EQ(settings().GridScale, 3);
}

TEST_F(InfoProviderSettingsRulesTest, OrbReadsClampAndLeaveTheStoredArray)
{
    CreateProvider();
    // The first three numbers belong to the right hand and the last three to the left. Each is
    // limited to ±0.05 on reading, so 0.2 reads as 0.05 and -0.3 as -0.05.
    settings().ControllersOrbsPosition = {0.2f, -0.01f, 0.0f, 0.0f, -0.3f, 0.04f};
    EXPECT_EQ(G::ControllersOrbsPositionRight(), engine::Vector3(0.05f, -0.01f, 0.0f));
    EXPECT_EQ(G::ControllersOrbsPositionLeft(), engine::Vector3(0.0f, -0.05f, 0.04f));
    // Reading also leaves the clamped vector in the object's own field, while the record keeps the
    // raw 0.2.
    EXPECT_EQ(provider()->m_controllersOrbsPositionRight, engine::Vector3(0.05f, -0.01f, 0.0f));
    EXPECT_EQ(settings().ControllersOrbsPosition[0], 0.2f);

    // A setter replaces only its own hand's three numbers; the out-of-range -0.3 of the other hand
    // is not clamped or rewritten.
    G::SetControllersOrbsPositionRight(engine::Vector3(0.03f, 0.0f, 0.0f));
    EXPECT_EQ(settings().ControllersOrbsPosition, (std::vector<float>{0.03f, 0.0f, 0.0f, 0.0f, -0.3f, 0.04f}));

    settings().ControllersOrbsRotation = {400.0f, -1.0f, 90.0f};  // a short, hand-edited array
    // Angles are limited to 0 to 360: 400 becomes 360 and -1 becomes 0.
    EXPECT_EQ(G::ControllersOrbsRotationRight(), engine::Vector3(360.0f, 0.0f, 90.0f));
    // The array has no numbers for the left hand, so a default rotation is returned instead of
    // reading past its end.
    EXPECT_EQ(G::ControllersOrbsRotationLeft(), engine::Vector3(180.0f, 180.0f, 90.0f));
    // Writing the left hand extends the array to six numbers and keeps the right hand's raw 400
    // and -1 in place.
    G::SetControllersOrbsRotationLeft(engine::Vector3(10.0f, 20.0f, 30.0f));
    EXPECT_EQ(settings().ControllersOrbsRotation, (std::vector<float>{400.0f, -1.0f, 90.0f, 10.0f, 20.0f, 30.0f}));
}

// Stands in for the menu's song selection and a running song: both are found
// only through their static instance, which the guard clears again.
struct MenuAndSong {
    // Made as a template, so its own start-up code does not run and the tests can fill in just the
    // fields they need.
    orvex::GameControlManager* driver =
        engine::GameObject::CreateTemplate("driver")->AddComponent<orvex::GameControlManager>();
    MenuAndSong()
    {
        orvex::SongSelectionManager::s_instance =
            engine::GameObject::Create("menu")->AddComponent<orvex::SongSelectionManager>();
        // Registration normally happens when the object wakes. It is done by hand here, and the
        // static pointer is set afterwards.
        orvex::GameControlManager::RegisterInstance();  // a template never wakes
        orvex::GameControlManager::s_instance = driver;
    }
    // Runs on every way out of the test, including a failed assertion, so no later test finds a
    // menu or song. Only the pointers are cleared; the objects are left to the engine.
    ~MenuAndSong()
    {
        orvex::SongSelectionManager::s_instance = nullptr;
        orvex::GameControlManager::s_instance = nullptr;
    }
};

TEST_F(InfoProviderSettingsRulesTest, OrbsArePlacedOnTheMenuPreviewAndOnTheRunningSong)
{
    CreateProvider();
    settings().ControllersOrbsPosition = {0.01f, 0.02f, 0.2f, -0.01f, -0.02f, -0.03f};
    settings().ControllersOrbsRotation = {10.0f, 20.0f, 30.0f, 40.0f, 50.0f, 60.0f};
    // With neither a menu nor a song there are no targets, and the call has to return without
    // touching anything.
    G::SetControllersOrbsPositions();  // nothing to place yet

    MenuAndSong scene;
    auto* preview = engine::GameObject::Create("preview")->AddComponent<orvex::ControllerCalibrationMenuPreview>();
    engine::Transform* previewLeft = engine::GameObject::Create("previewLeft")->transform();
    // Only the left preview and the right orb of the song are set. Each place thus has one null
    // target that has to be skipped without stopping the other hand.
    preview->leftControllerIndicator = previewLeft;  // the right one is missing
    auto* rightOrb = engine::GameObject::Create("rightOrb")->AddComponent<orvex::Game_ControllIndicator>();
    scene.driver->rightControllerIndicator = rightOrb;

    G::SetControllersOrbsPositions();
    EXPECT_EQ(previewLeft->localPosition(), engine::Vector3(-0.01f, -0.02f, -0.03f));
    EXPECT_EQ(previewLeft->localEulerAngles(), engine::Vector3(40.0f, 50.0f, 60.0f));
    // The stored z of 0.2 lies past the limit, so placing uses the clamped 0.05, the same value
    // the getters give.
    EXPECT_EQ(rightOrb->transform()->localPosition(), engine::Vector3(0.01f, 0.02f, 0.05f));  // clamped
    EXPECT_EQ(rightOrb->transform()->localEulerAngles(), engine::Vector3(10.0f, 20.0f, 30.0f));
}

TEST_F(InfoProviderSettingsRulesTest, BigNotesCostPointsOnlyWhenTheSongRunsWithThem)
{
    CreateProvider();
    G::SetNoteSize(2);
    // The size option alone does not cost anything; the sign depends on the note size held by the
    // running song.
    EXPECT_EQ(G::GetTotalModifiersAndMultipliersValue(false)[0], 100.0f);  // no song: normal notes
    MenuAndSong scene;
    scene.driver->noteSize = 2;
    // The song now runs with size 2, so the same setting turns +100 into -100, and a hit worth 150
    // gives 150 − 100 = 50.
    EXPECT_EQ(G::GetTotalModifiersAndMultipliersValue(false)[0], -100.0f);
    EXPECT_EQ(G::ApplyModifiersValueToBase(150, false), 50);
}

TEST_F(InfoProviderSettingsRulesTest, SeatedVerticalReadsTheDefaultWhileSeatedModeIsOff)
{
    CreateProvider();
    // The value is stored although seated mode is off; the getter hides it and the default makes
    // the scale 1.32 / 1.32 = 1.
    G::SetSeatedModeVertical(0.66f);
    EXPECT_FLOAT_EQ(G::SeatedModeVertical(), 1.32f);
    EXPECT_FLOAT_EQ(G::SeatedModeVerticalScale(), 1.0f);
    G::SetSeatedModeEnabled(true);
    EXPECT_FLOAT_EQ(G::SeatedModeVertical(), 0.66f);
    // The scale is the chosen value over the default: 0.66 / 1.32 = 0.5, and in the same way 0.88
    // / 1.76 = 0.5 for the horizontal one below.
    EXPECT_FLOAT_EQ(G::SeatedModeVerticalScale(), 0.5f);
    G::SetSeatedModeHorizontal(0.88f);
    EXPECT_FLOAT_EQ(G::SeatedModeHorizontalScale(), 0.5f);
}

TEST_F(InfoProviderSettingsRulesTest, NoteTextureByKindWithAFallbackForAChoicePastTheTextures)
{
    CreateProvider();
    // Three separate textures give the valid choices 0 to 2. They are compared by pointer, so
    // equal size does not matter.
    for (int i = 0; i < 3; ++i) provider()->NotesTexture.push_back(std::make_shared<engine::Texture2D>(2, 2));
    const auto& tex = provider()->NotesTexture;
    G::SetTextureIdNote(1);
    G::SetTextureIdNote01(2);
    G::SetTextureIdNote02(0);
    G::SetTextureIdNote03(7);  // more than there are: the first, default texture

    struct Case {
        int kind;
        // "texture" is the expected index: kinds 0 to 3 each use their own setting, and an unknown
        // kind such as 7 or -1 uses the setting of kind 0, here 1.
        std::size_t texture;
    } cases[] = {{0, 1}, {1, 2}, {2, 0}, {3, 0}, {7, 1}, {-1, 1}};
    for (const Case& c : cases) EXPECT_EQ(provider()->GetSelectedNoteTexture(c.kind), tex[c.texture]) << c.kind;

    provider()->NotesTexture.clear();
    // With no textures at all even the fallback to the first one is impossible, so the answer is
    // null.
    EXPECT_EQ(provider()->GetSelectedNoteTexture(0), nullptr);
}

TEST_F(InfoProviderSettingsRulesTest, RoomAdjustVectorsAreTheNegatedOffsets)
{
    CreateProvider();
    provider()->RoomAdjustX = 0.5f;
    provider()->RoomAdjustY = -0.25f;
    provider()->RoomAdjustZ = 1.0f;
    provider()->RoomAdjustRotation = 30.0f;
    EXPECT_EQ(G::RoomAdjustPositionVector(), engine::Vector3(-0.5f, 0.25f, -1.0f));
    EXPECT_EQ(G::RoomAdjustRotationVector(), engine::Vector3(0.0f, -30.0f, 0.0f));
    // Euler angles read back from a quaternion lie between 0 and 360, so the -30 degrees appear as
    // 330.
    EXPECT_NEAR(G::RoomAdjustRotationQuaternion().eulerAngles().y, 330.0f, 1e-3f);
}

TEST_F(InfoProviderSettingsRulesTest, ApplyingTheGraphicsOptions)
{
    CreateProvider();
    struct Case {
        // The first four numbers are the chosen options and the rest is what has to come out.
        // Texture quality is turned round, as the engine limit is 3 minus the choice: 3 gives full
        // detail and 0 drops three levels.
        int tex, aa, aniso, soft;
        int mipLimit, storedAA, samples;
        // Anti-aliasing choices 0, 1 and 2 mean 0, 2 and 4 samples. A choice outside that range,
        // such as 5 or -1, is replaced by 1 in the record as well. Filtering outside 1 and 2 is
        // disabled.
        engine::AnisotropicFiltering filtering;
        bool softParticles;
    } cases[] = {
        {3, 2, 2, 1, 0, 2, 4, engine::AnisotropicFiltering::ForceEnable, true},
        {0, 0, 1, 0, 3, 0, 0, engine::AnisotropicFiltering::Enable, false},
        {1, 5, 0, 2, 2, 1, 2, engine::AnisotropicFiltering::Disable, true},
        {2, -1, 7, -1, 1, 1, 2, engine::AnisotropicFiltering::Disable, false},
    };
    for (const Case& c : cases) {
        G::SetTexQuality(c.tex);
        G::SetAntiAliasing(c.aa);
        G::SetAnisoLevel(c.aniso);
        G::SetSoftParticles(c.soft);
        // The scale is moved off 1 before each row, so the check at the end proves that applying
        // the options puts it back.
        engine::XR::headset().eyeTextureScale = 1.4f;
        provider()->SetGraphicsQualtyValues();
        EXPECT_EQ(engine::QualitySettings::masterTextureLimit, c.mipLimit) << c.tex;
        EXPECT_EQ(G::AntiAliasing(), c.storedAA) << c.aa;
        EXPECT_EQ(engine::QualitySettings::antiAliasing, c.samples) << c.aa;
        EXPECT_EQ(engine::QualitySettings::anisotropicFiltering, c.filtering) << c.aniso;
        EXPECT_EQ(engine::QualitySettings::softParticles, c.softParticles) << c.soft;
        EXPECT_EQ(engine::XR::headset().eyeTextureScale, 1.0f);
    }
}

TEST_F(InfoProviderSettingsRulesTest, GraphicsResetPicksTheWallsIntensityByHeadset)
{
    CreateProvider();
    struct Case {
        engine::HeadsetType type;
        int walls;
    } cases[] = {{engine::HeadsetType::Quest, 1}, {engine::HeadsetType::Quest2, 3}, {engine::HeadsetType::Rift, 3}};
    for (const Case& c : cases) {
        engine::XR::headset().type = c.type;
        // These three values differ from the defaults, so the reset has to write them again for
        // every headset type.
        G::SetTexQuality(3);
        G::SetAntiAliasing(0);
        G::SetShowCosmeticWalls(0);
        provider()->SetAdvanceGraphicsSettingsToDefault();
        EXPECT_EQ(G::WallsIntesity(), c.walls) << static_cast<int>(c.type);
        EXPECT_EQ(G::TexQuality(), 1);
        EXPECT_EQ(G::AntiAliasing(), 2);
        EXPECT_EQ(G::AnisoLevel(), 1);
        EXPECT_EQ(G::SoftParticles(), 1);
        EXPECT_EQ(G::ShowCosmeticWalls(), 1);
        // The reset also applies the options: quality 1 gives an engine limit of 3 − 1 = 2.
        EXPECT_EQ(engine::QualitySettings::masterTextureLimit, 2);  // applied
    }
}

TEST_F(InfoProviderSettingsRulesTest, RefreshRateIsChosenUnlessTheRoomHoldsIt)
{
    // The headset's list has to be in place before anything is chosen, because the setting is an
    // index into it.
    engine::XR::headset().availableRefreshRates = {60.0f, 72.0f, 90.0f};
    engine::XR::headset().refreshRate = 60.0f;
    CreateProvider();
    // A negative index means nothing was chosen yet; the last entry, 90, is taken and its index 2
    // is stored.
    settings().DisplayFrecuencySelected = -1;
    provider()->SetDisplayFrecuency();
    EXPECT_EQ(provider()->DisplayFrecuencySelected(), 2);
    EXPECT_EQ(engine::XR::headset().refreshRate, 90.0f);

    // Connected, other players' avatars shown, no song running: left alone.
    ASSERT_TRUE(engine::RoomService::Instance().ConnectUsingSettings());
    engine::RoomService::Instance().DispatchCallbacks();
    ASSERT_TRUE(engine::RoomService::Instance().isConnected());
    // Index 0 asks for 60, so a rate that stays at 90 shows the request was held back and not that
    // it happened to match.
    settings().DisplayFrecuencySelected = 0;
    provider()->SetDisplayFrecuency();
    EXPECT_EQ(engine::XR::headset().refreshRate, 90.0f);

    // Hidden avatars: the choice applies again.
    provider()->orvexAvatarsSettings->ShowOtherOculusAvatars = false;
    provider()->SetDisplayFrecuency();
    EXPECT_EQ(engine::XR::headset().refreshRate, 60.0f);

    // An index past the list is treated like no choice: it goes to the last entry, and the stored
    // value is corrected too.
    settings().DisplayFrecuencySelected = 9;
    provider()->SetDisplayFrecuency();
    EXPECT_EQ(provider()->DisplayFrecuencySelected(), 2);
}

TEST_F(InfoProviderSettingsRulesTest, RefreshRateErrorsGoToTheLog)
{
    // With an empty list there is no rate to pick. The call must not throw out to its caller but
    // report the failure in the log.
    engine::XR::headset().availableRefreshRates.clear();
    CreateProvider();
    provider()->SetDisplayFrecuency();
    const auto messages = LogMessages(logText());
    ASSERT_FALSE(messages.empty());
    // Searching backwards from position 0 can match only at the start, so this is a prefix check;
    // the text after it is left open.
    EXPECT_EQ(messages.back().rfind("OVRManager displayFrequency error ", 0), 0u) << messages.back();
}

TEST_F(InfoProviderSettingsRulesTest, NewsPromptAtThirtyDaysButNotTwentyNine)
{
    CreateProvider();  // the clock reads 2026-03-07 14:05:09
    using engine::text::DateTime;
    // The count of starts is set directly because creating the object already changed it. One
    // start is too few, two are enough.
    settings().TimesOpenedBeforeCanShowNews = 1;
    EXPECT_FALSE(G::ShowNewsPrompt());
    settings().TimesOpenedBeforeCanShowNews = 2;
    // Zero stands for a prompt that was never shown, which is long enough ago.
    settings().LastNewsPrompt = 0;
    EXPECT_TRUE(G::ShowNewsPrompt());
    // Only 29 days and 15 hours have passed, yet this counts as 30, so calendar days are compared
    // and the time of day is ignored.
    settings().LastNewsPrompt = DateTime::fromParts(2026, 2, 5, 23, 0, 0).ticks();  // 30 days before
    EXPECT_TRUE(G::ShowNewsPrompt());
    settings().LastNewsPrompt = DateTime::fromParts(2026, 2, 6, 0, 0, 0).ticks();  // 29 days before
    EXPECT_FALSE(G::ShowNewsPrompt());
}

TEST_F(InfoProviderSettingsRulesTest, OneMuteFadeAtATime)
{
    CreateProvider();
    engine::AudioListener::setVolume(1.0f);
    provider()->MuteAllAudio();
    Frame(0.1);
    // The second call comes while the first fade is running. Two fades at once would both write
    // the volume, so the old one has to be removed.
    provider()->MuteAllAudio();  // restarts from 1, the first fade is gone
    EXPECT_EQ(engine::Tweens::TotalActiveTweens(), 1);
    Frame(0.1);
    // Only 0.1 s has passed since the restart, so the volume is still high.
    EXPECT_GT(engine::AudioListener::volume(), 0.5f);
    // 0.7 s after the restart the fade has ended at silence.
    for (int i = 0; i < 6; ++i) Frame(0.1);
    EXPECT_EQ(engine::AudioListener::volume(), 0.0f);

    provider()->UnmuteAllAudio();
    // Unmuting waits 0.5 s before it raises the volume, so these five frames stay silent.
    for (int i = 0; i < 5; ++i) Frame(0.1);  // the delay
    EXPECT_EQ(engine::AudioListener::volume(), 0.0f);
    // Muting cancels the waiting unmute, and unmuting then cancels the new mute, so one tween is
    // left and the last call wins.
    provider()->MuteAllAudio();
    provider()->UnmuteAllAudio();
    EXPECT_EQ(engine::Tweens::TotalActiveTweens(), 1);
    // 1.4 s cover the 0.5 s delay and the whole fade back to 1.
    for (int i = 0; i < 14; ++i) Frame(0.1);
    EXPECT_EQ(engine::AudioListener::volume(), 1.0f);
}

// Adds a small, known text table to the live state object. The object is created in SetUp, so
// tests built on this class do not create it themselves.
class InfoProviderStringsTest : public InfoProviderSettingsRulesTest {
protected:
    void SetUp() override
    {
        InfoProviderSettingsRulesTest::SetUp();
        CreateProvider();
        auto strings = std::make_unique<orvex::Strings>();
        strings->Languages["en"] = {{"labelEasyDiff", "Easy"},     {"labelNormalDiff", "Normal"},
                                    {"labelHardDiff", "Hard"},     {"labelExpertDiff", "Expert"},
                                    {"labelMasterDiff", "Master"}, {"labelCustomDiff", "Custom"},
                                    {"labelRhythmMode", "Rhythm"}, {"labelForceMode", "Force"},
                                    {"valueMax", "Max"},           {"valueON", "On"}};
        // French has a single entry on purpose, so a test can ask for an id that exists in one
        // language and not in the other.
        strings->Languages["fr"] = {{"labelEasyDiff", "Facile"}};
        provider()->orvexStrings = std::move(strings);
    }
};

TEST_F(InfoProviderStringsTest, LookupInTheCurrentLanguage)
{
    EXPECT_EQ(G::GetString("labelEasyDiff"), "Easy");
    // An empty id has a fixed answer of its own, while an unknown id gives an empty string and not
    // the id.
    EXPECT_EQ(G::GetString(""), "Empty");
    EXPECT_EQ(G::GetString("noSuchId"), "");
    G::SetCurrentLangString("fr");
    EXPECT_EQ(G::GetString("labelEasyDiff"), "Facile");
    // The id exists in English, but a gap in the chosen language is not filled from another one.
    EXPECT_EQ(G::GetString("labelHardDiff"), "");
    G::SetCurrentLangString("xx");
    // A language without a table behaves like one without entries; the lookup does not fail.
    EXPECT_EQ(G::GetString("labelEasyDiff"), "");
}

TEST_F(InfoProviderStringsTest, AFailedLookupAnswersTheIdAndLogsALine)
{
    provider()->orvexStrings.reset();
    EXPECT_EQ(G::GetString("labelEasyDiff"), "labelEasyDiff");
    // An empty id is answered even with no table, so that answer does not depend on the lookup.
    EXPECT_EQ(G::GetString(""), "Empty");
    const auto messages = LogMessages(logText());
    ASSERT_FALSE(messages.empty());
    EXPECT_EQ(messages.back().rfind("There was and erro in GetString method, ", 0), 0u) << messages.back();
}

TEST_F(InfoProviderStringsTest, DifficultyAndModeLabels)
{
    struct Case {
        // The values 0 to 5 have labels of their own. Those outside, such as 6, 9 and -1, fall
        // back to the easiest one.
        int diff;
        const char* text;
    } cases[] = {{0, "Easy"},   {1, "Normal"}, {2, "Hard"}, {3, "Expert"}, {4, "Master"},
                 {5, "Custom"}, {6, "Easy"},   {9, "Easy"}, {-1, "Easy"}};
    for (const Case& c : cases) EXPECT_EQ(G::GetLocalizedDiff(c.diff), c.text) << c.diff;

    for (Mode m : {Mode::Normal, Mode::Challenge}) EXPECT_EQ(G::GetLocalizedGameMode(m), "Rhythm");
    // Every mode other than the two above gets the second label, including None.
    for (Mode m : {Mode::None, Mode::Boxing, Mode::BossFight, Mode::BoxingNormal})
        EXPECT_EQ(G::GetLocalizedGameMode(m), "Force");
}

TEST_F(InfoProviderStringsTest, GraphicsLabelsAreLocalised)
{
    // "Max" and "On" below are texts from the fixture's table, so these labels have to pass
    // through the lookup and cannot be fixed strings.
    G::SetTexQuality(3);
    G::SetSoftParticles(1);
    G::SetWallsIntesity(3);
    EXPECT_EQ(provider()->GetTexQualityLabelValue(), "Max");
    EXPECT_EQ(provider()->GetWallsIntesityLabelValue(), "Max");
    EXPECT_EQ(provider()->GetSoftParticlesLabelValue(), "On");
}

TEST_F(InfoProviderSettingsRulesTest, BannedWordsFromTheSceneValueOrTheShippedList)
{
    // The list is assigned after Create returns, so it must not be parsed during creation. Lines
    // may end with a carriage return, which has to be dropped or the word would never match.
    engine::SceneManager::RegisterScene("Start", [] { G::Create()->bannedWordsList = "abc\r\nfoo"; });
    engine::SceneManager::LoadSceneNow("Start");
    // Only whole words in the same letter case are replaced, so "abcd" and "ABC" stay.
    EXPECT_EQ(G::FilterTextOfBannedWords("abc abcd ABC foo"), "*** abcd ABC ***");
    EXPECT_EQ(G::FilterTextOfBannedWords(""), "");
    engine::ResetEngine();
    // The engine reset removes the object but the state class keeps statics of its own. Both have
    // to go before a second object can be created in the same test.
    G::ResetStatics();

    // Without a scene value the list comes from the packaged assets.
    Configure({});
    writeFile(assets() / "BannedWords.txt", "darn\nheck\n");
    CreateProvider();
    // The mask is as long as the word it covers, and a comma ends a word just as a space does.
    EXPECT_EQ(G::FilterTextOfBannedWords("oh heck, darn it"), "oh ****, **** it");
}

TEST_F(InfoProviderSettingsRulesTest, TheShippedListParses)
{
    // The path comes from the environment and not from the test's folders, so this reads the list
    // that is really packaged.
    const std::string list =
        readFile(fs::path(engine::Application::FromEnvironment().streamingAssetsPath) / "BannedWords.txt");
    // Stops here when nothing was read; an empty list would also leave the name below unchanged
    // and prove nothing.
    ASSERT_FALSE(list.empty());
    const orvex::BannedWordFilter filter(list);
    EXPECT_GT(filter.wordCount(), 10u);
    EXPECT_EQ(filter.Filter("a fine room name"), "a fine room name");
}

TEST_F(InfoProviderSettingsRulesTest, WaterBreakCountsInEverySceneAndWhileShown)
{
    // The engine cuts long frames down to its maximum delta, so without this a step of 1 s would
    // count for less and the sums below would not hold.
    engine::Time::SetMaximumDeltaTime(1.0f);  // whole-second frames
    engine::SceneManager::RegisterScene("Menu", [] {});
    CreateProvider();
    G::SetWaterBreakTimer(2);
    // Setting 2 stands for 900 s: after 899 s nothing is shown, and the next second raises the
    // flag.
    for (int s = 0; s < 899; ++s) Frame(1.0);
    EXPECT_FALSE(G::ShowWaterBreak);
    engine::SceneManager::LoadScene("Menu");  // a scene change does not reset the count
    Frame(1.0);
    EXPECT_TRUE(G::ShowWaterBreak);

    // The interface shows it and clears it; the count went on meanwhile.
    for (int s = 0; s < 899; ++s) Frame(1.0);
    G::ShowWaterBreak = false;
    Frame(1.0);
    EXPECT_TRUE(G::ShowWaterBreak);
}

TEST_F(InfoProviderSettingsRulesTest, WaterBreakSettingPastTheTableIsSwitchedOffAndRaisesOnce)
{
    engine::Time::SetMaximumDeltaTime(1.0f);
    CreateProvider();
    // 9 is outside the table of intervals. The first frame raises the flag once and stores 0,
    // which switches the timer off.
    G::SetWaterBreakTimer(9);
    Frame();
    EXPECT_TRUE(G::ShowWaterBreak);
    EXPECT_EQ(G::WaterBreakTimer(), 0);
    G::ShowWaterBreak = false;
    // After that no time is collected, so 100 s pass without a break and the counter stays at 0.
    for (int i = 0; i < 100; ++i) Frame(1.0);
    EXPECT_FALSE(G::ShowWaterBreak);
    EXPECT_EQ(provider()->periodicTasks.lastWaterBreak, 0.0f);
}

TEST_F(InfoProviderSettingsRulesTest, TallyOutsideARoomStopsAtItsFirstRun)
{
    CreateProvider();
    provider()->doTallyWinners = true;
    // The tally first runs about 2 s after it is asked for; at 1.75 s the request still stands.
    for (int i = 0; i < 7; ++i) Frame(0.25);  // 1.75 s
    EXPECT_TRUE(provider()->doTallyWinners);
    Frame(0.25);
    Frame(0.25);
    // The first run finds no room and withdraws the request, so it does not keep repeating.
    EXPECT_FALSE(provider()->doTallyWinners);
}

class InfoProviderInternetTest : public InfoProviderSettingsRulesTest {
protected:
    // Creates the state object with its check aimed at `url` and runs frames
    // until the check is answered.
    bool CreateAndCheck(const std::string& url)
    {
        // The address is set inside the scene function, right after creation, so it is in place
        // before the check is sent. It is captured by value because the engine keeps the function.
        engine::SceneManager::RegisterScene("Start", [url] { G::Create()->internetCheckUrl = url; });
        engine::SceneManager::LoadSceneNow("Start");
        if (!G::HasInternetConection) return false;  // connected until an error is seen
        // The limit uses real time, as the answer comes over a real socket and not from stepped
        // frames. It turns a check that never ends into a failed test.
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        while (engine::WebClient::Default().pendingCount() > 0) {
            if (std::chrono::steady_clock::now() > deadline) return false;
            // Waits for the answer for at most 200 ms at a time; the frame after it lets the state
            // object handle what has arrived.
            engine::WebClient::Default().WaitForCompleted(std::chrono::milliseconds(200));
            Frame();
        }
        return true;
    }
};

TEST_F(InfoProviderInternetTest, AnyHttpAnswerIsAConnection)
{
    orvex::testing::LocalServer server;
    int hits = 0;
    server.server.Get("/", [&](const httplib::Request&, httplib::Response& res) {
        ++hits;
        // An error status is still an answer from a server, so the connection counts as working.
        res.status = 503;
    });
    server.Start();
    ASSERT_TRUE(CreateAndCheck(server.Url("/")));
    EXPECT_TRUE(G::HasInternetConection);
    // Exactly one request is expected: the check is neither repeated nor retried after the error
    // status.
    EXPECT_EQ(hits, 1);
    EXPECT_EQ(logText().find("No internet connection"), std::string::npos);
}

TEST_F(InfoProviderInternetTest, ANetworkErrorMeansOfflineAndOneLogLine)
{
    // Nothing listens on this local port, so the request fails at network level without depending
    // on an outside host.
    ASSERT_TRUE(CreateAndCheck("http://127.0.0.1:" + std::to_string(ClosedPort()) + "/"));
    EXPECT_FALSE(G::HasInternetConection);
    const auto messages = LogMessages(logText());
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].rfind("No internet connection ", 0), 0u) << messages[0];
    // The line has to be longer than its fixed start, so some text about the error must follow.
    EXPECT_GT(messages[0].size(), std::string("No internet connection ").size());
}

}  // namespace
}  // namespace statetest
