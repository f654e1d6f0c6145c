/*
 * Checks the spectrum and the low-pass filter by playing sines of known pitch and level. A sine
 * clip runs through a source for long enough to fill the output history, then the test looks for
 * the strongest bin or the highest sample. Reads go to the source, to the listener's mix, or to
 * both, and the listener's history has to be flushed or outrun before another sound is measured.
 */
#include "AudioFixture.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioLowPassFilter.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"

using namespace engine;

namespace {

// Equal to the output rate, so clips play without resampling. A spectrum of n bins spans 0 to
// 24000 Hz, which makes 512 bins 46.875 Hz wide each.
constexpr int RATE = 48000;

AudioClipPtr sineClip(double hz, float amplitude = 1.0f, float seconds = 1.0f)
{
    const int frames = static_cast<int>(seconds * RATE);
    auto clip = AudioClip::Create("sine", frames, 1, RATE, false);
    std::vector<float> data(static_cast<size_t>(frames));
    for (int i = 0; i < frames; ++i) data[i] = amplitude * static_cast<float>(std::sin(2 * M_PI * hz * i / RATE));
    clip->SetData(data, 0);
    return clip;
}

class AudioSpectrumTest : public audiotest::AudioTest {
protected:
    // Gives the index of the strongest bin, and the lowest such index on a tie.
    static double peakOf(const std::vector<float>& spectrum)
    {
        return std::max_element(spectrum.begin(), spectrum.end()) - spectrum.begin();
    }
};

}  // namespace

TEST_F(AudioSpectrumTest, PureSinePeaksInItsBinAtItsAmplitudeForEveryWindow)
{
    const FFTWindow windows[] = {FFTWindow::Rectangular, FFTWindow::Triangle, FFTWindow::Hamming,
                                 FFTWindow::Hanning,     FFTWindow::Blackman, FFTWindow::BlackmanHarris};
    struct Case {
        int bins;
        int bin;  // the sine sits on this bin's centre: bin × RATE / (2 × bins)
    };
    // Bin 5 of 64 is 5 × 48000 / 128 = 1875 Hz, and bin 3000 of 8192 is 8789.0625 Hz.
    const Case cases[] = {{64, 5}, {512, 21}, {1024, 100}, {8192, 3000}};
    for (const Case& c : cases) {
        const double hz = c.bin * static_cast<double>(RATE) / (2.0 * c.bins);
        auto* source = make<AudioSource>();
        source->setClip(sineClip(hz));
        source->setLoop(true);
        source->Play();
        // The largest spectrum needs 2 × 8192 = 16384 samples, about 0.34 s. Half a second fills
        // it and still stays clear of the loop point at 1 s, where a sine with a fractional
        // frequency would jump.
        run(0.5);
        for (FFTWindow window : windows) {
            SCOPED_TRACE(testing::Message() << c.bins << " bins, window " << static_cast<int>(window));
            std::vector<float> spectrum(static_cast<size_t>(c.bins));
            ASSERT_TRUE(source->GetSpectrumData(spectrum, 0, window));
            EXPECT_EQ(peakOf(spectrum), c.bin);
            // Each window lowers the raw level by a different amount, so the result has to be
            // scaled for its window to read 1 here.
            EXPECT_NEAR(spectrum[c.bin], 1.0f, 0.02f);
            std::vector<float> heard(spectrum.size());
            ASSERT_TRUE(AudioListener::GetSpectrumData(heard, 1, window));
            EXPECT_EQ(peakOf(heard), c.bin);
        }
        source->Stop();
        // 24000 samples of silence push out the 16384 that the largest spectrum reads; otherwise
        // the next case could still find this sine.
        run(0.5);  // flush it out of the listener's history
    }
}

TEST_F(AudioSpectrumTest, SineBetweenBinsPeaksInTheNearestBinScaledByVolume)
{
    auto* source = make<AudioSource>();
    source->setClip(sineClip(1000.0));  // 21.33 bins of 46.875 Hz
    source->setLoop(true);
    source->setVolume(0.25f);
    source->Play();
    run(0.5);
    std::vector<float> spectrum(512);
    ASSERT_TRUE(source->GetSpectrumData(spectrum, 0, FFTWindow::Blackman));
    EXPECT_EQ(peakOf(spectrum), 21);
    // A sine off the bin's centre reads a little below its amplitude, hence a wider tolerance than
    // for centred sines.
    EXPECT_NEAR(spectrum[21], 0.25f, 0.05f);
    EXPECT_LT(spectrum[100], 0.001f);
}

TEST_F(AudioSpectrumTest, BinCountsMustBePowersOfTwoFrom64To8192)
{
    auto* source = make<AudioSource>();
    source->setClip(sineClip(440.0));
    LogCapture log;
    // 32 and 16384 are powers of two just outside the range, 100 and 513 lie inside it but are not
    // powers of two, and 0 is the empty buffer.
    for (int bins : {0, 32, 100, 513, 16384}) {
        std::vector<float> spectrum(static_cast<size_t>(bins), 7.0f);
        EXPECT_FALSE(source->GetSpectrumData(spectrum, 0, FFTWindow::Hanning)) << bins;
        EXPECT_FALSE(AudioListener::GetSpectrumData(spectrum, 0, FFTWindow::Hanning)) << bins;
    }
    EXPECT_TRUE(log.Contains(LogType::Error, "power of two from 64 to 8192, not 100"));
    std::vector<float> spectrum(64);
    EXPECT_FALSE(source->GetSpectrumData(spectrum, 2, FFTWindow::Hanning));
}

TEST_F(AudioSpectrumTest, LowPassOnTheListenerCutsHighSoundAndLetsLowSoundThrough)
{
    auto* source = make<AudioSource>("music");
    source->setLoop(true);
    // Setting the clip stops the previous sound. Of the 12000 samples played, the last 4800 are
    // measured, which skips the filter's settling and what was left of the sound before.
    auto heardLevel = [&](double hz) {
        source->setClip(sineClip(hz));
        source->Play();
        run(0.25);
        std::vector<float> out(4800);
        EXPECT_TRUE(AudioListener::GetOutputData(out, 0));
        return *std::max_element(out.begin(), out.end());
    };

    GameObject* head = GameObject::Create("Head");
    head->AddComponent<AudioListener>();
    auto* filter = head->AddComponent<AudioLowPassFilter>();
    filter->setCutoffFrequency(500.0f);
    EXPECT_NEAR(heardLevel(100.0), 1.0f, 0.05f);
    EXPECT_LT(heardLevel(6000.0), 0.01f);

    filter->SetEnabled(false);
    EXPECT_NEAR(heardLevel(6000.0), 1.0f, 0.01f);

    // A resonant filter lifts the band at its cutoff.
    filter->SetEnabled(true);
    filter->setLowpassResonanceQ(4.0f);
    // The input peaks at 1, so a level above 3 also shows that the listener's output is not
    // clipped to 1.
    EXPECT_GT(heardLevel(500.0), 3.0f);

    // Only a filter beside a listener shapes the output.
    auto* elsewhere = source->gameObject()->AddComponent<AudioLowPassFilter>();
    elsewhere->setCutoffFrequency(500.0f);
    // Deactivating the head takes its listener and filter out together. The filter left on the
    // source's object has no listener beside it, so 6000 Hz passes at full level.
    head->SetActive(false);
    EXPECT_NEAR(heardLevel(6000.0), 1.0f, 0.01f);

    // Ramps may overshoot the range; the value reads back as set.
    filter->setCutoffFrequency(27000.0f);
    EXPECT_EQ(filter->cutoffFrequency(), 27000.0f);
}
