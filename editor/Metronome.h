#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Behaviour.h"

namespace orvex::NaVu::Utils {

// Ticks on the beat while the editor plays. Without a scene clip the tick is
// a streamed square wave ("MetronomeTick") made when the component starts.
class Metronome : public engine::Behaviour {
public:
    static constexpr int TICK_SAMPLE_RATE = 2756;
    static constexpr int TICK_FRECUENCY = 440;
    static constexpr int TICK_MEASURE_LENGHT = 64;
    static constexpr int MIN_BPM = 40;
    static constexpr int MAX_BPM = 218;

    // --- scene values ---------------------------------------------------------
    engine::AudioSource* m_source = nullptr;  // else the source on this object
    engine::AudioClipPtr m_tickSound;         // optional

    int bpm() const { return m_bpm; }
    // Whole beats per minute, within 40..218.
    void SetBpm(int value);
    // Seconds between ticks: 60000 / bpm in whole ms, in seconds.
    static float TickInterval(int bpm);
    float BEATS_TO_MS() const { return m_interval; }

    void Play(float startingAt);
    void Stop();
    bool playMetronome() const { return m_playing; }
    float lastTick() const { return m_lastTick; }
    int tickCount() const { return m_tickCount; }
    engine::AudioClipPtr TickClip() const { return m_clip; }

    // Sample n of the tick: the sign of a 440 Hz sine at 2756 samples a second.
    static float TickSample(int n);

protected:
    void Start() override;
    void Update() override;

private:
    void Tick();

    engine::AudioClipPtr m_clip;
    int TICK_POSITION = 0;
    int m_bpm = 120;
    int beat = 1;
    float m_interval = 0.5f;
    float m_lastTick = 0.0f;
    bool m_playing = false;
    int m_tickCount = 0;
};

}  // namespace orvex::NaVu::Utils
