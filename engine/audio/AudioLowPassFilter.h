#pragma once

#include "engine/core/Behaviour.h"

namespace engine {

// A resonant low-pass filter (two poles, -12 dB per octave above the cutoff;
// the resonance is its Q, 1 = no peak). On an object with an AudioListener,
// while both are active and enabled, it filters the mixed output of every
// source. Filters on other objects do nothing: the headless mixer has no
// per-source effects. A copy (Instantiate) takes the settings.
class AudioLowPassFilter : public Behaviour {
public:
    static constexpr float MIN_CUTOFF = 10.0f;
    static constexpr float MAX_CUTOFF = 22000.0f;

    AudioLowPassFilter();
    AudioLowPassFilter(const AudioLowPassFilter& other);
    ~AudioLowPassFilter() override;
    AudioLowPassFilter& operator=(const AudioLowPassFilter&) = delete;
    // Hz. Reads back as set (ramps may overshoot and read their own value);
    // applied within 10..22000 and below half the output rate. Values that
    // are not numbers are ignored.
    float cutoffFrequency() const { return m_cutoff; }
    void setCutoffFrequency(float hz);
    // Reads back as set; applied within 1..10.
    float lowpassResonanceQ() const { return m_q; }
    void setLowpassResonanceQ(float q);

    // Mixer side.
    bool appliesToOutput() const;
    // Filters interleaved stereo frames in place.
    void Process(float* interleaved, int frames, int sampleRate);

protected:
    // A filter switched back on starts from rest, not from the sound it
    // heard before.
    void OnEnable() override;

private:
    void updateCoefficients(int sampleRate);
    float m_cutoff = 5000.0f;
    float m_q = 1.0f;

    // Coefficients for the cutoff, Q and rate they were made for.
    float m_madeFor[3] = {-1.0f, -1.0f, -1.0f};
    double m_b0 = 1, m_b1 = 0, m_b2 = 0, m_a1 = 0, m_a2 = 0;
    double m_x1[2] = {0, 0}, m_x2[2] = {0, 0}, m_y1[2] = {0, 0}, m_y2[2] = {0, 0};
};

}  // namespace engine
