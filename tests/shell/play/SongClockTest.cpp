/*
 * Drives a TrackController and its AudioSource frame by frame, without a stage or driver, and
 * checks how the controller's clock relates to the position of the audio. Each test starts,
 * pauses, seeks or fades the song, steps the engine by a counted number of frames, then compares
 * GetPlayTime with AudioSeconds. The frame counts stand for seconds at 72 frames a second. A
 * separate table test checks the note speed that PlaySpeed picks.
 */
#include <cmath>

#include "StageFixture.h"
#include "engine/audio/AudioReverbFilter.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Time.h"
#include "state/PlaySpeed.h"

namespace orvex::testing {
namespace {

constexpr int RATE = 8000;

// A track controller with its song source and a minute of silence, no driver.
class SongClockTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The object stays inactive until m_song is assigned, so the controller is not active
        // without its source. Some tests call this again midway, which replaces both song and
        // track.
        engine::ResetEngine();
        auto* object = engine::GameObject::Create("[Track]");
        object->SetActive(false);
        song = object->AddComponent<engine::AudioSource>();
        track = object->AddComponent<TrackController>();
        track->m_song = song;
        object->SetActive(true);
        track->TrackDuration = 60;
        track->startDelay = 5;
        track->SetAudioSource(SilentClip(60, RATE), 0.8f, 1);
    }
    void TearDown() override { engine::ResetEngine(); }

    void Step(int frames) { engine::Runtime::StepFrames(frames, FRAME); }
    // Position by samples played: 4000 samples at this rate are 0.5 s.
    float AudioSeconds() const { return static_cast<float>(song->timeSamples()) / RATE; }

    engine::AudioSource* song = nullptr;
    TrackController* track = nullptr;
};

TEST_F(SongClockTest, FirstPlayWithoutOffsetStartsAtOnceAtFullVolume)
{
    track->Play();
    EXPECT_TRUE(song->isPlaying());
    EXPECT_FLOAT_EQ(song->volume(), 0.8f);
    Step(36);
    // The fade over the start delay was stopped by the volume check.
    EXPECT_FLOAT_EQ(song->volume(), 0.8f);
}

TEST_F(SongClockTest, OffsetWaitRunsInRealTimeAndKeepsWhatWasWaitedAcrossAPause)
{
    track->StartOffset = 2000;
    engine::Time::SetTimeScale(0.5f);  // the wait counts real time, not game time
    track->Play();
    // The 2000 ms offset is 144 frames: 140 are still inside it, 146 are past it. On game time at
    // half speed, 146 frames would count as about 1 s only.
    Step(140);
    EXPECT_FALSE(song->isPlaying());
    EXPECT_TRUE(track->waitingForOffset());
    Step(6);
    EXPECT_TRUE(song->isPlaying());
    EXPECT_FALSE(track->waitingForOffset());

    SetUp();
    track->StartOffset = 2000;
    track->Play();
    Step(36);  // 0.5 s
    track->Pause();
    // Three seconds is longer than the 1.5 s left, so a wait that ran on through the pause would
    // show up here.
    Step(72 * 3);
    EXPECT_FALSE(song->isPlaying());
    track->Play();
    Step(104);  // 1.5 s = 108 frames are left of the wait
    EXPECT_FALSE(song->isPlaying());
    Step(6);
    EXPECT_TRUE(song->isPlaying());
    // Song time = audio position + offset: it starts at 2 s.
    float t = track->GetPlayTime();
    EXPECT_NEAR(t, 2.0f + AudioSeconds(), 1e-4f);
    EXPECT_LT(t, 2.1f);
}

