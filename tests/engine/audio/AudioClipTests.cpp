/*
 * Tests AudioClip from both sides: clips decoded from files or bytes, and clips made by Create
 * with or without a reader callback. Real sounds are written with writeSound, loaded and read back
 * through GetData, so lengths, rates and samples are compared with known input. Lengths and
 * offsets count frames, while buffers hold interleaved values, frames times channels. A streamed
 * file can still be read with GetData, but a streamed clip fed by a reader can't.
 */
#include "AudioFixture.h"

#include <cmath>
#include <numeric>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "support/TempDir.h"

using audiotest::sine;
using audiotest::writeSound;
using engine::AudioClip;
using engine::AudioClipLoadOptions;
using engine::AudioDataLoadState;
using orvex::testing::TempDir;

namespace {

// Gives the overall loudness of a buffer, which survives lossy coding where single samples do not.
// For {3, 4} it is the root of 25 / 2, about 3.54. The data must not be empty, as the sum is
// divided by its size.
double rms(const std::vector<float>& data)
{
    double sum = 0;
    for (float v : data) sum += v * v;
    return std::sqrt(sum / data.size());
}

}  // namespace

TEST(AudioClipDecode, RealFilesDecodeToTheirLengthChannelsAndRate)
{
    struct Case {
        const char* file;  // the extension lies for the last one: the header decides
        int format;
        int channels;
        int rate;
        int frames;
        bool lossless;
    };
    const Case cases[] = {
        {"stereo.wav", SF_FORMAT_WAV | SF_FORMAT_PCM_16, 2, 44100, 44100 * 3 / 2, true},
        {"mono.ogg", SF_FORMAT_OGG | SF_FORMAT_VORBIS, 1, 22050, 22050 * 2, false},
        {"stereo.ogg", SF_FORMAT_OGG | SF_FORMAT_VORBIS, 2, 48000, 12345, false},
        {"float-wav-named.ogg", SF_FORMAT_WAV | SF_FORMAT_FLOAT, 1, 8000, 4000, true},
    };
    TempDir dir;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        const auto written = sine(c.frames, c.channels, c.rate, 440.0);
        writeSound(dir / c.file, c.format, c.channels, c.rate, written);

        // Streaming changes how the data is held, not what a caller sees, so both ways go through
        // the same checks.
        for (bool stream : {false, true}) {
            SCOPED_TRACE(stream ? "streamed" : "decoded whole");
            auto loaded = AudioClip::LoadFromFile(dir / c.file, AudioClipLoadOptions{stream, true});
            ASSERT_TRUE(loaded.ok()) << loaded.message();
            const auto& clip = *loaded;
            EXPECT_EQ(clip->name(), std::filesystem::path(c.file).stem().string());
            EXPECT_EQ(clip->channels(), c.channels);
            EXPECT_EQ(clip->frequency(), c.rate);
            // Counts frames, not values: the 1.5 s stereo file has 66150 samples here but 132300
            // floats in the buffer.
            EXPECT_EQ(clip->samples(), c.frames);
            EXPECT_FLOAT_EQ(clip->length(), static_cast<float>(c.frames) / c.rate);
            EXPECT_EQ(clip->loadState(), AudioDataLoadState::Loaded);
            EXPECT_EQ(clip->isStreamed(), stream);

            std::vector<float> read(written.size());
            ASSERT_TRUE(clip->GetData(read, 0));
            if (c.lossless) {
                // The odd step of 97 visits both channels of an interleaved buffer without
                // checking all of it. The tolerance leaves room for 16-bit rounding, whose step is
                // about 0.00003.
                for (size_t i = 0; i < read.size(); i += 97) ASSERT_NEAR(read[i], written[i], 1e-4) << i;
            } else {
                // Vorbis alters the single samples, so the loudness is compared within 5 percent.
                EXPECT_NEAR(rms(read), rms(written), 0.05 * rms(written));
            }
        }
    }
}

TEST(AudioClipDecode, BadInputFailsWithAReason)
{
    TempDir dir;
    // The text begins with the Ogg signature, so a check of the first four bytes would not be
    // enough to turn it away.
    orvex::testing::writeFile(dir / "noise.ogg", "OggS but not really a vorbis stream at all");
    auto garbage = AudioClip::LoadFromFile(dir / "noise.ogg");
    ASSERT_FALSE(garbage.ok());
    EXPECT_EQ(garbage.kind(), engine::ErrorKind::Parse);
    EXPECT_FALSE(garbage.message().empty());

    auto missing = AudioClip::LoadFromFile(dir / "absent.wav");
    ASSERT_FALSE(missing.ok());
    EXPECT_EQ(missing.kind(), engine::ErrorKind::NotFound);

    EXPECT_FALSE(AudioClip::LoadFromMemory("empty", {}).ok());
}

