/*
 * Checks how an AudioSource moves through its clip and what it sends out, from plain playback to
 * one-shots, delayed starts and streamed clips. A test makes sources on fresh objects, changes
 * their state, and steps engine frames with run, since sound advances with those frames and not
 * with real time. It then reads positions from the source and samples from two places: the
 * source's own output and the listener's mix. Pause and volume set on AudioListener are shared by
 * all sources, so tests that use them lean on the fixture's engine reset.
 */
#include "AudioFixture.h"

#include "engine/core/Behaviour.h"

#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSettings.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "support/TempDir.h"

using namespace engine;
using namespace audiotest;

namespace {

class AudioSourceTest : public AudioTest {
protected:
    // Asks for a single sample, which is the newest one mixed. The -1 start value can't be
    // mistaken for silence or for the positive constant clips if the read fails. The source needs
    // a clip, because GetOutputData returns false without one.
    float lastOutput(const AudioSource* source, int channel = 0)
    {
        float sample = -1;
        EXPECT_TRUE(source->GetOutputData({&sample, 1}, channel));
        return sample;
    }
    float lastListenerOutput()
    {
        float sample = -1;
        EXPECT_TRUE(AudioListener::GetOutputData({&sample, 1}, 0));
        return sample;
    }

    // 2000 mono frames of 0.5, so one clip frame is one millisecond. As a member initialiser it is
    // built before SetUp resets the engine, so a clip has to stay usable across that reset.
    AudioClipPtr twoSeconds = constantClip(2.0f, 1000);
};

}  // namespace

TEST_F(AudioSourceTest, TimeFollowsFrameTimeTimesPitch)
{
    struct Case {
        float pitch;
        float expected;  // seconds after 0.5 s of frames
    };
    // Pitch 3.5 is held to 3, and 0.5 s × 3 gives 1.5 s, or sample 1500. The expected positions
    // all stay short of the 2 s clip end, so the isPlaying check below holds even for pitch 0 and
    // -1.
    const Case cases[] = {{1.0f, 0.5f}, {0.5f, 0.25f},
                          {2.0f, 1.0f}, {3.5f, 1.5f /* clamped to 3 */},
                          {0.0f, 0.0f}, {-1.0f, 0.0f /* held, not played backwards */}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pitch);
        // Sources from earlier cases stay alive and go on playing during later runs; each case
        // reads just its own new source.
        auto* source = make<AudioSource>("source");
        source->setClip(twoSeconds);
        source->setPitch(c.pitch);
        source->Play();
        run(0.5);
        EXPECT_FLOAT_EQ(source->time(), c.expected);
        EXPECT_EQ(source->timeSamples(), static_cast<int>(c.expected * 1000));
        EXPECT_TRUE(source->isPlaying());
    }
}

namespace {

// Reads a source's position in its Update, as the song clock does.
class PositionReader : public Behaviour {
public:
    AudioSource* source = nullptr;
    std::vector<float> seen;

protected:
    void Update() override { seen.push_back(source->time()); }
};

}  // namespace

TEST_F(AudioSourceTest, UpdateReadsThePositionOfTheFrameItRunsIn)
{
    auto* source = make<AudioSource>();
    source->setClip(twoSeconds);
    source->Play();
    auto* reader = make<PositionReader>("reader");
    reader->source = source;
    run(3 * FRAME);
    ASSERT_EQ(reader->seen.size(), 3u);
    // The first Update already sees one frame of progress, not 0, so the mixer has to advance
    // before behaviours update within a frame.
    EXPECT_FLOAT_EQ(reader->seen[0], FRAME);
    EXPECT_FLOAT_EQ(reader->seen[2], 3 * FRAME);
}

