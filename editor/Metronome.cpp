/*
 * Adds up unscaled frame time and restarts a short sound each time the sum reaches the beat
 * interval. Start picks the clip, Play arms the timer, Update drives it and Tick sounds it. The
 * streamed clip's callbacks and Tick share TICK_POSITION, the next sample to produce.
 */
#include "editor/Metronome.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/core/CensusEntry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"

namespace orvex::NaVu::Utils {

float Metronome::TickSample(int n)
{
    const double s = std::sin(2.0 * std::numbers::pi * TICK_FRECUENCY * n / TICK_SAMPLE_RATE);
    return s > 0 ? 1.0f : (s < 0 ? -1.0f : 0.0f);
}

float Metronome::TickInterval(int bpm)
{
    // Integer division drops part of a millisecond: 218 bpm gives 275 ms, so 0.275 s.
    const int beatMs = 60000 / bpm;
    return 1.0f * 4 * beatMs * 0.25f / 1000.0f;
}

void Metronome::SetBpm(int value)
{
    // Clamping comes first because TickInterval divides by the tempo; zero becomes 40.
    m_bpm = std::clamp(value, MIN_BPM, MAX_BPM);
    m_interval = TickInterval(m_bpm);
}

void Metronome::Start()
{
    if (!m_source) m_source = GetComponent<engine::AudioSource>();
    if (m_source) {
        m_source->setPlayOnAwake(false);
        m_source->setLoop(false);
    }
    if (m_tickSound) {
        m_clip = m_tickSound;
    } else {
        m_clip = engine::AudioClip::Create(
            "MetronomeTick", 2 * TICK_SAMPLE_RATE, 1, TICK_MEASURE_LENGHT * TICK_SAMPLE_RATE, true,
            [this](std::span<float> data) {
                for (float& sample : data) sample = TickSample(TICK_POSITION++);
            },
            [this](int position) { TICK_POSITION = position; });
    }
    if (m_source) m_source->setClip(m_clip);
}

void Metronome::Play(float startingAt)
{
    // The starting value counts as time already elapsed: at 120 bpm, 0.4 leaves 0.1 s until the
    // first tick.
    m_lastTick = startingAt;
    m_interval = TickInterval(m_bpm);
    m_playing = true;
}

void Metronome::Stop()
{
    m_lastTick = 0.0f;
    m_playing = false;
}

void Metronome::Update()
{
    if (!m_playing) return;
    m_lastTick += engine::Time::unscaledDeltaTime();
    if (m_lastTick >= m_interval) {
        m_lastTick = 0.0f;
        Tick();
    }
}

void Metronome::Tick()
{
    // The count rises even when there is no source or clip to play.
    ++m_tickCount;
    TICK_POSITION = 0;
    if (!m_source || !m_clip) return;
    m_source->Stop();
    m_source->setClip(m_clip);
    m_source->Play();
}

}  // namespace orvex::NaVu::Utils

ENGINE_COMPONENT(orvex::NaVu::Utils::Metronome);
