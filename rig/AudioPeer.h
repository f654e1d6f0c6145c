#pragma once

#include <array>
#include <span>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"

namespace engine {
class AudioSource;
}

namespace orvex {

// Turns the sound of one audio source into frequency bands every frame, after
// all updates: 8 or 64 bands, each normalised against its own running
// maximum, a smoothed copy of each that falls by an eighth of its gap a frame,
// and one overall amplitude. The stage visualisers, the menu's tile lights and
// the spiral obstacles read it; nothing is drawn here.
//
// A band whose running maximum is still 0 reads 0 / 0, not a number, and so
// does the amplitude while its maximum is 0: readers skip such values.
// Readers keep the analyser, not its arrays: ClearBands replaces them.
//
// The left buffer takes channel 0 of the source's spectrum; the right buffer
// takes channel 1 when the clip has two channels or more (a mono clip leaves
// it at zeros), so `Right` reads the second channel and `Stereo` both.
class AudioPeer : public engine::Behaviour {
public:
    enum class MaxBands { Bands_8 = 0, Bands_64 = 1 };
    enum class _Channel { Stereo = 0, Left = 1, Right = 2 };

    static constexpr int SAMPLES = 512;

    // Scene values.
    MaxBands _totalBands = MaxBands::Bands_8;
    float _audioProfile = 0.0f;
    // Weak: the analysed source (a song, a preview) may go before the analyser.
    engine::Handle<engine::AudioSource> spectrumAudioSource;
    bool _audioAutoPlay = true;
    _Channel _channel = _Channel::Stereo;
    bool m_getSpectrumEnabled = true;

    std::array<float, SAMPLES> samplesLeft{};
    std::array<float, SAMPLES> samplesRight{};

    std::array<float, 8> _freqBand{}, _bandBuffer{}, _bufferDecrease{}, _freqBandHighest{};
    std::array<float, 64> _freqBand64{}, _bandBuffer64{}, _bufferDecrease64{}, _freqBandHighest64{};
    // The normalised results; made when the component is created and again by ClearBands.
    std::vector<float> audioBand, audioBandBuffer, audioBand64, audioBandBuffer64;

    float amplitude = 0.0f;
    float amplitudeBuffer = 0.0f;
    float _AmplitudeHighest = 0.0f;

    engine::AudioSource* SpectrumAudioSource() const { return spectrumAudioSource.get(); }
    void SetSpectrumAudioSource(engine::AudioSource* source) { spectrumAudioSource = source; }
    float Amplitude() const { return amplitude; }
    float AmplitudeBuffer() const { return amplitudeBuffer; }
    // The normalised 8 or 64 values of the chosen set; empty before the component is created.
    std::span<const float> SelectedBand() const;
    std::span<const float> SelectedBandBuffer() const;
    std::span<const float> SamplesLeft() const { return samplesLeft; }
    std::span<const float> SamplesRight() const { return samplesRight; }

    // Sets the 8 running maxima of the 8-band set; the 64-band maxima stay.
    void AudioProfile(float audioProfile);
    // Fresh zero arrays for the normalised results, the chosen pair selected
    // again and the 8 maxima primed from the profile. Raw and smoothed bands,
    // the 64-band maxima and the amplitude maximum keep their values.
    void ClearBands();

    // The per-frame steps, in the order LateUpdate runs them.
    void GetSpectrumAudioSource();
    void MakeFrequencyBands();
    void BandBuffer();
    void CreateAudioBands();
    void MakeFrequencyBands64();
    void BandBuffer64();
    void CreateAudioBands64();
    void GetAmplitude();

protected:
    void Awake() override;
    void Start() override;
    void LateUpdate() override;

private:
    float SampleValue(int s) const;
    void SelectBands();

    std::vector<float>* _selectedBand = nullptr;
    std::vector<float>* _selectedBandBuffer = nullptr;
};

}  // namespace orvex
