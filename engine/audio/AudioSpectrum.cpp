/*
 * Turns the tail of an output history into one magnitude per frequency bin. Compute checks the
 * size, picks the cached plan for it, reads the samples into the plan's input, applies the window
 * in place, runs the transform and scales the result. Plans and their buffers are shared between
 * callers, so one lock covers the whole computation and not just the map lookup.
 */
#include "engine/audio/AudioSpectrum.h"

#include <kiss_fftr.h>

#include <cmath>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "engine/audio/AudioOutputHistory.h"
#include "engine/core/Log.h"

namespace engine {

namespace {

constexpr double TWO_PI = 6.283185307179586;

std::vector<float> makeWindow(FFTWindow window, int size)
{
    std::vector<float> w(static_cast<size_t>(size));
    // Both ends of the window are included, so i runs to size - 1; the smallest size Compute asks
    // for is 128, which keeps this divisor above 0.
    const double last = size - 1;
    for (int i = 0; i < size; ++i) {
        const double x = TWO_PI * i / last;
        double v = 1.0;
        switch (window) {
        case FFTWindow::Rectangular: v = 1.0; break;
        case FFTWindow::Triangle: v = 1.0 - std::fabs(2.0 * i / last - 1.0); break;
        case FFTWindow::Hamming: v = 0.54 - 0.46 * std::cos(x); break;
        case FFTWindow::Hanning: v = 0.5 * (1.0 - std::cos(x)); break;
        case FFTWindow::Blackman: v = 0.42 - 0.5 * std::cos(x) + 0.08 * std::cos(2.0 * x); break;
        case FFTWindow::BlackmanHarris:
            v = 0.35875 - 0.48829 * std::cos(x) + 0.14128 * std::cos(2.0 * x) - 0.01168 * std::cos(3.0 * x);
            break;
        }
        w[static_cast<size_t>(i)] = static_cast<float>(v);
    }
    return w;
}

// Transform plans and windows are made once per size and kept: analysers ask
// for the same spectrum every frame.
struct Plan {
    kiss_fftr_cfg cfg = nullptr;
    std::vector<float> input;
    std::vector<kiss_fft_cpx> output;
    std::map<FFTWindow, std::pair<std::vector<float>, double>> windows;  // window, 2 / sum

    // A real transform of size samples yields size / 2 + 1 distinct bins.
    explicit Plan(int size) : cfg(kiss_fftr_alloc(size, 0, nullptr, nullptr)), input(size), output(size / 2 + 1) {}
    ~Plan() { kiss_fftr_free(cfg); }
    Plan(const Plan&) = delete;
    Plan& operator=(const Plan&) = delete;

    const std::pair<std::vector<float>, double>& window(FFTWindow kind)
    {
        auto it = windows.find(kind);
        if (it == windows.end()) {
            auto w = makeWindow(kind, static_cast<int>(input.size()));
            double sum = 0.0;
            for (float v : w) sum += v;
            // For a rectangular window of 128 samples the sum is 128 and the factor 1/64, which
            // brings a bin-centred sine of amplitude A, with magnitude 64 A, back to A.
            it = windows.emplace(kind, std::make_pair(std::move(w), 2.0 / sum)).first;
        }
        return it->second;
    }
};

std::mutex g_plansMutex;
std::map<int, std::unique_ptr<Plan>> g_plans;

}  // namespace

bool AudioSpectrum::IsValidBinCount(size_t bins)
{
    // A power of two shares no bit with the number below it: 64 & 63 is 0, while 96 & 95 is 64.
    return bins >= MIN_BINS && bins <= MAX_BINS && (bins & (bins - 1)) == 0;
}

bool AudioSpectrum::Compute(const AudioOutputHistory& history, int channel, std::span<float> out, FFTWindow window)
{
    if (!IsValidBinCount(out.size())) {
        Log::Error("GetSpectrumData: the number of samples must be a power of two from 64 to 8192, not " +
                   std::to_string(out.size()));
        return false;
    }
    const int size = static_cast<int>(out.size()) * 2;

    std::lock_guard lock(g_plansMutex);
    auto& slot = g_plans[size];
    if (!slot) slot = std::make_unique<Plan>(size);
    Plan& plan = *slot;
    // Read refuses a bad channel before out is written, so a failed call leaves it as it was.
    if (!history.Read(channel, plan.input)) return false;

    const auto& [w, scale] = plan.window(window);
    for (int i = 0; i < size; ++i) plan.input[i] *= w[i];
    kiss_fftr(plan.cfg, plan.input.data(), plan.output.data());

    // The transform's last bin, at half the output rate, is computed but not returned.
    for (size_t k = 0; k < out.size(); ++k) {
        const double re = plan.output[k].r;
        const double im = plan.output[k].i;
        // The zero-frequency bin has no mirror image, so it takes half the factor.
        const double factor = k == 0 ? scale * 0.5 : scale;
        out[k] = static_cast<float>(std::sqrt(re * re + im * im) * factor);
    }
    return true;
}

}  // namespace engine
