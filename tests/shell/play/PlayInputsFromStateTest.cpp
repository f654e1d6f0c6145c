/*
 * Plays songs whose inputs come from the state singletons, switched on by
 * PlayInputs::readFromState. Each test fills the chosen song, live settings and stored modifiers
 * before LoadStage(), because the driver's values are expected to follow from them. The state
 * objects are held by reference, so the same objects can be read again after the play to see what
 * it cleared and what it left stored.
 */
#include "StageFixture.h"
#include "engine/audio/AudioSource.h"
#include "notes/Game_Note.h"
#include "state/CurrentSongState.h"
#include "state/InfoProviderLiveSettings.h"
#include "state/InfoProviderRecords.h"
#include "state/InfoProviderSession.h"
#include "state/InfoProviderStatics.h"

namespace orvex::testing {
namespace {

using PlayInputsFromStateTest = StageTest;

TEST_F(PlayInputsFromStateTest, StageTakesTheChosenSongAndSettingsFromTheStateObjectAndHandsBackWhatItServed)
{
    PlayInputs::readFromState = true;
    CurrentSongState& chosenSong = *CurrentSongState::Current();
    InfoProviderSession& session = *InfoProviderSession::Current();
    InfoProviderLiveSettings& live = *InfoProviderLiveSettings::Current();
    InfoProviderRecords& records = *InfoProviderRecords::Current();
    // TrackBeats is reached through -> on the next line, so it has to hold an empty Beats before
    // its Hard map is filled.
    chosenSong.TrackBeats = Beats{};
    chosenSong.TrackBeats->Hard = NoteMap{{20000.0f, {Note(0.4f, 0.2f, 40, "a", -1, Note::NoteType::LeftHanded)}}};
    chosenSong.PlayDifficulty = TrackDifficulty::Hard;
    session.CurrentDifficulty = TrackDifficulty::Hard;
    chosenSong.SongDataIntilialized = true;
    chosenSong.Track = SilentClip(30);
    chosenSong.DurationOnSeconds = 30;
    live.SavedHeight = 1.7f;
    live.MusicVolume = 0.6f;
    ASSERT_NE(records.orvexSettings, nullptr);
    records.orvexSettings->MirrorMode = true;
    records.orvexSettings->SpeedLevel = 1;
    session.practiceMode = true;
    session.practiceFlagForJump = true;
    // The jump is asked for by the flag and placed by this time: 10 s must become sample 10 *
    // frequency of the song's clip, and the flag must be false afterwards.
    session.practiceTimeToStart = 10;

    GameControlManager* driver = LoadStage();
    ASSERT_TRUE(StepUntil([&] { return driver->isPlaying; }));
    ASSERT_EQ(driver->notesPool.size(), 1u);
    engine::Vector3 p = driver->notesPool.front()->transform()->localPosition();
    EXPECT_FLOAT_EQ(p.x, -0.4f) << "mirrored";
    // The stored z of 40 is rescaled from a base of 20 to 35 for SpeedLevel 1: 35 * 40 / 20 = 70.
    EXPECT_FLOAT_EQ(p.z, 35 * 40.0f / 20) << "fast speed choice";
    EXPECT_FLOAT_EQ(driver->trackController->TargetVolumen(), 0.6f);
    EXPECT_EQ(driver->trackController->TrackDuration, 30);
    auto* song = driver->trackController->Song();
    EXPECT_EQ(song->timeSamples(), 10 * song->clip()->frequency());
    EXPECT_FALSE(session.practiceFlagForJump) << "the served jump is cleared in the state object";
}

// The tutorial starts from the menu with whatever modifiers the player has
// chosen; they stay stored, but the tutorial plays and scores without them.
TEST_F(PlayInputsFromStateTest, ATutorialStartedWithModifiersOnPlaysAndScoresWithoutThem)
{
    PlayInputs::readFromState = true;
    CurrentSongState& chosenSong = *CurrentSongState::Current();
    ASSERT_NE(InfoProviderRecords::Current()->orvexSettings, nullptr);
    chosenSong.SongDataIntilialized = true;
    chosenSong.Track = SilentClip(30);
    InfoProviderLiveSettings::Current()->SavedHeight = 1.7f;
    // A reference to the stored settings themselves, so the check after the loop sees any change
    // that either stage load made to them.
    OrvexSettings& chosen = *InfoProviderRecords::Current()->orvexSettings;
    chosen.MirrorMode = true;
    chosen.OneHandMode = true;
    chosen.SpeedLevel = 1;
    chosen.Obstacles = true;
    chosen.NoteSize = 1;
    chosen.RainbowMode = true;
    // Stored as off, so the tutorial row's 0.25 factor cannot come from the player's own choice.
    chosen.NotLoseMode = false;

    struct Case {
        bool tutorial;
        bool mirror, oneHand, walls;
        int speed;
        std::array<float, 2> scoring;  // addons per hit, factor
    };
    const Case cases[] = {
        {false, true, true, true, 1, {300, 1.0f}},   // speed, small notes and rainbow add 100 each
        {true, false, false, false, 0, {0, 0.25f}},  // no-fail reads on and walls off
    };
    // Both rows run on the same stored modifiers; only TutorialMode differs, and it has to be set
    // before the stage is loaded.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tutorial ? "tutorial" : "normal play");
        InfoProviderStatics::TutorialMode = c.tutorial;
        GameControlManager* driver = LoadStage();
        ASSERT_NE(driver, nullptr);
        EXPECT_EQ(driver->MirrorMode(), c.mirror);
        EXPECT_EQ(driver->OneHandMode(), c.oneHand);
        EXPECT_EQ(driver->m_AllowObstacles, c.walls);
        EXPECT_EQ(driver->SpeedSelected(), c.speed);
        EXPECT_EQ(ModifierScoring::TotalAddonsAndMultiplier(driver->ScoreInput(), false), c.scoring);
    }
    EXPECT_TRUE(chosen.MirrorMode && chosen.OneHandMode && chosen.Obstacles && chosen.SpeedLevel == 1)
        << "the stored choice stays for the next song";
    // The flag is static and outlives the stage, so it is put back for the tests that follow.
    InfoProviderStatics::TutorialMode = false;
}

}  // namespace
}  // namespace orvex::testing
