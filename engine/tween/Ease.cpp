/*
 * Turns normalised time into eased progress with closed-form formulas and no stored state. One
 * switch picks the formula: bounce and elastic curves go through the helpers, the others are
 * computed in place. Apart from sine, the in-out curves are two half-height pieces that meet at
 * progress 0.5 in the middle.
 */
#include "engine/tween/Ease.h"

#include <cmath>

namespace engine::Easing {
namespace {

constexpr float PI = 3.14159265358979f;
constexpr float HALF_PI = PI * 0.5f;

// Four parabolas of equal steepness. 7.5625 is 2.75 squared, so the first reaches 1 at t = 1/2.75.
// Each later one is centred on its own low point and lifted to touch 1 at its edges: the second is
// 0.25 + 0.75 there.
float OutBounce(float t)
{
    if (t < 1.0f / 2.75f) return 7.5625f * t * t;
    if (t < 2.0f / 2.75f) {
        t -= 1.5f / 2.75f;
        return 7.5625f * t * t + 0.75f;
    }
    if (t < 2.5f / 2.75f) {
        t -= 2.25f / 2.75f;
        return 7.5625f * t * t + 0.9375f;
    }
    t -= 2.625f / 2.75f;
    return 7.5625f * t * t + 0.984375f;
}

float InBounce(float t) { return 1.0f - OutBounce(1.0f - t); }

// Elastic in Penner's form for a unit change: amplitude `a` (at least 1) and
// period `p` in normalised time.
float InElastic(float t, float a, float p)
{
    // The formula does not land exactly on 0 here: with amplitude 1 and period 0.3 it gives about
    // -0.0005. Times outside 0..1 hold the end values.
    if (t <= 0.0f) return 0.0f;
    if (t >= 1.0f) return 1.0f;
    if (p <= 0.0f) p = 0.3f;
    float s;
    if (a < 1.0f) {
        a = 1.0f;
        s = p / 4.0f;
    } else {
        // This shift makes a * sin(s * 2 * PI / p) equal 1, so the curve meets its end value at
        // any amplitude. For a = 1 it gives p / 4, the same as the branch above.
        s = p / (2.0f * PI) * std::asin(1.0f / a);
    }
    t -= 1.0f;
    return -(a * std::pow(2.0f, 10.0f * t) * std::sin((t - s) * (2.0f * PI) / p));
}

float OutElastic(float t, float a, float p)
{
    if (t <= 0.0f) return 0.0f;
    if (t >= 1.0f) return 1.0f;
    if (p <= 0.0f) p = 0.3f;
    float s;
    if (a < 1.0f) {
        a = 1.0f;
        s = p / 4.0f;
    } else {
        s = p / (2.0f * PI) * std::asin(1.0f / a);
    }
    return a * std::pow(2.0f, -10.0f * t) * std::sin((t - s) * (2.0f * PI) / p) + 1.0f;
}

float InOutElastic(float t, float a, float p)
{
    if (t <= 0.0f) return 0.0f;
    if (t >= 1.0f) return 1.0f;
    // The period applies to the doubled time below, hence a longer default than in the one-way
    // curves.
    if (p <= 0.0f) p = 0.3f * 1.5f;
    float s;
    if (a < 1.0f) {
        a = 1.0f;
        s = p / 4.0f;
    } else {
        s = p / (2.0f * PI) * std::asin(1.0f / a);
    }
    t = t * 2.0f - 1.0f;
    if (t < 0.0f) return -0.5f * (a * std::pow(2.0f, 10.0f * t) * std::sin((t - s) * (2.0f * PI) / p));
    return a * std::pow(2.0f, -10.0f * t) * std::sin((t - s) * (2.0f * PI) / p) * 0.5f + 1.0f;
}

}  // namespace

float Evaluate(Ease ease, float t, float overshoot, float amplitude, float period)
{
    switch (ease) {
    case Ease::Linear:
    case Ease::Custom: return t;
    case Ease::InSine: return 1.0f - std::cos(t * HALF_PI);
    case Ease::OutSine: return std::sin(t * HALF_PI);
    case Ease::InOutSine: return -0.5f * (std::cos(PI * t) - 1.0f);
    case Ease::InQuad: return t * t;
    case Ease::OutQuad: return -t * (t - 2.0f);
    case Ease::InOutQuad:
        if (t < 0.5f) return 2.0f * t * t;
        t = t * 2.0f - 1.0f;
        return -0.5f * (t * (t - 2.0f) - 1.0f);
    case Ease::InCubic: return t * t * t;
    case Ease::OutCubic: t -= 1.0f; return t * t * t + 1.0f;
    case Ease::InOutCubic:
        if (t < 0.5f) return 4.0f * t * t * t;
        t = t * 2.0f - 2.0f;
        return 0.5f * (t * t * t + 2.0f);
    // The power alone would leave 2^-10, about 0.001, at t = 0.
    case Ease::InExpo: return t <= 0.0f ? 0.0f : std::pow(2.0f, 10.0f * (t - 1.0f));
    case Ease::OutExpo: return t >= 1.0f ? 1.0f : 1.0f - std::pow(2.0f, -10.0f * t);
    case Ease::InOutExpo:
        if (t <= 0.0f) return 0.0f;
        if (t >= 1.0f) return 1.0f;
        if (t < 0.5f) return 0.5f * std::pow(2.0f, 10.0f * (t * 2.0f - 1.0f));
        return 0.5f * (2.0f - std::pow(2.0f, -10.0f * (t * 2.0f - 1.0f)));
    // Negative until t passes overshoot / (overshoot + 1), about 0.63 for the default.
    case Ease::InBack: return t * t * ((overshoot + 1.0f) * t - overshoot);
    case Ease::OutBack: t -= 1.0f; return t * t * ((overshoot + 1.0f) * t + overshoot) + 1.0f;
    case Ease::InOutBack: {
        // Each half is drawn at half height, which would halve the overshoot as well. With the
        // default, s is about 2.595 and the dip is 0.2 before halving, so 0.1 after it, as in
        // InBack.
        float s = overshoot * 1.525f;
        t *= 2.0f;
        if (t < 1.0f) return 0.5f * (t * t * ((s + 1.0f) * t - s));
        t -= 2.0f;
        return 0.5f * (t * t * ((s + 1.0f) * t + s) + 2.0f);
    }
    case Ease::InElastic: return InElastic(t, amplitude, period);
    case Ease::OutElastic: return OutElastic(t, amplitude, period);
    case Ease::InOutElastic: return InOutElastic(t, amplitude, period);
    case Ease::InBounce: return InBounce(t);
    case Ease::OutBounce: return OutBounce(t);
    case Ease::InOutBounce:
        if (t < 0.5f) return InBounce(t * 2.0f) * 0.5f;
        return OutBounce(t * 2.0f - 1.0f) * 0.5f + 0.5f;
    }
    return t;
}

}  // namespace engine::Easing
