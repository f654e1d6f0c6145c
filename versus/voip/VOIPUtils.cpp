/*
 * Stateless helpers that measure ring buffers, scale and convert samples, and pick a recording
 * rate. GetFreqForMic queries the device's range and leaves the table search to FindClosestFreq.
 */
#include "versus/voip/VOIPUtils.h"

#include "engine/audio/Microphone.h"

#include <cmath>
#include <cstddef>

namespace orvex::Versus::Utils {

int VOIPUtils::GetDataLength(int bufferLength, int head, int tail)
{
    // With bufferLength 100, head 90 and tail 10 the data wraps, giving 10 + 100 - 90 = 20.
    return head < tail ? tail - head : tail + bufferLength - head;
}

void VOIPUtils::ApplyGain(std::span<float> samples, float gain)
{
    for (float& s : samples) s *= gain;
}

float VOIPUtils::GetMaxAmplitude(std::span<const float> samples)
{
    if (samples.empty()) return 0.0f;
    // Starting from the first sample rather than 0 lets an all-negative span return its true,
    // negative maximum.
    float max = samples[0];
    for (float s : samples)
        if (s > max) max = s;
    return max;
}

void VOIPUtils::Resample(std::span<const float> source, std::span<float> target, int inputSampleRate,
                         int outputSampleRate, int outputChannelsNum)
{
    if (outputSampleRate <= 0 || outputChannelsNum <= 0 || inputSampleRate <= 0) return;
    const std::size_t inputNum = source.size();
    const std::size_t channels = static_cast<std::size_t>(outputChannelsNum);
    // Rounds down, so trailing target samples that do not make a full frame are left untouched.
    const std::size_t frames = target.size() / channels;
    const double ratio =
        static_cast<double>(static_cast<float>(inputSampleRate) / static_cast<float>(outputSampleRate));
    const double whole = std::floor(ratio);
    auto put = [&](std::size_t frame, float value) {
        for (std::size_t j = 0; j < channels; ++j) target[frame * channels + j] = value;
    };

    // A whole ratio needs no blending: 48000 to 16000 takes every third sample, and equal rates
    // copy one for one.
    if (ratio == whole) {
        const auto step = static_cast<std::size_t>(std::llround(ratio));
        for (std::size_t i = 0; i < frames; ++i) {
            const std::size_t at = i * step;
            if (at >= inputNum) break;
            put(i, source[at]);
        }
    } else if (ratio > 1.0) {
        // At 48000 to 32000 the ratio is 1.5, so frame 1 is halfway between samples 1 and 2, while
        // frame 2 lands exactly on sample 3.
        for (std::size_t i = 0; i < frames; ++i) {
            const double position = ratio * static_cast<double>(i);
            const auto upper = static_cast<std::size_t>(std::ceil(position));
            if (upper >= inputNum) break;
            const auto lower = static_cast<std::size_t>(std::floor(position));
            // Each frame sits at its own point between two samples: the weight
            // is where the position falls, not the ratio's own fraction, which
            // would blend every frame's neighbours alike.
            const double t = position - std::floor(position);
            put(i, static_cast<float>(source[lower] + (source[upper] - source[lower]) * t));
        }
    } else {
        // Upsampling repeats samples instead of interpolating: at ratio 0.5, frames 0 and 1 both
        // take sample 0.
        for (std::size_t i = 0; i < frames; ++i) {
            const auto at = static_cast<std::size_t>(std::floor(ratio * static_cast<double>(i)));
            if (at >= inputNum) break;
            put(i, source[at]);
        }
    }
}

int VOIPUtils::GetFreqForMic(const std::string& deviceName)
{
    int minFreq = 0;
    int maxFreq = 0;
    engine::Microphone::GetDeviceCaps(deviceName, minFreq, maxFreq);
    if (minFreq < 16000) return maxFreq;
    const int closest = FindClosestFreq(minFreq, maxFreq);
    return closest != 0 ? closest : minFreq;
}

int VOIPUtils::FindClosestFreq(int minFreq, int maxFreq)
{
    // Table order decides, not distance: a range of 20000 to 50000 gives 32000, though 22050 is
    // nearer the minimum.
    for (int rate : possibleSampleRates)
        if (minFreq <= rate && rate <= maxFreq) return rate;
    return 0;
}

}  // namespace orvex::Versus::Utils
