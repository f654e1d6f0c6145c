#pragma once

#include <gtest/gtest.h>
#include <sndfile.h>

#include <cmath>
#include <filesystem>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"

namespace audiotest {

// 1/64 s is exact in binary, so positions after whole frames compare exactly.
constexpr double FRAME = 1.0 / 64.0;

// Every test starts and ends with a fresh engine; time only from its frames.
class AudioTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        engine::ResetEngine();
        engine::Log::SetConsoleEnabled(false);
    }
    void TearDown() override { engine::ResetEngine(); }

    static void run(double seconds)
    {
        engine::Runtime::StepFrames(static_cast<int>(std::lround(seconds / FRAME)), FRAME);
    }

    template <class T>
    static T* make(const char* name = "Audio")
    {
        return engine::GameObject::Create(name)->AddComponent<T>();
    }
};

// A clip whose every sample is `value`.
inline engine::AudioClipPtr constantClip(float seconds, int frequency, float value = 0.5f, int channels = 1)
{
    const int frames = static_cast<int>(seconds * frequency);
    auto clip = engine::AudioClip::Create("constant", frames, channels, frequency, false);
    std::vector<float> data(static_cast<size_t>(frames) * channels, value);
    clip->SetData(data, 0);
    return clip;
}

// A sine at `hz`, the same on every channel, amplitude 0.5.
inline std::vector<float> sine(int frames, int channels, int rate, double hz)
{
    std::vector<float> data(static_cast<size_t>(frames) * channels);
    for (int i = 0; i < frames; ++i)
        for (int c = 0; c < channels; ++c)
            data[static_cast<size_t>(i) * channels + c] = static_cast<float>(0.5 * std::sin(2 * M_PI * hz * i / rate));
    return data;
}

// Writes a real sound file with libsndfile.
inline void writeSound(const std::filesystem::path& file, int format, int channels, int rate,
                       const std::vector<float>& data)
{
    SF_INFO info{};
    info.channels = channels;
    info.samplerate = rate;
    info.format = format;
    SNDFILE* out = sf_open(file.string().c_str(), SFM_WRITE, &info);
    ASSERT_NE(out, nullptr) << sf_strerror(nullptr);
    const auto frames = static_cast<sf_count_t>(data.size() / channels);
    ASSERT_EQ(sf_writef_float(out, data.data(), frames), frames);
    sf_close(out);
}

}  // namespace audiotest
