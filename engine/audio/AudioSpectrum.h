#pragma once

#include <span>

namespace engine {

class AudioOutputHistory;

enum class FFTWindow { Rectangular, Triangle, Hamming, Hanning, Blackman, BlackmanHarris };

// Spectrum of the recent output, as sources and the listener report it.
//
// For n bins (a power of two from 64 to 8192) the last 2n samples of the
// channel are windowed and transformed (a real FFT), so the bins cover 0 Hz
// to half the output rate: bin k is centred on k × outputSampleRate / (2n).
// Magnitudes are |X[k]| × 2 / Σw (Σw the sum of the window), which undoes the
// window's gain: a sine of amplitude A lying on a bin's centre reads A in
// that bin whatever the window, so a full-scale sine peaks at 1.
struct AudioSpectrum {
    static constexpr int MIN_BINS = 64;
    static constexpr int MAX_BINS = 8192;

    static bool IsValidBinCount(size_t bins);
    // False (and `out` untouched) for a bin count outside the rule above
    // (logged as an error) or a channel the history does not have.
    static bool Compute(const AudioOutputHistory& history, int channel, std::span<float> out, FFTWindow window);
};

}  // namespace engine
