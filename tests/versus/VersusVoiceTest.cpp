#include "versus/voip/FifoFloatStream.h"
#include "versus/voip/VOIPUtils.h"
#include "versus/voip/Versus_VOIPListener.h"
#include "versus/voip/Versus_VOIPPlayer.h"

#include "engine/audio/Microphone.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "support/GameTestFixture.h"

#include <gtest/gtest.h>

#include <numeric>
#include <thread>
#include <vector>

namespace {

using orvex::Versus::Utils::FifoFloatStream;
using orvex::Versus::Utils::VOIPUtils;
using orvex::Versus::VoIP::Versus_VOIPListener;
using orvex::Versus::VoIP::Versus_VOIPPlayer;

class VersusVoiceTest : public orvex::testing::GameTest {};

std::vector<float> Ramp(std::size_t n, float start = 0.0f)
{
    std::vector<float> v(n);
    std::iota(v.begin(), v.end(), start);
    return v;
}

TEST_F(VersusVoiceTest, RatesComeFromTheTableInItsOrder)
{
    struct Case {
        int min, max, want;
    };
    const Case cases[] = {
        {20000, 50000, 32000},  // table order, not the nearest rate
        {50000, 60000, 0},     {16000, 16000, 16000}, {40000, 46000, 44100}, {100000, 200000, 192000},
    };
    for (const Case& c : cases) EXPECT_EQ(VOIPUtils::FindClosestFreq(c.min, c.max), c.want) << c.min << ".." << c.max;
}

TEST_F(VersusVoiceTest, AMicrophoneIsRecordedAtARateItTakes)
{
    engine::Microphone::SetDevices(
        {{"low", 8000, 44100}, {"voice", 20000, 50000}, {"odd", 50000, 60000}, {"any", 0, 0}});
    EXPECT_EQ(VOIPUtils::GetFreqForMic("low"), 44100);    // below 16 kHz: its maximum
    EXPECT_EQ(VOIPUtils::GetFreqForMic("voice"), 32000);  // the first table rate in range
    EXPECT_EQ(VOIPUtils::GetFreqForMic("odd"), 50000);    // none in range: its minimum
    EXPECT_EQ(VOIPUtils::GetFreqForMic("any"), 0);
    EXPECT_EQ(VOIPUtils::GetFreqForMic("missing"), 0);
}

TEST_F(VersusVoiceTest, RingBufferLengthsGainAndPeak)
{
    EXPECT_EQ(VOIPUtils::GetDataLength(100, 10, 10), 100);
    EXPECT_EQ(VOIPUtils::GetDataLength(100, 10, 30), 20);
    EXPECT_EQ(VOIPUtils::GetDataLength(100, 90, 5), 15);

    std::vector<float> s{-0.5f, 0.25f, -1.0f};
    VOIPUtils::ApplyGain(s, 2.0f);
    EXPECT_EQ(s, (std::vector<float>{-1.0f, 0.5f, -2.0f}));
    EXPECT_FLOAT_EQ(VOIPUtils::GetMaxAmplitude(s), 0.5f);
    // Signed: the loudest negative sample does not count as the peak.
    const std::vector<float> quiet{-0.9f, -0.2f};
    EXPECT_FLOAT_EQ(VOIPUtils::GetMaxAmplitude(quiet), -0.2f);
    EXPECT_FLOAT_EQ(VOIPUtils::GetMaxAmplitude({}), 0.0f);
}

TEST_F(VersusVoiceTest, ResamplingPicksOrBlendsSourceSamplesFrameByFrame)
{
    const std::vector<float> source = Ramp(12);

    // 48 kHz to 16 kHz: every third sample, into both channels of a frame.
    std::vector<float> stereo(8, -1.0f);
    VOIPUtils::Resample(source, stereo, 48000, 16000, 2);
    EXPECT_EQ(stereo, (std::vector<float>{0, 0, 3, 3, 6, 6, 9, 9}));

    // A ratio of 1.5: each frame blends its neighbours by where it falls.
    std::vector<float> blended(7, -1.0f);
    VOIPUtils::Resample(source, blended, 24000, 16000, 1);
    EXPECT_EQ(blended, (std::vector<float>{0.0f, 1.5f, 3.0f, 4.5f, 6.0f, 7.5f, 9.0f}));

    // A ratio of 1.25 shows the weight: frame 2 sits halfway, frame 3 three
    // quarters of the way (the ratio's own fraction would give 2.25 and 3.25).
    std::vector<float> quarter(9, -1.0f);
    VOIPUtils::Resample(source, quarter, 20000, 16000, 1);
    EXPECT_EQ(quarter, (std::vector<float>{0.0f, 1.25f, 2.5f, 3.75f, 5.0f, 6.25f, 7.5f, 8.75f, 10.0f}));

    // Past the source's end the frames are left alone.
    std::vector<float> longer(10, -1.0f);
    VOIPUtils::Resample(source, longer, 24000, 16000, 1);
    EXPECT_FLOAT_EQ(longer[7], 10.5f);
    EXPECT_FLOAT_EQ(longer[8], -1.0f);  // position 12 rounds up to the end
    EXPECT_FLOAT_EQ(longer[9], -1.0f);

    // Up-sampling repeats each sample.
    std::vector<float> up(6, -1.0f);
    VOIPUtils::Resample(Ramp(3), up, 8000, 16000, 1);
    EXPECT_EQ(up, (std::vector<float>{0, 0, 1, 1, 2, 2}));
}

TEST_F(VersusVoiceTest, TheFifoKeepsOrderAcrossBlocksAndReusesFreedOnes)
{
    FifoFloatStream fifo;
    const std::vector<float> in = Ramp(20000);
    fifo.Write(in, 0, in.size());
    EXPECT_EQ(fifo.Length(), 20000u);
    EXPECT_EQ(fifo.BlockCount(), 2u);

    std::vector<float> head(10);
    EXPECT_EQ(fifo.Peek(head, 0, 10), 10u);
    EXPECT_EQ(head[9], 9.0f);
    EXPECT_EQ(fifo.Length(), 20000u);  // peeking consumes nothing

    std::vector<float> out(20000, -1.0f);
    EXPECT_EQ(fifo.Read(out, 0, 20000), 20000u);
    EXPECT_EQ(out, in);
    EXPECT_EQ(fifo.Length(), 0u);
    EXPECT_EQ(fifo.SpareBlockCount(), 1u);  // the first block, read to its end
    EXPECT_EQ(fifo.BlockCount(), 1u);

    // The next write fills the rest of the open block, then takes the spare.
    const std::vector<float> more = Ramp(16384, 1.0f);
    fifo.Write(more, 0, more.size());
    EXPECT_EQ(fifo.SpareBlockCount(), 0u);
    EXPECT_EQ(fifo.Advance(5), 5u);
    std::vector<float> next(2);
    EXPECT_EQ(fifo.Read(next, 0, 2), 2u);
    EXPECT_EQ(next, (std::vector<float>{6.0f, 7.0f}));
    EXPECT_EQ(fifo.Advance(1000000), 16384u - 7u);
    EXPECT_EQ(fifo.Read(next, 0, 2), 0u);

    // Offsets and counts never reach past the caller's buffers.
    std::vector<float> small(4, -1.0f);
    fifo.Write(in, 19998, 50);
    EXPECT_EQ(fifo.Length(), 2u);
    EXPECT_EQ(fifo.Read(small, 3, 10), 1u);
    EXPECT_EQ(small[3], 19998.0f);
}

TEST_F(VersusVoiceTest, TheSpareStackHoldsAtMostItsCacheSize)
{
    FifoFloatStream fifo;
    const std::vector<float> block(FifoFloatStream::BlockSize, 0.5f);
    for (std::size_t i = 0; i < FifoFloatStream::MaxBlocksInCache + 10; ++i) fifo.Write(block, 0, block.size());
    fifo.Flush();
    EXPECT_EQ(fifo.SpareBlockCount(), FifoFloatStream::MaxBlocksInCache);
    EXPECT_EQ(fifo.Length(), 0u);
    EXPECT_EQ(fifo.BlockCount(), 0u);
}

TEST_F(VersusVoiceTest, OneThreadWritesWhileAnotherReads)
{
    FifoFloatStream fifo;
    constexpr std::size_t total = 100000;
    std::thread writer([&] {
        const std::vector<float> all = Ramp(total);
        for (std::size_t at = 0; at < total; at += 777) fifo.Write(all, at, std::min<std::size_t>(777, total - at));
    });
    std::vector<float> got;
    std::vector<float> piece(1000);
    while (got.size() < total) {
        const std::size_t n = fifo.Read(piece, 0, piece.size());
        got.insert(got.end(), piece.begin(), piece.begin() + static_cast<std::ptrdiff_t>(n));
        if (n == 0) std::this_thread::yield();
    }
    writer.join();
    EXPECT_EQ(got, Ramp(total));
}

TEST_F(VersusVoiceTest, ListeningSkipsToOneBufferBehindTheMicrophone)
{
    auto* listener = engine::GameObject::Create("Mic")->AddComponent<Versus_VOIPListener>();
    listener->SetIsListening(true);
    EXPECT_TRUE(listener->IsListening());
    EXPECT_EQ(listener->index, 0);  // no buffer yet: nothing to skip

    listener->SetIsListening(false);
    listener->recordingBuffer = std::vector<float>(100);
    engine::Microphone::Start("", true, 10, 1000);
    engine::Runtime::Step(0.5);
    const int position = engine::Microphone::GetPosition("");
    ASSERT_GT(position, 100);
    listener->SetIsListening(true);
    EXPECT_EQ(listener->index, 3);
    EXPECT_EQ(listener->lastPos, position - 100);
    listener->SetIsListening(true);  // already on: no second skip
    EXPECT_EQ(listener->index, 3);

    listener->SetIsListening(false);
    listener->recordingBuffer = std::vector<float>(100000);
    listener->SetIsListening(true);
    EXPECT_EQ(listener->lastPos, 0);
}

TEST_F(VersusVoiceTest, APlayerSetsItsVolumeAndTalksUntilTwentySilentFrames)
{
    auto* go = engine::GameObject::Create("Voice");
    auto* player = go->AddComponent<Versus_VOIPPlayer>();
    player->SetVoIPVolume(0.3f);  // no source: nothing to set
    player->voipSource = go->AddComponent<engine::AudioSource>();
    player->SetVoIPVolume(0.3f);
    EXPECT_FLOAT_EQ(player->voipSource->volume(), 0.3f);

    player->_silentFrames = 19;
    EXPECT_TRUE(player->IsTalking());
    player->_silentFrames = 20;
    EXPECT_FALSE(player->IsTalking());
}

}  // namespace
