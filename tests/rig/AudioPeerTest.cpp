#include "rig/AudioPeer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "rig/AudioSourceLoudnessTester.h"

namespace {

using orvex::AudioPeer;
using Bands = AudioPeer::MaxBands;
using Channel = AudioPeer::_Channel;

constexpr int RATE = 48000;
// 1/64 s is exact in binary, and a frame covers more output than one spectrum read.
constexpr double FRAME = 1.0 / 64.0;

// A full-scale sine lying on the centre of spectrum bin `bin` (of 512), on
// the channels that `onChannel` says, silence on the others.
engine::AudioClipPtr SineOnBin(int bin, int channels, std::vector<bool> onChannel)
{
    const double hz = bin * static_cast<double>(RATE) / (2.0 * AudioPeer::SAMPLES);
    const int frames = RATE;
    auto clip = engine::AudioClip::Create("sine", frames, channels, RATE, false);
    std::vector<float> data(static_cast<size_t>(frames) * channels, 0.0f);
    for (int i = 0; i < frames; ++i)
        for (int c = 0; c < channels; ++c)
            if (onChannel[c])
                data[static_cast<size_t>(i) * channels + c] = static_cast<float>(std::sin(2 * M_PI * hz * i / RATE));
    clip->SetData(data, 0);
    return clip;
}

template <size_t N>
int Loudest(const std::array<float, N>& bands)
{
    return static_cast<int>(std::max_element(bands.begin(), bands.end()) - bands.begin());
}

class AudioPeerTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        engine::ResetEngine();
        engine::Log::SetConsoleEnabled(false);
    }
    void TearDown() override { engine::ResetEngine(); }

    static void Run(int frames) { engine::Runtime::StepFrames(frames, FRAME); }

    // An analyser on its own object with a looping source; the scene values
    // are set before it is created, as a scene sets them.
    static AudioPeer* MakePeer(Bands bands, Channel channel, float profile, engine::AudioClipPtr clip)
    {
        engine::GameObject* object = engine::GameObject::Create("peer");
        object->SetActive(false);
        auto* source = object->AddComponent<engine::AudioSource>();
        source->setClip(std::move(clip));
        source->setLoop(true);
        source->setPlayOnAwake(false);
        auto* peer = object->AddComponent<AudioPeer>();
        peer->_totalBands = bands;
        peer->_channel = channel;
        peer->_audioProfile = profile;
        object->SetActive(true);
        return peer;
    }

    // The per-frame steps of one set on the samples as they stand.
    static void Analyse(AudioPeer& peer)
    {
        if (peer._totalBands == Bands::Bands_64) {
            peer.MakeFrequencyBands64();
            peer.BandBuffer64();
            peer.CreateAudioBands64();
        } else {
            peer.MakeFrequencyBands();
            peer.BandBuffer();
            peer.CreateAudioBands();
        }
        peer.GetAmplitude();
    }
};

TEST_F(AudioPeerTest, AFullScaleSinePeaksInTheBandThatHoldsItsFrequency)
{
    struct Case {
        Bands bands;
        int bin;
        int band;
    };
    // Bin 40 lies in band 4 of eight (samples 30-61); bin 100 in band 43 of 64 (samples 98-103).
    const Case cases[] = {
        {Bands::Bands_8, 40, 4}, {Bands::Bands_8, 300, 7}, {Bands::Bands_64, 100, 43}, {Bands::Bands_64, 8, 8}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.bin);
        AudioPeer* peer = MakePeer(c.bands, Channel::Stereo, 0.1f, SineOnBin(c.bin, 1, {true}));
        Run(20);  // the source starts by itself (auto-play) and fills the output history
        ASSERT_TRUE(peer->SpectrumAudioSource()->isPlaying());
        EXPECT_NEAR(peer->SamplesLeft()[c.bin], 1.0f, 0.02f);
        // A mono clip leaves the right buffer silent, so Stereo reads the one channel.
        EXPECT_EQ(*std::max_element(peer->SamplesRight().begin(), peer->SamplesRight().end()), 0.0f);
        const int loudest = c.bands == Bands::Bands_8 ? Loudest(peer->_freqBand) : Loudest(peer->_freqBand64);
        EXPECT_EQ(loudest, c.band);
        // Normalised against its own maximum, which the first frames of the tone may have raised.
        EXPECT_GT(peer->SelectedBand()[c.band], 0.5f);
        EXPECT_LE(peer->SelectedBand()[c.band], 1.0f);
        engine::Object::DestroyImmediate(peer->gameObject());
    }
}

