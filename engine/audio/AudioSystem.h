#pragma once

#include <vector>

#include "engine/audio/AudioOutputHistory.h"

namespace engine {

class AudioSource;
class AudioLowPassFilter;

// The software mixer and its clock. Headless runs have no sound device, so
// the frame loop drives it: at the start of every frame (the runtime's
// FrameStart hook, before any Update, so Update reads this frame's positions)
// Advance(unscaled frame time) moves
// the DSP clock, advances every playing source by that time × its pitch,
// mixes their output, applies the listener's volume and filters, and keeps
// the last frames of every output for output and spectrum reads.
//
// Sources advance on unscaled time: slowing the game (time scale) does not
// slow its music; the game changes a source's pitch for that.
//
// The same step records the microphone stand-in and answers pending
// permission requests.
//
// One process-wide instance; it installs its frame hook when first used.
// Sources and filters register themselves while they exist. Reset() (also
// run by the engine's reset) puts the clock, the listener, the settings, the
// microphone and the permissions back to their start values; registered
// objects stay registered.
class AudioSystem {
public:
    static constexpr int DEFAULT_OUTPUT_SAMPLE_RATE = 48000;

    static AudioSystem& Instance();
    static void Reset();

    void Advance(double unscaledDeltaTime);

    double dspTime() const { return m_dspTime; }
    int outputSampleRate() const { return m_outputSampleRate; }
    // Ignored unless 8000..192000.
    void setOutputSampleRate(int rate);

    float listenerVolume() const { return m_listenerVolume; }
    void setListenerVolume(float volume);
    bool listenerPaused() const { return m_listenerPaused; }
    void setListenerPaused(bool paused) { m_listenerPaused = paused; }

    // The mixed signal as the listener hears it, up to the end of the last frame.
    const AudioOutputHistory& output() const { return m_output; }

    void Register(AudioSource* source);
    void Unregister(AudioSource* source);
    // Takes the mix buffers and the output history for the largest step now;
    // sources call it when they are given a clip.
    void ReserveMix();
    void Register(AudioLowPassFilter* filter);
    void Unregister(AudioLowPassFilter* filter);

private:
    AudioSystem();

    double m_dspTime = 0.0;
    double m_frameRemainder = 0.0;  // output frames owed from earlier frames
    int m_outputSampleRate = DEFAULT_OUTPUT_SAMPLE_RATE;
    float m_listenerVolume = 1.0f;
    bool m_listenerPaused = false;
    AudioOutputHistory m_output;
    std::vector<AudioSource*> m_sources;
    std::vector<AudioSource*> m_walk;  // the copy Advance walks
    std::vector<AudioLowPassFilter*> m_filters;
    std::vector<float> m_mix, m_mixUnscaled;
};

}  // namespace engine
