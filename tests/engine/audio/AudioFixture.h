#pragma once

#include <gtest/gtest.h>

#include <cmath>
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

    static void run(double seconds) { engine::Runtime::StepFrames(static_cast<int>(std::lround(seconds / FRAME)), FRAME); }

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

}  // namespace audiotest
