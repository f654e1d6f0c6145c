/*
 * Implements the longer scalar helpers: easing, spring damping, power-of-two rounding and 2D
 * gradient noise. SmoothDamp keeps its state in the caller's velocity variable, so the same
 * variable must be passed on each step. The noise reads a permutation table that is built once and
 * then shared by all calls.
 */
#include "engine/math/Mathf.h"

#include <array>
#include <cstdint>

namespace engine {

float Mathf::SmoothStep(float from, float to, float t)
{
    t = Clamp01(t);
    t = -2.0f * t * t * t + 3.0f * t * t;
    return to * t + from * (1.0f - t);
}

float Mathf::SmoothDamp(float current, float target, float& currentVelocity, float smoothTime, float maxSpeed,
                        float deltaTime)
{
    // Keeps the division for omega away from zero.
    smoothTime = Max(0.0001f, smoothTime);
    float omega = 2.0f / smoothTime;
    float x = omega * deltaTime;
    // A polynomial approximation of e^-x, the decay over this step.
    float exp = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    float change = current - target;
    float originalTo = target;
    float maxChange = maxSpeed * smoothTime;
    // Limits speed by pulling the target closer: maxSpeed 10 and smoothTime 0.5 allow 5, so a
    // target 20 away is treated as 5 away. `originalTo` keeps the real one for the overshoot test.
    change = Clamp(change, -maxChange, maxChange);
    target = current - change;
    float temp = (currentVelocity + omega * change) * deltaTime;
    currentVelocity = (currentVelocity - omega * temp) * exp;
    float output = target + (change + temp) * exp;
    // Never overshoot the target.
    if ((originalTo - current > 0.0f) == (output > originalTo)) {
        output = originalTo;
        currentVelocity = 0.0f;
    }
    return output;
}

float Mathf::SmoothDampAngle(float current, float target, float& currentVelocity, float smoothTime, float maxSpeed,
                             float deltaTime)
{
    // Moves the target to its nearest equivalent angle: from 350 to 10 becomes 350 to 370, so the
    // result may pass 360.
    target = current + DeltaAngle(current, target);
    return SmoothDamp(current, target, currentVelocity, smoothTime, maxSpeed, deltaTime);
}

int Mathf::NextPowerOfTwo(int value)
{
    // Larger values round up, but the result stops at 2^30, where another shift would not fit in
    // an int.
    if (value <= 1) return 1;
    int p = 1;
    while (p < value && p < (1 << 30)) p <<= 1;
    return p;
}

int Mathf::ClosestPowerOfTwo(int value)
{
    if (value <= 1) return 1;
    int upper = NextPowerOfTwo(value);
    int lower = upper >> 1;
    // A tie goes up: 6 lies midway between 4 and 8 and gives 8, while 5 gives 4.
    return (value - lower) < (upper - value) ? lower : upper;
}

namespace {

// A fixed permutation of 0..255, shuffled once by a constant-seeded generator,
// so the noise is the same on every run and platform.
std::array<uint8_t, 512> MakePermutation()
{
    std::array<uint8_t, 256> base{};
    for (int i = 0; i < 256; ++i) base[i] = static_cast<uint8_t>(i);
    // The xorshift steps need a nonzero state, since zero would stay zero. Changing the seed or
    // the steps changes all noise output.
    uint32_t state = 0x9E3779B9u;
    for (int i = 255; i > 0; --i) {
        state ^= state << 13;
        state ^= state >> 17;
        state ^= state << 5;
        int j = static_cast<int>(state % static_cast<uint32_t>(i + 1));
        std::swap(base[i], base[j]);
    }
    std::array<uint8_t, 512> perm{};
    // The table is doubled so lookups need no wrapping: the largest index, p[xi] + yi + 1, is 255
    // + 255 + 1 = 511.
    for (int i = 0; i < 512; ++i) perm[i] = base[i & 255];
    return perm;
}

const std::array<uint8_t, 512>& Permutation()
{
    static const std::array<uint8_t, 512> perm = MakePermutation();
    return perm;
}

float Fade(float t) { return t * t * t * (t * (t * 6.0f - 15.0f) + 10.0f); }

float Gradient(int hash, float x, float y)
{
    switch (hash & 7) {
    case 0: return x + y;
    case 1: return -x + y;
    case 2: return x - y;
    case 3: return -x - y;
    case 4: return x;
    case 5: return -x;
    case 6: return y;
    default: return -y;
    }
}

}  // namespace

float Mathf::PerlinNoise(float x, float y)
{
    const auto& p = Permutation();
    float fx = std::floor(x);
    float fy = std::floor(y);
    // Masking wraps cells every 256 units, including negative ones: cell -1 becomes 255.
    int xi = static_cast<int>(static_cast<int64_t>(fx) & 255);
    int yi = static_cast<int>(static_cast<int64_t>(fy) & 255);
    float xf = x - fx;
    float yf = y - fy;
    float u = Fade(xf);
    float v = Fade(yf);
    int aa = p[p[xi] + yi];
    int ab = p[p[xi] + yi + 1];
    int ba = p[p[xi + 1] + yi];
    int bb = p[p[xi + 1] + yi + 1];
    // Each corner's gradient is taken with the offset from that corner. At whole-number
    // coordinates the nearest offset is zero, so the final result is 0.5.
    float x1 = LerpUnclamped(Gradient(aa, xf, yf), Gradient(ba, xf - 1.0f, yf), u);
    float x2 = LerpUnclamped(Gradient(ab, xf, yf - 1.0f), Gradient(bb, xf - 1.0f, yf - 1.0f), u);
    float n = LerpUnclamped(x1, x2, v);  // within [-1, 1]
    return Clamp01(0.5f + 0.5f * n);
}

}  // namespace engine