TEST_F(AudioSourceTest, StopsAtTheClipEndAndGoesBackToTheStart)
{
    auto* source = make<AudioSource>("source");
    source->setClip(twoSeconds);
    source->setTime(1.5f);
    source->Play();
    run(0.25);
    EXPECT_FLOAT_EQ(source->time(), 1.75f);
    // Lands exactly on the end: 1500 + 250 + 250 = 2000, one past the last frame 1999. Reaching
    // the length counts as finished, with no extra frame needed.
    run(0.25);
    EXPECT_FALSE(source->isPlaying());
    EXPECT_EQ(source->timeSamples(), 0);
    run(0.25);
    EXPECT_EQ(source->timeSamples(), 0);
    EXPECT_EQ(lastOutput(source), 0.0f);
}

TEST_F(AudioSourceTest, LoopingWrapsAtTheClipEnd)
{
    auto* source = make<AudioSource>("source");
    source->setClip(twoSeconds);
    source->setLoop(true);
    source->Play();
    run(2.5);
    EXPECT_TRUE(source->isPlaying());
    // 2.5 s played less one clip length of 2 s leaves 0.5 s.
    EXPECT_FLOAT_EQ(source->time(), 0.5f);
}

TEST_F(AudioSourceTest, SeekingWhileStoppedIsKeptForTheNextPlayAndSeekingWhilePlayingJumps)
{
    auto* source = make<AudioSource>("source");
    source->setClip(twoSeconds);
    source->setTimeSamples(1200);
    run(0.25);
    EXPECT_EQ(source->timeSamples(), 1200);  // stopped: nothing moves
    source->Play();
    run(0.25);
    // One engine frame covers 1000 / 64 = 15.625 clip frames, so the source must carry the
    // fraction from frame to frame. Sixteen of them make exactly 250, and 1200 + 250 = 1450;
    // dropping the fraction each time would give 1440.
    EXPECT_EQ(source->timeSamples(), 1450);

    source->setTime(0.25f);
    run(0.25);
    EXPECT_FLOAT_EQ(source->time(), 0.5f);

    // A seek out of range is clamped and not wrapped, at both ends.
    source->setTimeSamples(99999);  // past the end: the last frame
    EXPECT_EQ(source->timeSamples(), 1999);
    source->setTime(-3.0f);
    EXPECT_EQ(source->timeSamples(), 0);
}

TEST_F(AudioSourceTest, PauseFreezesAndPlayOrUnPauseResumeWhilePlayAgainRestarts)
{
    auto* source = make<AudioSource>("source");
    source->setClip(twoSeconds);
    source->Play();
    run(0.5);
    source->Pause();
    EXPECT_FALSE(source->isPlaying());
    run(0.5);
    EXPECT_FLOAT_EQ(source->time(), 0.5f);
    // A paused source goes on writing silence to its output history, so the last sample heard
    // before the pause is not left standing there.
    EXPECT_EQ(lastOutput(source), 0.0f);

    source->UnPause();
    run(0.25);
    EXPECT_FLOAT_EQ(source->time(), 0.75f);

    source->Pause();
    source->Play();  // resumes
    run(0.25);
    EXPECT_FLOAT_EQ(source->time(), 1.0f);

    // Play depends on the state: it resumes a paused source, as above, but rewinds one that is
    // already playing. Without the rewind this would read 1.25.
    source->Play();  // already playing: from the start
    run(0.25);
    EXPECT_FLOAT_EQ(source->time(), 0.25f);

    source->Stop();
    EXPECT_FALSE(source->isPlaying());
    EXPECT_EQ(source->time(), 0.0f);
}

