#include "rig/AudioPeer.h"

#include <string>

#include "engine/audio/AudioSource.h"
#include "engine/core/Application.h"
#include "engine/core/CensusEntry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

namespace orvex {

namespace {

// Samples of each of the 64 bands, in runs: 16 bands of 1, 16 of 2, 8 of 4,
// 8 of 6, 8 of 16 and 8 of 32 (512 in all). The run of 8 is 6, not 8, so the
// last runs still end on the 512th sample.
constexpr int BandSamples64(int band)
{
    if (band < 16) return 1;
    if (band < 32) return 2;
    if (band < 40) return 4;
    if (band < 48) return 6;
    if (band < 56) return 16;
    return 32;
}

// One raw band: each sample weighted by its index from the start of the
// spectrum (plus one), the sum divided by every sample consumed so far, not
// only the band's own. Higher bands therefore read louder, which evens out
// the falling energy of music.
template <class Value>
float Band(Value value, int& consumed, int count, float scale)
{
    float sum = 0.0f;
    for (int j = 0; j < count; ++j, ++consumed) sum += value(consumed) * static_cast<float>(consumed + 1);
    return sum / static_cast<float>(consumed) * scale;
}

template <size_t N>
void Smooth(const std::array<float, N>& raw, std::array<float, N>& smoothed, std::array<float, N>& decrease)
{
    for (size_t i = 0; i < N; ++i) {
        if (raw[i] > smoothed[i]) {
            smoothed[i] = raw[i];
        } else if (raw[i] < smoothed[i]) {
            decrease[i] = (smoothed[i] - raw[i]) * 0.125f;
            smoothed[i] -= decrease[i];
        }
    }
}

// A maximum of 0 leaves 0 / 0 in the result on purpose: readers tell a band
// that has never sounded by the value that is not a number.
template <size_t N>
void Normalise(const std::array<float, N>& raw, const std::array<float, N>& smoothed, std::array<float, N>& highest,
               std::vector<float>& band, std::vector<float>& bandBuffer)
{
    for (size_t i = 0; i < N; ++i) {
        if (raw[i] > highest[i]) highest[i] = raw[i];
        band[i] = raw[i] / highest[i];
        bandBuffer[i] = smoothed[i] / highest[i];
    }
}

}  // namespace

std::span<const float> AudioPeer::SelectedBand() const
{
    return _selectedBand ? std::span<const float>(*_selectedBand) : std::span<const float>();
}

std::span<const float> AudioPeer::SelectedBandBuffer() const
{
    return _selectedBandBuffer ? std::span<const float>(*_selectedBandBuffer) : std::span<const float>();
}

void AudioPeer::Awake()
{
    audioBand.assign(8, 0.0f);
    audioBandBuffer.assign(8, 0.0f);
    audioBand64.assign(64, 0.0f);
    audioBandBuffer64.assign(64, 0.0f);
    SelectBands();
    AudioProfile(_audioProfile);
}

void AudioPeer::Start()
{
    if (!spectrumAudioSource) spectrumAudioSource = GetComponent<engine::AudioSource>();
    if (_audioAutoPlay && spectrumAudioSource) spectrumAudioSource->Play();
}

void AudioPeer::SelectBands()
{
    const bool wide = _totalBands == MaxBands::Bands_64;
    _selectedBand = wide ? &audioBand64 : &audioBand;
    _selectedBandBuffer = wide ? &audioBandBuffer64 : &audioBandBuffer;
}

void AudioPeer::AudioProfile(float audioProfile) { _freqBandHighest.fill(audioProfile); }

void AudioPeer::ClearBands()
{
    audioBand = std::vector<float>(8, 0.0f);
    audioBandBuffer = std::vector<float>(8, 0.0f);
    audioBand64 = std::vector<float>(64, 0.0f);
    audioBandBuffer64 = std::vector<float>(64, 0.0f);
    SelectBands();
    AudioProfile(_audioProfile);
}

void AudioPeer::LateUpdate()
{
    if (!m_getSpectrumEnabled) return;
    GetSpectrumAudioSource();
    if (_totalBands == MaxBands::Bands_64) {
        MakeFrequencyBands64();
        BandBuffer64();
        CreateAudioBands64();
    } else {
        MakeFrequencyBands();
        BandBuffer();
        CreateAudioBands();
    }
    GetAmplitude();
}

void AudioPeer::GetSpectrumAudioSource()
{
    // A source that is missing or has no clip keeps the last frame's samples;
    // the failure is checked, not thrown, so a silent source costs nothing a frame.
    engine::AudioSource* source = spectrumAudioSource.get();
    const char* failure = nullptr;
    if (!source)
        failure = "no audio source to analyse";
    else if (!source->GetSpectrumData(samplesLeft, 0, engine::FFTWindow::Blackman))
        failure = "the audio source has no clip";
    else if (source->clip()->channels() >= 2)
        source->GetSpectrumData(samplesRight, 1, engine::FFTWindow::Blackman);
    else
        // A mono clip has no second channel: what the last stereo clip left
        // here would go on feeding the stereo and right bands.
        samplesRight.fill(0.0f);
    if (failure && engine::Application::isEditor()) engine::Log::Info(std::string("Spectrum Error ") + failure);
}

float AudioPeer::SampleValue(int s) const
{
    switch (_channel) {
    case _Channel::Stereo: return samplesLeft[s] + samplesRight[s];
    case _Channel::Left: return samplesLeft[s];
    case _Channel::Right: return samplesRight[s];
    }
    return 0.0f;
}

void AudioPeer::MakeFrequencyBands()
{
    auto value = [this](int s) { return SampleValue(s); };
    int consumed = 0;
    for (int i = 0; i < 8; ++i) {
        int count = 2 << i;
        if (i == 7) count += 2;
        _freqBand[i] = Band(value, consumed, count, 10.0f);
    }
}

void AudioPeer::MakeFrequencyBands64()
{
    auto value = [this](int s) { return SampleValue(s); };
    int consumed = 0;
    for (int i = 0; i < 64; ++i) _freqBand64[i] = Band(value, consumed, BandSamples64(i), 80.0f);
}

void AudioPeer::BandBuffer() { Smooth(_freqBand, _bandBuffer, _bufferDecrease); }
void AudioPeer::BandBuffer64() { Smooth(_freqBand64, _bandBuffer64, _bufferDecrease64); }

void AudioPeer::CreateAudioBands() { Normalise(_freqBand, _bandBuffer, _freqBandHighest, audioBand, audioBandBuffer); }

void AudioPeer::CreateAudioBands64()
{
    Normalise(_freqBand64, _bandBuffer64, _freqBandHighest64, audioBand64, audioBandBuffer64);
}

void AudioPeer::GetAmplitude()
{
    const size_t count = _totalBands == MaxBands::Bands_64 ? 64 : 8;
    float sum = 0.0f;
    std::span<const float> band = SelectedBand();
    for (size_t i = 0; i < count && i < band.size(); ++i) sum += band[i];
    if (sum > _AmplitudeHighest) _AmplitudeHighest = sum;
    // The buffered amplitude is made from the unsmoothed bands too, so the two agree.
    amplitude = sum / _AmplitudeHighest;
    amplitudeBuffer = sum / _AmplitudeHighest;
}

}  // namespace orvex

ENGINE_COMPONENT(orvex::AudioPeer);