TEST_F(SongClockTest, ClockFollowsFrameTimeTimesPitchAndSnapsOnlyAtHalfASecondOfDrift)
{
    // Not playing: the clock runs on the smoothed frame time × pitch alone.
    song->setPitch(0.5f);
    // The clock is read on each frame; 72 frames at pitch 0.5 add up to half a second.
    for (int i = 0; i < 72; ++i) {
        engine::Runtime::Step(FRAME);
        track->GetPlayTime();
    }
    EXPECT_NEAR(track->CurrentPlayTime(), 0.5f, 1e-3f);

    SetUp();
    track->Play();
    Step(72 * 3);
    float first = track->GetPlayTime();
    EXPECT_NEAR(first, AudioSeconds(), 0.05f);
    struct Case {
        float audioBehind;
        bool snaps;
    };
    // 0.49 s sits just under the limit and 0.6 s above it, so the two pin the threshold from both
    // sides.
    for (Case c : {Case{0.3f, false}, Case{0.49f, false}, Case{0.6f, true}}) {
        float clock = track->GetPlayTime();
        // With the clock at 3 s and a lag of 0.6 s, the audio is put at 2.4 s, sample 19200.
        song->setTimeSamples(static_cast<int>((clock - c.audioBehind) * RATE));
        engine::Runtime::Step(FRAME);
        float now = track->GetPlayTime();
        if (c.snaps)
            EXPECT_NEAR(now, AudioSeconds(), 1e-4f) << c.audioBehind;
        else
            EXPECT_NEAR(now, clock + FRAME, 2e-3f) << c.audioBehind;
        // Line the two up again for the next case.
        track->SetFirstSync(false);
        track->GetPlayTime();
    }
    // Not yet synced: the next read takes the audio position whatever the drift.
    song->setTimeSamples(static_cast<int>((track->GetPlayTime() - 0.1f) * RATE));
    // The drift set above is 0.1 s, far below the limit, so a snap here can come only from the
    // cleared flag.
    track->SetFirstSync(false);
    EXPECT_NEAR(track->GetPlayTime(), AudioSeconds(), 1e-4f);
    EXPECT_TRUE(track->FirstSync());
}

TEST_F(SongClockTest, JumpSeeksTheAudioAndTheClockSnapsOnItsNextRead)
{
    track->Play();
    Step(10);
    track->GetPlayTime();
    track->JumpToTime(30);
    EXPECT_EQ(song->timeSamples(), 30 * RATE);
    // The seek mutes the song at once; 81 frames later it is back at its own volume.
    EXPECT_FLOAT_EQ(song->volume(), 0);
    EXPECT_FLOAT_EQ(track->SongProgressOnSeconds(), 30);
    Step(1);
    EXPECT_NEAR(track->GetPlayTime(), AudioSeconds(), 1e-4f);
    EXPECT_GT(track->CurrentPlayTime(), 30);
    Step(80);
    EXPECT_FLOAT_EQ(song->volume(), 0.8f);
}

TEST_F(SongClockTest, LoopFadeTakesTheSongToSilenceOverTwoSecondsThenPausesIt)
{
    track->Play();
    Step(10);
    track->FadeMusicForLoop();
    auto* reverb = song->gameObject()->GetComponent<engine::AudioReverbFilter>();
    ASSERT_NE(reverb, nullptr);
    EXPECT_TRUE(reverb->enabled()) << "the fading song echoes";
    // One second is half of the fade; with the 80 frames after it, the total of 152 passes the 144
    // frames of the whole.
    Step(72);
    EXPECT_TRUE(song->isPlaying());
    EXPECT_GT(song->volume(), 0);
    Step(80);
    EXPECT_FALSE(song->isPlaying());
    EXPECT_FALSE(track->isPlaying());
    EXPECT_FALSE(reverb->enabled());
}

TEST_F(SongClockTest, SongProgressNeverGoesBelowZero)
{
    // The value counts what is left of the song, so a second of clock against half a second of
    // duration would give a negative number without the floor.
    track->TrackDuration = 0.5f;
    for (int i = 0; i < 72; ++i) {
        engine::Runtime::Step(FRAME);
        track->GetPlayTime();
    }
    EXPECT_EQ(track->SongProgressOnSeconds(), 0);
}

TEST(PlaySpeedTest, SpeedFollowsDifficultyChoiceAndCustomClamp)
{
    using D = TrackDifficulty;
    struct Case {
        D difficulty;
        float custom;
        int choice;
        float speed;
    };
    // A choice of 0 leaves the speed to the difficulty, or to the custom value for Custom: 0.5
    // gives 20 and 2 gives 30. A choice of 1 or 3 gives 35 for each difficulty listed with it, and
    // -2 gives 20.
    const Case cases[] = {
        {D::Easy, 1, 0, 20},      {D::Hard, 1, 0, 20},      {D::Expert, 1, 0, 25},    {D::Master, 1, 0, 30},
        {D::Master, 1, 1, 35},    {D::Normal, 1, 3, 35},    {D::Normal, 1, -2, 20},   {D::Custom, 2, 0, 30},
        {D::Custom, 0.5f, 0, 20}, {D::Custom, 1.2f, 1, 35}, {D::Custom, 1.5f, 1, 35}, {D::NONE, 1, 0, 20},
    };
    for (const Case& c : cases)
        EXPECT_FLOAT_EQ(PlaySpeed::SpeedLevel(c.difficulty, c.custom, c.choice), c.speed)
            << static_cast<int>(c.difficulty) << " " << c.custom << " " << c.choice;
}

}  // namespace
}  // namespace orvex::testing
