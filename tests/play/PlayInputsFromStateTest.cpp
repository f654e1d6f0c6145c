/*
 * Checks that a stage, when told to read from the shared state object, plays the song and settings
 * chosen there. The test fills the state, loads the stage, steps until it plays and compares the
 * note's position, the volume, the duration and the playback position with what was set.
 */
#include "StageFixture.h"
#include "engine/audio/AudioSource.h"
#include "notes/Game_Note.h"

namespace orvex::testing {
namespace {

using PlayInputsFromStateTest = StageTest;

TEST_F(PlayInputsFromStateTest, StageTakesTheChosenSongAndSettingsFromTheStateObjectAndHandsBackWhatItServed)
{
    // The switch and the values have to be in place before LoadStage, since the stage takes its
    // inputs from them.
    PlayInputs::readFromState = true;
    Game_InfoProvider& state = *Game_InfoProvider::s_instance;
    state.TrackBeats = Beats{};
    state.TrackBeats->Hard = NoteMap{{20000.0f, {Note(0.4f, 0.2f, 40, "a", -1, Note::NoteType::LeftHanded)}}};
    state.PlayDifficulty = TrackDifficulty::Hard;
    state.CurrentDifficulty = TrackDifficulty::Hard;
    state.SongDataIntilialized = true;
    state.Track = SilentClip(30);
    state.DurationOnSeconds = 30;
    state.SavedHeight = 1.7f;
    state.MusicVolume = 0.6f;
    ASSERT_NE(state.orvexSettings, nullptr);
    state.orvexSettings->MirrorMode = true;
    state.orvexSettings->SpeedLevel = 1;
    state.practiceMode = true;
    state.practiceFlagForJump = true;
    state.practiceTimeToStart = 10;

    GameControlManager* driver = LoadStage();
    ASSERT_TRUE(StepUntil([&] { return driver->isPlaying; }));
    // Asserted first because front() on an empty pool is undefined.
    ASSERT_EQ(driver->notesPool.size(), 1u);
    engine::Vector3 p = driver->notesPool.front()->transform()->localPosition();
    EXPECT_FLOAT_EQ(p.x, -0.4f) << "mirrored";
    // With the note's 40 this is 35 * 40 / 20 = 70.
    EXPECT_FLOAT_EQ(p.z, 35 * 40.0f / 20) << "fast speed choice";
    EXPECT_FLOAT_EQ(driver->trackController->TargetVolumen(), 0.6f);
    EXPECT_EQ(driver->trackController->TrackDuration, 30);
    auto* song = driver->trackController->Song();
    // Practice starts 10 seconds in, so the position in samples is ten times the clip's rate.
    EXPECT_EQ(song->timeSamples(), 10 * song->clip()->frequency());
    EXPECT_FALSE(state.practiceFlagForJump) << "the served jump is cleared in the state object";
}

}  // namespace
}  // namespace orvex::testing
