#pragma once

#include <array>
#include <span>
#include <string>

namespace orvex::Versus::Utils {

// Sample-rate and buffer helpers of the versus voice path.
class VOIPUtils {
public:
    // Tried in this order: the usual voice rates first, then the 44.1 kHz family.
    static constexpr std::array<int, 9> possibleSampleRates{16000, 32000, 48000, 96000, 192000,
                                                            22050, 44100, 88200, 176400};

    // Samples from head to tail in a ring buffer; equal positions mean full.
    static int GetDataLength(int bufferLength, int head, int tail);
    static void ApplyGain(std::span<float> samples, float gain);
    // The largest sample (signed, not the loudest magnitude); 0 for none.
    static float GetMaxAmplitude(std::span<const float> samples);
    // The whole mono source into the whole interleaved target, every channel
    // of a frame the same value. Stops at the first frame that would read past
    // the source; the frames after it are left as they were.
    static void Resample(std::span<const float> source, std::span<float> target, int inputSampleRate,
                         int outputSampleRate, int outputChannelsNum);
    // The rate to record a device at: its maximum when it goes below 16 kHz
    // (an unknown device, or one that takes any rate, answers 0), else the
    // first table rate in its range, else its minimum.
    static int GetFreqForMic(const std::string& deviceName);
    // The first table rate within min..max, in table order; 0 when none is.
    static int FindClosestFreq(int minFreq, int maxFreq);
};

}  // namespace orvex::Versus::Utils