TEST_F(AudioSourceTest, DelayedAndScheduledStartsCountOnTheDspClock)
{
    auto* delayed = make<AudioSource>("delayed");
    auto* scheduled = make<AudioSource>("scheduled");
    delayed->setClip(twoSeconds);
    scheduled->setClip(twoSeconds);

    // Moves the clock off zero first, so that a start time given on the clock, as for
    // PlayScheduled, can't pass for a delay counted from now.
    run(1.0);
    ASSERT_DOUBLE_EQ(AudioSettings::dspTime(), 1.0);
    delayed->PlayDelayed(0.5f);
    scheduled->PlayScheduled(1.0 + 0.5 + FRAME / 2);  // halfway through a frame
    EXPECT_TRUE(delayed->isPlaying());                // waiting reads as playing

    // The clock now reads 1.5, which is exactly the delayed start and half a frame before the
    // scheduled one, so neither has moved yet.
    run(0.5);
    EXPECT_EQ(delayed->time(), 0.0f);
    EXPECT_EQ(scheduled->time(), 0.0f);
    run(FRAME);
    EXPECT_FLOAT_EQ(delayed->time(), FRAME);
    EXPECT_FLOAT_EQ(scheduled->time(), FRAME / 2);  // only the part after its start

    // A pause during the wait keeps the time still to wait.
    auto* paused = make<AudioSource>("paused");
    paused->setClip(twoSeconds);
    paused->PlayDelayed(0.25f);
    paused->Pause();
    run(1.0);
    // The full 0.25 s wait is still owed here. The next run uses it up and leaves the time at 0.
    // Had the wait run on during the pause, that run would already read 0.25.
    paused->UnPause();
    run(0.25);
    EXPECT_EQ(paused->time(), 0.0f);
    run(0.25);
    EXPECT_FLOAT_EQ(paused->time(), 0.25f);
}

TEST_F(AudioSourceTest, ListenerPauseFreezesEverySourceExceptThoseThatIgnoreIt)
{
    auto* music = make<AudioSource>("music");
    auto* menu = make<AudioSource>("menu");
    auto* pending = make<AudioSource>("pending");
    music->setClip(twoSeconds);
    menu->setClip(twoSeconds);
    pending->setClip(twoSeconds);
    menu->setIgnoreListenerPause(true);
    music->Play();
    menu->Play();
    pending->PlayDelayed(0.25f);

    AudioListener::setPause(true);
    run(0.5);
    EXPECT_EQ(music->time(), 0.0f);
    // A listener pause does not change the source's own state, unlike Pause on the source, after
    // which isPlaying is false.
    EXPECT_TRUE(music->isPlaying());
    EXPECT_FLOAT_EQ(menu->time(), 0.5f);
    EXPECT_EQ(lastOutput(music), 0.0f);
    EXPECT_FLOAT_EQ(lastOutput(menu), 0.5f);
    EXPECT_DOUBLE_EQ(AudioSettings::dspTime(), 0.5);  // the clock itself runs on

    AudioListener::setPause(false);
    run(0.5);
    EXPECT_FLOAT_EQ(music->time(), 0.5f);
    // Half a second ran after the pause was lifted: 0.25 s of it finished the wait and 0.25 s was
    // played.
    EXPECT_FLOAT_EQ(pending->time(), 0.25f);  // its wait was frozen too
}

TEST_F(AudioSourceTest, VolumeMuteAndListenerVolumeScaleTheOutput)
{
    auto* source = make<AudioSource>("source");
    auto* loud = make<AudioSource>("loud");
    source->setClip(constantClip(2.0f, 1000, 0.5f, 2));
    source->setVolume(0.5f);
    source->Play();
    run(0.25);
    EXPECT_FLOAT_EQ(lastOutput(source, 0), 0.25f);
    EXPECT_FLOAT_EQ(lastOutput(source, 1), 0.25f);
    // `loud` has no clip yet and adds nothing, so the mix equals this one source: 0.5 × 0.5 =
    // 0.25.
    EXPECT_FLOAT_EQ(lastListenerOutput(), 0.25f);

    AudioListener::setVolume(0.5f);
    run(0.25);
    EXPECT_FLOAT_EQ(lastOutput(source), 0.25f);  // a source's own output is before the listener
    EXPECT_FLOAT_EQ(lastListenerOutput(), 0.125f);

    loud->setClip(constantClip(2.0f, 1000, 0.5f));
    loud->setIgnoreListenerVolume(true);
    loud->Play();
    run(0.25);
    // The listener volume halves the first source's 0.25 to 0.125, while `loud` comes in at its
    // full 0.5. The sum is 0.625.
    EXPECT_FLOAT_EQ(lastListenerOutput(), 0.125f + 0.5f);

    source->setMute(true);
    loud->Stop();
    run(0.25);
    EXPECT_EQ(lastListenerOutput(), 0.0f);
    EXPECT_TRUE(source->isPlaying());
    // Four runs of 0.25 s add up to 1.0, the muted one included.
    EXPECT_FLOAT_EQ(source->time(), 1.0f);  // muted, not stopped
}

