/*
 * Runs a two-pole low-pass over stereo blocks in place. Each filter stays registered with
 * AudioSystem for its whole life. Process refreshes the coefficients when a setting or the rate
 * has changed, then carries the last two inputs and outputs of each channel over to the next
 * block.
 */
#include "engine/audio/AudioLowPassFilter.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/GameObject.h"

namespace engine {

AudioLowPassFilter::AudioLowPassFilter() { AudioSystem::Instance().Register(this); }

// The copy has to register too. Coefficients and history keep their defaults, so it starts from
// rest and computes its own.
AudioLowPassFilter::AudioLowPassFilter(const AudioLowPassFilter& other)
    : Behaviour(other),
      m_cutoff(other.m_cutoff),
      m_q(other.m_q)
{
    AudioSystem::Instance().Register(this);
}

AudioLowPassFilter::~AudioLowPassFilter() { AudioSystem::Instance().Unregister(this); }

void AudioLowPassFilter::OnEnable()
{
    for (int c = 0; c < 2; ++c) m_x1[c] = m_x2[c] = m_y1[c] = m_y2[c] = 0.0;
}

bool AudioLowPassFilter::appliesToOutput() const
{
    if (!isActiveAndEnabled()) return false;
    const AudioListener* listener = gameObject()->GetComponent<AudioListener>();
    return listener && listener->isActiveAndEnabled();
}

void AudioLowPassFilter::setCutoffFrequency(float hz)
{
    if (std::isfinite(hz)) m_cutoff = hz;
}

void AudioLowPassFilter::setLowpassResonanceQ(float q)
{
    if (std::isfinite(q)) m_q = q;
}

// At 44100 Hz a cutoff of 22000 is held to 21609, while m_cutoff keeps 22000.
void AudioLowPassFilter::updateCoefficients(int sampleRate)
{
    // Skips the trigonometry while nothing changed. The initial -1 for the rate never matches,
    // because Process admits positive rates only.
    const float key[3] = {m_cutoff, m_q, static_cast<float>(sampleRate)};
    if (std::equal(key, key + 3, m_madeFor)) return;
    std::copy(key, key + 3, m_madeFor);

    // Standard biquad low-pass; the cutoff stays just under the Nyquist
    // frequency, where the filter would stop being stable.
    const double cutoff = std::min<double>(std::clamp(m_cutoff, MIN_CUTOFF, MAX_CUTOFF), sampleRate * 0.49);
    const double q = std::clamp(m_q, 1.0f, 10.0f);
    const double w0 = 2.0 * 3.141592653589793 * cutoff / sampleRate;
    const double cosW = std::cos(w0);
    const double alpha = std::sin(w0) / (2.0 * q);
    const double a0 = 1.0 + alpha;
    // Dividing by a0 leaves the current output with a factor of 1. The gain at zero frequency is
    // 1, so a steady level settles unchanged.
    m_b0 = (1.0 - cosW) / 2.0 / a0;
    m_b1 = (1.0 - cosW) / a0;
    m_b2 = m_b0;
    m_a1 = -2.0 * cosW / a0;
    m_a2 = (1.0 - alpha) / a0;
}

void AudioLowPassFilter::Process(float* interleaved, int frames, int sampleRate)
{
    if (frames <= 0 || sampleRate <= 0) return;
    updateCoefficients(sampleRate);
    for (int i = 0; i < frames; ++i) {
        for (int c = 0; c < 2; ++c) {
            float& sample = interleaved[i * 2 + c];
            const double x = sample;
            const double y = m_b0 * x + m_b1 * m_x1[c] + m_b2 * m_x2[c] - m_a1 * m_y1[c] - m_a2 * m_y2[c];
            // Older values move first, or both slots would hold the same sample.
            m_x2[c] = m_x1[c];
            m_x1[c] = x;
            m_y2[c] = m_y1[c];
            m_y1[c] = y;
            sample = static_cast<float>(y);
        }
    }
}

}  // namespace engine