TEST_F(AudioPeerTest, AToneOnTheSecondChannelShowsInRightAndStereoButNotLeft)
{
    struct Case {
        Channel channel;
        bool heard;
    };
    for (const Case c : {Case{Channel::Left, false}, Case{Channel::Right, true}, Case{Channel::Stereo, true}}) {
        SCOPED_TRACE(static_cast<int>(c.channel));
        AudioPeer* peer = MakePeer(Bands::Bands_8, c.channel, 0.1f, SineOnBin(40, 2, {false, true}));
        Run(20);
        if (c.heard) {
            EXPECT_EQ(Loudest(peer->_freqBand), 4);
            EXPECT_GT(peer->_freqBand[4], 1.0f);
        } else {
            EXPECT_LT(*std::max_element(peer->_freqBand.begin(), peer->_freqBand.end()), 1e-3f);
        }
        engine::Object::DestroyImmediate(peer->gameObject());
    }
}

TEST_F(AudioPeerTest, AMonoClipAfterAStereoOneLeavesNoSecondChannelBehind)
{
    // The menu points its analyser at the preview, then at the menu music:
    // a stereo preview followed by a mono clip must not keep feeding the
    // right and stereo bands with the preview's second channel.
    AudioPeer* peer = MakePeer(Bands::Bands_8, Channel::Right, 0.1f, SineOnBin(40, 2, {false, true}));
    Run(20);
    ASSERT_NEAR(peer->SamplesRight()[40], 1.0f, 0.02f);
    ASSERT_GT(peer->_freqBand[4], 1.0f);

    peer->SpectrumAudioSource()->setClip(SineOnBin(300, 1, {true}));
    peer->SpectrumAudioSource()->Play();
    Run(20);
    EXPECT_NEAR(peer->SamplesLeft()[300], 1.0f, 0.02f);
    EXPECT_EQ(*std::max_element(peer->SamplesRight().begin(), peer->SamplesRight().end()), 0.0f);
    EXPECT_EQ(*std::max_element(peer->_freqBand.begin(), peer->_freqBand.end()), 0.0f);
}

TEST_F(AudioPeerTest, ASourceWithoutAClipKeepsTheLastSamplesAndTheFrameGoesOn)
{
    AudioPeer* peer = MakePeer(Bands::Bands_8, Channel::Left, 0.1f, nullptr);
    peer->samplesLeft.fill(0.25f);
    Run(2);
    EXPECT_EQ(peer->samplesLeft[0], 0.25f);
    EXPECT_EQ(peer->samplesLeft[511], 0.25f);
    EXPECT_FLOAT_EQ(peer->SelectedBand()[0], 1.0f);  // the kept samples were analysed

    peer->SetSpectrumAudioSource(nullptr);
    Run(1);
    EXPECT_EQ(peer->samplesLeft[100], 0.25f);
}