TEST_F(AudioSourceTest, OneShotsOverlapEndWithTheirClipAndStopWithTheSource)
{
    auto blip = constantClip(0.25f, 1000, 0.25f);
    auto* source = make<AudioSource>("source");
    // No clip is set on the source; a one-shot brings its own and still makes isPlaying true.
    source->PlayOneShot(blip, 1.0f);
    run(0.125);
    source->PlayOneShot(blip, 2.0f);
    EXPECT_TRUE(source->isPlaying());
    EXPECT_EQ(source->oneShotCount(), 2);
    // The second one-shot needs a frame to be mixed. Its scale of 2 is not cut to 1, so it adds
    // 0.25 × 2 = 0.5 to the first one's 0.25.
    run(FRAME);
    EXPECT_FLOAT_EQ(lastListenerOutput(), 0.25f + 0.5f);

    // The time is now 0.265625 s. The first one-shot ended at 0.25 s; the second, started at 0.125
    // s, lasts until 0.375 s.
    run(0.125);  // the first one has ended
    EXPECT_EQ(source->oneShotCount(), 1);
    EXPECT_FLOAT_EQ(lastListenerOutput(), 0.5f);

    source->Stop();
    EXPECT_EQ(source->oneShotCount(), 0);
    EXPECT_FALSE(source->isPlaying());

    // Playing the main clip does not cut a one-shot, and a one-shot ends on its own.
    source->setClip(twoSeconds);
    source->Play();
    source->PlayOneShot(blip);
    run(0.5);
    EXPECT_EQ(source->oneShotCount(), 0);
    EXPECT_TRUE(source->isPlaying());
}

TEST_F(AudioSourceTest, ChangingTheClipOrDisablingStopsAndEnablingPlaysOnAwake)
{
    auto* source = make<AudioSource>("source");
    source->setClip(twoSeconds);
    source->Play();
    run(0.5);
    // The new clip does not inherit the old position or playing state, so a caller has to call
    // Play again after changing clips.
    source->setClip(constantClip(1.0f, 1000));
    EXPECT_FALSE(source->isPlaying());
    EXPECT_EQ(source->time(), 0.0f);

    source->Play();
    run(0.25);
    source->SetEnabled(false);
    EXPECT_FALSE(source->isPlaying());
    LogCapture log;
    source->Play();
    EXPECT_FALSE(source->isPlaying());  // a disabled source does not play
    EXPECT_TRUE(log.Contains(LogType::Warning, "Can not play a disabled audio source"));

    // Enabling starts playback with no call to Play. Turning playOnAwake off further down is what
    // keeps the last reactivation silent.
    source->SetEnabled(true);  // playOnAwake is on by default
    EXPECT_TRUE(source->isPlaying());
    source->gameObject()->SetActive(false);  // so does deactivating its object
    EXPECT_FALSE(source->isPlaying());
    source->setPlayOnAwake(false);
    source->gameObject()->SetActive(true);
    EXPECT_FALSE(source->isPlaying());
}

