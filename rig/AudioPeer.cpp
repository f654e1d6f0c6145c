#include "rig/AudioPeer.h"

#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSpectrum.h"

#include <algorithm>

namespace orvex {

void AudioPeer::Awake() { ClearBands(); }

void AudioPeer::LateUpdate()
{
    if (m_getSpectrumEnabled) Analyse();
}

void AudioPeer::AudioProfile(float audioProfile) { _freqBandHighest.fill(audioProfile); }

void AudioPeer::ClearBands()
{
    audioBand.fill(0.0f);
    audioBandBuffer.fill(0.0f);
    AudioProfile(_audioProfile);
}

void AudioPeer::Analyse()
{
    // A source without a clip reads nothing: the previous samples stay.
    if (spectrumAudioSource) spectrumAudioSource->GetSpectrumData(samplesLeft, 0, engine::FFTWindow::Blackman);

    // Band b takes 2^(b+1) samples (the last two more, to reach 512); each
    // sample weighs its index + 1, and the sum is divided by the samples
    // consumed so far, so the high bands do not swamp the low ones.
    int next = 0;
    for (int band = 0; band < BANDS; ++band) {
        int count = 1 << (band + 1);
        if (band == BANDS - 1) count += 2;
        float sum = 0.0f;
        for (int j = 0; j < count; ++j, ++next) sum += samplesLeft[static_cast<std::size_t>(next)] * static_cast<float>(next + 1);
        _freqBand[static_cast<std::size_t>(band)] = sum / static_cast<float>(next) * 10.0f;
    }
    float total = 0.0f;
    for (std::size_t b = 0; b < BANDS; ++b) {
        // The smoothed band jumps up with the band and falls an eighth of the gap a frame.
        if (_freqBand[b] > _bandBuffer[b]) _bandBuffer[b] = _freqBand[b];
        else if (_freqBand[b] < _bandBuffer[b]) _bandBuffer[b] -= (_bandBuffer[b] - _freqBand[b]) * 0.125f;
        _freqBandHighest[b] = std::max(_freqBandHighest[b], _freqBand[b]);
        // A band that never carried sound reads 0, not 0 / 0.
        const float highest = _freqBandHighest[b];
        audioBand[b] = highest > 0.0f ? _freqBand[b] / highest : 0.0f;
        audioBandBuffer[b] = highest > 0.0f ? _bandBuffer[b] / highest : 0.0f;
        total += audioBand[b];
    }
    _AmplitudeHighest = std::max(_AmplitudeHighest, total);
    amplitude = amplitudeBuffer = _AmplitudeHighest > 0.0f ? total / _AmplitudeHighest : 0.0f;
}

}  // namespace orvex