TEST_F(AudioPeerTest, AConstantSpectrumAboveTheProfileReadsOneFromTheFirstFrame)
{
    for (Bands bands : {Bands::Bands_8, Bands::Bands_64}) {
        SCOPED_TRACE(static_cast<int>(bands));
        AudioPeer* peer = MakePeer(bands, Channel::Left, 0.1f, nullptr);
        peer->samplesLeft.fill(0.5f);
        Analyse(*peer);
        const size_t count = bands == Bands::Bands_8 ? 8 : 64;
        ASSERT_EQ(peer->SelectedBand().size(), count);
        for (size_t i = 0; i < count; ++i) {
            EXPECT_FLOAT_EQ(peer->SelectedBand()[i], 1.0f) << i;
            EXPECT_FLOAT_EQ(peer->SelectedBandBuffer()[i], 1.0f) << i;
        }
        EXPECT_FLOAT_EQ(peer->Amplitude(), 1.0f);
        engine::Object::DestroyImmediate(peer->gameObject());
    }
}

TEST_F(AudioPeerTest, BandsWeighEachSampleByItsIndexAndDivideByAllSamplesSoFar)
{
    AudioPeer* peer = MakePeer(Bands::Bands_8, Channel::Left, 0.1f, nullptr);
    peer->samplesLeft.fill(0.0f);
    peer->samplesLeft[0] = 1.0f;    // band 0: (1 x 1) / 2 x 10
    peer->samplesLeft[5] = 1.0f;    // band 1 (samples 2-5): (1 x 6) / 6 x 10
    peer->samplesLeft[511] = 1.0f;  // band 7 (254-511): (1 x 512) / 512 x 10
    Analyse(*peer);
    EXPECT_FLOAT_EQ(peer->_freqBand[0], 5.0f);
    EXPECT_FLOAT_EQ(peer->_freqBand[1], 10.0f);
    EXPECT_FLOAT_EQ(peer->_freqBand[2], 0.0f);
    EXPECT_FLOAT_EQ(peer->_freqBand[7], 10.0f);

    peer->_totalBands = Bands::Bands_64;
    peer->samplesLeft.fill(0.0f);
    peer->samplesLeft[16] = 1.0f;   // band 16 (16-17): 17 / 18 x 80
    peer->samplesLeft[127] = 1.0f;  // band 47 (122-127): 128 / 128 x 80
    Analyse(*peer);
    EXPECT_FLOAT_EQ(peer->_freqBand64[16], 17.0f / 18.0f * 80.0f);
    EXPECT_FLOAT_EQ(peer->_freqBand64[47], 80.0f);
    EXPECT_FLOAT_EQ(peer->_freqBand64[48], 0.0f);
}

TEST_F(AudioPeerTest, ASmoothedBandFallsByAnEighthOfItsGapEachFrame)
{
    AudioPeer* peer = MakePeer(Bands::Bands_8, Channel::Left, 0.1f, nullptr);
    peer->_freqBand[3] = 1.0f;
    peer->BandBuffer();
    EXPECT_FLOAT_EQ(peer->_bandBuffer[3], 1.0f);  // a rise is taken at once

    peer->_freqBand[3] = 0.0f;
    float expected = 1.0f;
    for (int frame = 0; frame < 4; ++frame) {
        peer->BandBuffer();
        expected *= 0.875f;
        EXPECT_FLOAT_EQ(peer->_bandBuffer[3], expected);
        EXPECT_FLOAT_EQ(peer->_bufferDecrease[3], expected / 0.875f * 0.125f);
    }
    peer->_freqBand[3] = 0.7f;  // above the smoothed value now (0.586): it jumps
    peer->BandBuffer();
    EXPECT_FLOAT_EQ(peer->_bandBuffer[3], 0.7f);
}

TEST_F(AudioPeerTest, BandsThatNeverSoundedReadNotANumberUntilTheirMaximumGrows)
{
    AudioPeer* peer = MakePeer(Bands::Bands_64, Channel::Left, 0.0f, nullptr);
    peer->samplesLeft.fill(0.0f);
    Analyse(*peer);
    EXPECT_TRUE(std::isnan(peer->SelectedBand()[0]));
    EXPECT_TRUE(std::isnan(peer->Amplitude()));
    EXPECT_TRUE(std::isnan(peer->AmplitudeBuffer()));

    peer->samplesLeft[0] = 1.0f;
    Analyse(*peer);
    EXPECT_FLOAT_EQ(peer->SelectedBand()[0], 1.0f);
    EXPECT_TRUE(std::isnan(peer->SelectedBand()[1]));
    EXPECT_TRUE(std::isnan(peer->Amplitude()));  // the sum carries the bands that are not numbers
}

