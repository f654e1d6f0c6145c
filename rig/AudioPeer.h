#pragma once

#include "engine/core/Behaviour.h"

#include <array>

namespace engine {
class AudioSource;
}

namespace orvex {

// The room's spectrum analyser: each frame, after all updates, it reads 512
// spectrum magnitudes of one audio source and folds them into 8 frequency
// bands, each normalised against its own running maximum, and one overall
// amplitude (the sum of the normalised bands against the sum's running
// maximum, so 1 at every new peak). The menu points it at the song preview
// or the menu music and flashes its lights on the amplitude.
//
// Only the 8-band set; a read that fails (no source, no clip) keeps the
// previous samples.
class AudioPeer : public engine::Behaviour {
public:
    static constexpr int SAMPLES = 512;
    static constexpr int BANDS = 8;

    engine::AudioSource* spectrumAudioSource = nullptr;
    float _audioProfile = 0.0f;  // start value of the band maxima
    bool m_getSpectrumEnabled = true;

    std::array<float, SAMPLES> samplesLeft{};
    std::array<float, BANDS> _freqBand{}, _bandBuffer{}, _freqBandHighest{};
    std::array<float, BANDS> audioBand{}, audioBandBuffer{};
    float amplitude = 0.0f, amplitudeBuffer = 0.0f, _AmplitudeHighest = 0.0f;

    engine::AudioSource* SpectrumAudioSource() const { return spectrumAudioSource; }
    void SetSpectrumAudioSource(engine::AudioSource* source) { spectrumAudioSource = source; }
    float Amplitude() const { return amplitude; }
    float AmplitudeBuffer() const { return amplitudeBuffer; }

    void AudioProfile(float audioProfile);
    // Zero normalised bands; the band maxima back at the profile value. The
    // raw and smoothed bands and the amplitude's maximum keep their values.
    void ClearBands();
    // One analysis step (what each frame runs after all updates).
    void Analyse();

protected:
    void Awake() override;
    void LateUpdate() override;
};

}  // namespace orvex