TEST_F(AudioSourceTest, StreamedReaderClipIsAskedForWhatPlaysAndToldOfSeeks)
{
    // A counter, like a generator that knows only its own position.
    int next = 0;
    std::vector<int> positions;
    // The reader gets no position, just a buffer to fill, so `next` has to be right before each
    // read. The second callback sets it on a seek; without that call the ramp would run on from
    // the old place.
    auto clip = AudioClip::Create(
        "ramp", 48000, 1, 48000, true,
        [&](std::span<float> data) {
            for (float& v : data) v = static_cast<float>(next++) / 48000.0f;
        },
        [&](int position) {
            positions.push_back(position);
            next = position;
        });
    auto* source = make<AudioSource>("source");
    source->setClip(clip);
    source->Play();
    run(0.25);
    // Output and clip rates match, so the output is the ramp itself.
    EXPECT_NEAR(lastOutput(source), (12000 - 1) / 48000.0f, 1e-6);

    source->setTimeSamples(30000);
    run(FRAME);
    ASSERT_FALSE(positions.empty());
    EXPECT_EQ(positions.back(), 30000);
    // One engine frame is 48000 / 64 = 750 samples, so the newest one after the seek is 30749.
    EXPECT_NEAR(lastOutput(source), (30000 + 750 - 1) / 48000.0f, 1e-6);
}

TEST_F(AudioSourceTest, OutputAndSpectrumNeedAClipAndValidSizes)
{
    auto* source = make<AudioSource>("source");
    // The fill value of 3 shows that a refused call leaves the buffer as it was.
    std::vector<float> samples(256, 3.0f);
    EXPECT_FALSE(source->GetOutputData(samples, 0));
    EXPECT_FALSE(source->GetSpectrumData(samples, 0, FFTWindow::Blackman));
    EXPECT_EQ(samples[0], 3.0f);

    source->setClip(twoSeconds);
    // The clip is mono, yet channel 1 can be read: channels here are those of the output, 0 and 1,
    // and not those of the clip.
    EXPECT_TRUE(source->GetOutputData(samples, 1));
    EXPECT_FALSE(source->GetOutputData(samples, 2));
    std::vector<float> tooMany(AudioOutputHistory::CAPACITY + 1);
    EXPECT_FALSE(source->GetOutputData(tooMany, 0));
    EXPECT_TRUE(source->GetSpectrumData(samples, 0, FFTWindow::Blackman));
    EXPECT_EQ(samples[0], 0.0f);  // never played: silence
}

TEST_F(AudioSourceTest, StreamedFilePlaysTheSameSamplesAsTheDecodedFile)
{
    orvex::testing::TempDir dir;
    // A rate and pitch unlike the output's, so every frame reads across the
    // frames of the last one.
    writeSound(dir / "song.wav", SF_FORMAT_WAV | SF_FORMAT_PCM_16, 2, 44100, sine(44100, 2, 44100, 330.0));
    auto whole = AudioClip::LoadFromFile(dir / "song.wav");
    auto streamed = AudioClip::LoadFromFile(dir / "song.wav", AudioClipLoadOptions{true, true});
    ASSERT_TRUE(whole.ok() && streamed.ok());

    auto* a = make<AudioSource>("whole");
    auto* b = make<AudioSource>("streamed");
    for (auto [source, clip] : {std::pair{a, *whole}, std::pair{b, *streamed}}) {
        source->setClip(clip);
        source->setPitch(1.3f);
        source->setTime(0.2f);
        source->Play();
    }
    // An engine frame yields 750 output samples, so reading 1024 overlaps the previous read and no
    // sample goes uncompared.
    std::vector<float> fromWhole(1024), fromStream(1024);
    for (int frame = 0; frame < 20; ++frame) {
        run(FRAME);
        ASSERT_TRUE(a->GetOutputData(fromWhole, 1));
        ASSERT_TRUE(b->GetOutputData(fromStream, 1));
        // Exact equality, with no tolerance: both paths have to give the resampler the same input
        // frames at the same fractional positions.
        ASSERT_EQ(fromWhole, fromStream) << "frame " << frame;
        // Jumps back after eleven frames, from about 0.42 s to 0.05 s, so the stream has to return
        // to data it has already passed.
        if (frame == 10) {
            a->setTime(0.05f);
            b->setTime(0.05f);
        }
    }
    // Two silent sources would also compare equal. The sine peaks at 0.5, so this proves that
    // sound was really played.
    EXPECT_GT(*std::max_element(fromWhole.begin(), fromWhole.end()), 0.4f);
}