TEST_F(AudioPeerTest, ClearBandsRestartsTheEightMaximaAndKeepsTheOthers)
{
    AudioPeer* peer = MakePeer(Bands::Bands_64, Channel::Left, 0.1f, nullptr);
    peer->samplesLeft.fill(0.5f);
    Analyse(*peer);
    peer->_totalBands = Bands::Bands_8;
    Analyse(*peer);
    peer->_totalBands = Bands::Bands_64;
    const auto highest64 = peer->_freqBandHighest64;
    const float amplitudeHighest = peer->_AmplitudeHighest;
    const auto raw = peer->_freqBand;
    ASSERT_GT(peer->_freqBandHighest[0], 0.1f);

    peer->ClearBands();
    for (float v : peer->SelectedBand()) EXPECT_EQ(v, 0.0f);
    EXPECT_EQ(peer->SelectedBand().size(), 64u);
    for (float v : peer->audioBand) EXPECT_EQ(v, 0.0f);
    for (float v : peer->_freqBandHighest) EXPECT_EQ(v, 0.1f);
    EXPECT_EQ(peer->_freqBandHighest64, highest64);
    EXPECT_EQ(peer->_AmplitudeHighest, amplitudeHighest);
    EXPECT_EQ(peer->_freqBand, raw);
}

TEST_F(AudioPeerTest, TheBufferedAmplitudeEqualsTheAmplitudeEveryFrame)
{
    AudioPeer* peer = MakePeer(Bands::Bands_8, Channel::Left, 0.1f, nullptr);
    const float levels[] = {0.5f, 0.2f, 0.0f, 0.8f, 0.1f};
    for (float level : levels) {
        peer->samplesLeft.fill(level);
        Analyse(*peer);
        EXPECT_EQ(peer->AmplitudeBuffer(), peer->Amplitude());
    }
    EXPECT_FLOAT_EQ(peer->Amplitude(), 0.125f);  // 0.1 of the loudest (0.8), bands above the profile
}

TEST_F(AudioPeerTest, TheLoudnessTesterScalesItsObjectByTheMeanLevelEveryStep)
{
    const int frames = 8000;
    auto clip = engine::AudioClip::Create("level", frames, 1, 8000, false);
    std::vector<float> data(frames, 0.0f);
    for (int i = 0; i < frames; ++i) data[i] = i % 2 ? -0.4f : 0.4f;
    clip->SetData(data, 0);
    engine::GameObject* object = engine::GameObject::Create("tester");
    object->SetActive(false);
    auto* source = object->AddComponent<engine::AudioSource>();
    source->setClip(clip);
    source->setLoop(true);
    auto* tester = object->AddComponent<orvex::AudioSourceLoudnessTester>();
    tester->audioSource = source;
    tester->cube = engine::GameObject::Create("cube");
    tester->sizeFactor = 10.0f;
    tester->maxSize = 3.0f;
    object->SetActive(true);
    ASSERT_EQ(tester->clipSampleData.size(), 1024u);

    Run(6);  // 6/64 s: not yet a step of 0.1 s
    EXPECT_EQ(tester->cube->transform()->localScale(), engine::Vector3(1, 1, 1));
    Run(1);
    EXPECT_FLOAT_EQ(tester->clipLoudness, 3.0f);  // 0.4 x 10, kept at the maximum
    EXPECT_EQ(tester->cube->transform()->localScale(), engine::Vector3(3, 3, 3));
    EXPECT_EQ(tester->currentUpdateTime, 0.0f);
}

}  // namespace