TEST(AudioClipDecode, ClipFromBytesWithoutPreloadDecodesOnDemand)
{
    TempDir dir;
    const auto written = sine(1000, 1, 8000, 200.0);
    writeSound(dir / "a.wav", SF_FORMAT_WAV | SF_FORMAT_FLOAT, 1, 8000, written);
    const std::string text = orvex::testing::readFile(dir / "a.wav");

    // With the second option off nothing is decoded at load time, yet the length is known from the
    // header.
    auto loaded = AudioClip::LoadFromMemory("tick", std::vector<uint8_t>(text.begin(), text.end()),
                                            AudioClipLoadOptions{false, false});
    ASSERT_TRUE(loaded.ok()) << loaded.message();
    auto clip = *loaded;
    EXPECT_EQ(clip->samples(), 1000);  // the header is read at once
    EXPECT_EQ(clip->loadState(), AudioDataLoadState::Unloaded);

    ASSERT_TRUE(clip->LoadAudioData());
    EXPECT_EQ(clip->loadState(), AudioDataLoadState::Loaded);
    ASSERT_TRUE(clip->UnloadAudioData());
    EXPECT_EQ(clip->loadState(), AudioDataLoadState::Unloaded);

    float sample = 0;
    // A GetData on an unloaded clip decodes it first, so callers need not call LoadAudioData
    // themselves. One float is enough here because the clip is mono.
    ASSERT_TRUE(clip->GetData({&sample, 1}, 10));  // a read loads it again
    EXPECT_NEAR(sample, written[10], 1e-6);
    EXPECT_EQ(clip->loadState(), AudioDataLoadState::Loaded);
}

TEST(AudioClipCreate, RejectsSizesThatCannotHoldSound)
{
    struct Case {
        int length, channels, frequency;
    };
    engine::LogCapture log;
    // Zero and negative length, no channels and no rate are refused one at a time, giving a null
    // clip and one logged error apiece.
    for (const Case& c : {Case{0, 1, 44100}, Case{-5, 1, 44100}, Case{10, 0, 44100}, Case{10, 1, 0}})
        EXPECT_EQ(AudioClip::Create("bad", c.length, c.channels, c.frequency, false), nullptr)
            << c.length << " " << c.channels << " " << c.frequency;
    EXPECT_EQ(log.Count(engine::LogType::Error), 4u);
}

TEST(AudioClipCreate, ReaderFillsAClipThatIsNotStreamedInOrder)
{
    int next = 0;
    auto clip = AudioClip::Create("ramp", 10000, 2, 1000, false, [&](std::span<float> data) {
        for (float& v : data) v = static_cast<float>(next++);
    });
    ASSERT_NE(clip, nullptr);
    // For a clip that isn't streamed, Create drains the reader before it returns: 10000 frames of
    // 2 channels are 20000 values.
    EXPECT_EQ(next, 20000);
    EXPECT_FALSE(clip->isStreamed());
    std::vector<float> read(4);
    // Frame 9999 starts at value 9999 * 2 = 19998. The buffer holds two frames, so the second one
    // comes from the start of the clip.
    ASSERT_TRUE(clip->GetData(read, 9999));  // the last frame, then wraps to the first
    EXPECT_EQ(read, (std::vector<float>{19998, 19999, 0, 1}));
}

TEST(AudioClipCreate, GetAndSetDataUseFrameOffsetsAndWrap)
{
    auto clip = AudioClip::Create("pad", 4, 2, 100, false);
    ASSERT_NE(clip, nullptr);
    const std::vector<float> frames = {1, 2, 3, 4, 5, 6};
    // The six values are three frames: 1, 2 go to frame 3, then 3, 4 to frame 0 and 5, 6 to frame
    // 1. Frame 2 is not written and stays silent.
    ASSERT_TRUE(clip->SetData(frames, 3));  // frame 3, then frames 0 and 1

    std::vector<float> all(8);
    ASSERT_TRUE(clip->GetData(all, 0));
    EXPECT_EQ(all, (std::vector<float>{3, 4, 5, 6, 0, 0, 1, 2}));

    std::vector<float> untouched = {9, 9};
    // A negative offset is refused before anything is copied, so the caller's buffer keeps its old
    // values.
    EXPECT_FALSE(clip->GetData(untouched, -1));
    EXPECT_FALSE(clip->SetData(frames, -1));
    EXPECT_EQ(untouched, (std::vector<float>{9, 9}));
}

// Such a clip keeps no samples of its own, so reading and writing both fail, and the attempt must
// not call the reader, which would use up sound meant for playback.
TEST(AudioClipCreate, StreamedReaderClipHasNoDataToGetOrSet)
{
    int calls = 0;
    auto clip = AudioClip::Create("live", 100, 1, 100, true, [&](std::span<float>) { ++calls; });
    ASSERT_NE(clip, nullptr);
    EXPECT_TRUE(clip->isStreamed());
    EXPECT_EQ(calls, 0);  // nothing is asked for until a source plays it
    std::vector<float> data(10, 7.0f);
    EXPECT_FALSE(clip->GetData(data, 0));
    EXPECT_FALSE(clip->SetData(data, 0));
    EXPECT_EQ(calls, 0);
}
