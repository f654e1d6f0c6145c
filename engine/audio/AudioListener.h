#pragma once

#include <span>

#include "engine/audio/AudioSpectrum.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Behaviour.h"

namespace engine {

// The ears of the scene. The component marks where the low-pass filters
// that shape the whole output sit (see AudioLowPassFilter); everything else
// is global, as there is one output: a volume (0..1) applied to the mixed
// signal, a pause that freezes every source's progress and pending start
// (the sources still read as playing; sources set to ignore it go on), and the mixed output itself as it stood at the
// end of the last mixer step, after the filters. Output reads take 1..16384 samples; spectrum reads follow
// AudioSpectrum. Channel 0 is left, 1 right.
class AudioListener : public Behaviour {
public:
    static float volume() { return AudioSystem::Instance().listenerVolume(); }
    static void setVolume(float volume) { AudioSystem::Instance().setListenerVolume(volume); }
    static bool pause() { return AudioSystem::Instance().listenerPaused(); }
    static void setPause(bool paused) { AudioSystem::Instance().setListenerPaused(paused); }

    static bool GetOutputData(std::span<float> samples, int channel)
    {
        return !samples.empty() && AudioSystem::Instance().output().Read(channel, samples);
    }
    static bool GetSpectrumData(std::span<float> samples, int channel, FFTWindow window)
    {
        return AudioSpectrum::Compute(AudioSystem::Instance().output(), channel, samples, window);
    }
};

}  // namespace engine
