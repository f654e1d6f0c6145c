#include "engine/audio/AudioSystem.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/AudioLowPassFilter.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/Microphone.h"
#include "engine/audio/Permission.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"

namespace engine {

AudioSystem::AudioSystem()
{
    // First in the frame, before any Update: game code reads this frame's
    // positions, and a song started in Update begins moving next frame.
    Runtime::AddHook(
        FramePhase::FrameStart, [] { Instance().Advance(Time::unscaledDeltaTime()); }, 0, true);
    Runtime::AddResetHandler([] { AudioSystem::Reset(); });
}

AudioSystem& AudioSystem::Instance()
{
    static AudioSystem instance;
    return instance;
}

void AudioSystem::Reset()
{
    AudioSystem& self = Instance();
    self.m_dspTime = 0.0;
    self.m_frameRemainder = 0.0;
    self.m_outputSampleRate = DEFAULT_OUTPUT_SAMPLE_RATE;
    self.m_listenerVolume = 1.0f;
    self.m_listenerPaused = false;
    self.m_output.Clear();
    Microphone::Reset();
    Permission::Reset();
}

void AudioSystem::setOutputSampleRate(int rate)
{
    if (rate >= 8000 && rate <= 192000) m_outputSampleRate = rate;
}

void AudioSystem::setListenerVolume(float volume)
{
    if (std::isfinite(volume)) m_listenerVolume = std::clamp(volume, 0.0f, 1.0f);
}

void AudioSystem::Register(AudioSource* source) { m_sources.push_back(source); }

void AudioSystem::Unregister(AudioSource* source) { std::erase(m_sources, source); }

void AudioSystem::Register(AudioLowPassFilter* filter) { m_filters.push_back(filter); }

void AudioSystem::ReserveMix()
{
    const std::size_t largest = static_cast<std::size_t>(AudioOutputHistory::CAPACITY) * 2;
    if (m_mix.capacity() < largest) m_mix.reserve(largest);
    if (m_mixUnscaled.capacity() < largest) m_mixUnscaled.reserve(largest);
    m_output.Reserve();
}

void AudioSystem::Unregister(AudioLowPassFilter* filter) { std::erase(m_filters, filter); }

void AudioSystem::Advance(double unscaledDeltaTime)
{
    // Permission answers arrive on the frame after the request, like a
    // system dialog's.
    Permission::DeliverPending();
    if (!(unscaledDeltaTime > 0.0) || !std::isfinite(unscaledDeltaTime)) return;

    m_frameRemainder += unscaledDeltaTime * m_outputSampleRate;
    const double whole = std::floor(m_frameRemainder);
    m_frameRemainder -= whole;
    // A huge step (a long stall) only renders what the output history can hold.
    const int frames = static_cast<int>(std::min<double>(whole, 1 << 30));
    const int renderFrames = std::min(frames, AudioOutputHistory::CAPACITY);

    m_mix.assign(static_cast<size_t>(renderFrames) * 2, 0.0f);
    m_mixUnscaled.assign(m_mix.size(), 0.0f);

    AudioMixStep step;
    step.deltaTime = unscaledDeltaTime;
    step.dspStart = m_dspTime;
    step.frames = frames;
    step.renderFrames = renderFrames;
    step.sampleRate = m_outputSampleRate;
    step.listenerPaused = m_listenerPaused;
    step.mix = m_mix.data();
    step.mixUnscaled = m_mixUnscaled.data();

    m_dspTime += unscaledDeltaTime;
    // A reader callback may create or destroy sources; walk a copy, kept
    // between frames so that the walk allocates nothing.
    std::vector<AudioSource*> sources;
    sources.swap(m_walk);
    sources.assign(m_sources.begin(), m_sources.end());
    for (AudioSource* source : sources) {
        if (std::find(m_sources.begin(), m_sources.end(), source) != m_sources.end()) source->Mix(step);
    }
    m_walk.swap(sources);

    for (size_t i = 0; i < m_mix.size(); ++i) m_mix[i] = m_mix[i] * m_listenerVolume + m_mixUnscaled[i];
    for (AudioLowPassFilter* filter : m_filters)
        if (filter->appliesToOutput()) filter->Process(m_mix.data(), renderFrames, m_outputSampleRate);
    m_output.Push(m_mix.data(), renderFrames);

    Microphone::Advance(unscaledDeltaTime);
}

}  // namespace engine
