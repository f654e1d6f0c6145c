/*
 * Computes easing curves and their slopes as plain functions without state. Callers either call a
 * curve directly or fetch a pointer by enum value from one of two parallel tables, one for curves
 * and one for derivatives. An "in" curve bends near the start, an "out" curve is its mirror image
 * near the end, and an "in-out" curve joins a half-size copy of each at progress 0.5. Each
 * derivative is worked out by hand from its curve, so a change to a curve's formula or constants
 * needs the same change in the function with the D suffix.
 */
#include "stages/EasingFunction.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <numbers>

namespace orvex {

namespace {

constexpr float PI = std::numbers::pi_v<float>;
// Needed by the derivatives of powers of two: the slope of 2^(10t) is 10 * ln 2 * 2^(10t).
constexpr float LN2 = std::numbers::ln2_v<float>;
// Sets how far the back curves swing past their ends; 1.70158 gives about 10% of the distance.
constexpr float BACK = 1.70158f;
// The in-out form squeezes each swing into half the distance, so it uses a larger factor, about
// 2.595.
constexpr float BACK_IN_OUT = BACK * 1.525f;
// The elastic curves' period is 0.3 and their phase a quarter of it.
constexpr float ELASTIC_PHASE = 0.075f;
// Turns progress into radians, one full wave per 0.3. The phase of 0.075 is then a quarter turn,
// which puts the sine at -1 at the point where the elastic curves have their full swing.
constexpr float ELASTIC_K = 2 * PI / 0.3f;

// No nonzero float is smaller than the smallest denormal, so this is a test for exact zero, not
// for nearness. A progress of 0.9999 still goes through the elastic formulas.
bool AtZero(float v) { return std::fabs(v) < std::numeric_limits<float>::denorm_min(); }

// Multiplies n times, so a negative base keeps its sign for odd n: Pow(-0.5, 3) is -0.125. The out
// curves rely on this when they pass t - 1. With n = 0 the result is 1.
float Pow(float base, int n)
{
    float result = 1;
    for (int i = 0; i < n; ++i) result *= base;
    return result;
}

// The polynomial curves of degree n.
float In(float start, float end, float t, int n) { return start + (end - start) * Pow(t, n); }
// The power rule, n * t^(n-1), scaled by the distance.
float InD(float start, float end, float t, int n) { return (end - start) * static_cast<float>(n) * Pow(t, n - 1); }
// Runs the in curve at double speed over half the distance. At t = 0.5 the power is 1 for every n,
// so the curve reaches the midpoint, where the second half takes over.
float InOutFirstHalf(float start, float end, float t, int n) { return start + (end - start) / 2 * Pow(2 * t, n); }
// The 2 from differentiating 2t cancels the halved distance, so no factor of a half remains here
// or in the second halves of the in-out derivatives.
float InOutFirstHalfD(float start, float end, float t, int n)
{
    return (end - start) * static_cast<float>(n) * Pow(2 * t, n - 1);
}

}  // namespace

// The table is indexed by the enum's number, so its order must match the enum exactly. Scenes
// store those numbers, so a new curve belongs at the end, with EASE_COUNT raised and both tables
// extended; an entry left out would be null.
EasingFunction::Function EasingFunction::GetEasingFunction(Ease ease)
{
    static constexpr std::array<Function, EASE_COUNT> curves{
        EaseInQuad,    EaseOutQuad,    EaseInOutQuad,  EaseInCubic,     EaseOutCubic,    EaseInOutCubic, EaseInQuart,
        EaseOutQuart,  EaseInOutQuart, EaseInQuint,    EaseOutQuint,    EaseInOutQuint,  EaseInSine,     EaseOutSine,
        EaseInOutSine, EaseInExpo,     EaseOutExpo,    EaseInOutExpo,   EaseInCirc,      EaseOutCirc,    EaseInOutCirc,
        Linear,        Spring,         EaseInBounce,   EaseOutBounce,   EaseInOutBounce, EaseInBack,     EaseOutBack,
        EaseInOutBack, EaseInElastic,  EaseOutElastic, EaseInOutElastic};
    const int index = static_cast<int>(ease);
    // The range is checked before the cast to an unsigned index, so a negative stored number gives
    // null as well. Callers must test the result before calling it.
    return index >= 0 && index < EASE_COUNT ? curves[static_cast<std::size_t>(index)] : nullptr;
}

// Keeps the same order as the curve table, so one Ease value yields a matching pair.
EasingFunction::Function EasingFunction::GetEasingFunctionDerivative(Ease ease)
{
    static constexpr std::array<Function, EASE_COUNT> derivatives{
        EaseInQuadD,     EaseOutQuadD,     EaseInOutQuadD,  EaseInCubicD, EaseOutCubicD,  EaseInOutCubicD,
        EaseInQuartD,    EaseOutQuartD,    EaseInOutQuartD, EaseInQuintD, EaseOutQuintD,  EaseInOutQuintD,
        EaseInSineD,     EaseOutSineD,     EaseInOutSineD,  EaseInExpoD,  EaseOutExpoD,   EaseInOutExpoD,
        EaseInCircD,     EaseOutCircD,     EaseInOutCircD,  LinearD,      SpringD,        EaseInBounceD,
        EaseOutBounceD,  EaseInOutBounceD, EaseInBackD,     EaseOutBackD, EaseInOutBackD, EaseInElasticD,
        EaseOutElasticD, EaseInOutElasticD};
    const int index = static_cast<int>(ease);
    return index >= 0 && index < EASE_COUNT ? derivatives[static_cast<std::size_t>(index)] : nullptr;
}

// ---------------------------------------------------------------- polynomials

float EasingFunction::EaseInQuad(float start, float end, float t) { return In(start, end, t, 2); }
// From 0 to 100 at t = 0.5 this gives 0 - 100 * 0.5 * -1.5 = 75, the mirror of the in curve's 25.
float EasingFunction::EaseOutQuad(float start, float end, float t) { return start - (end - start) * t * (t - 2); }
float EasingFunction::EaseInOutQuad(float start, float end, float t)
{
    const float u = 2 * t;
    if (u < 1) return InOutFirstHalf(start, end, t, 2);
    // At u = 1 the bracket is -1, giving the midpoint; at u = 2 it is -2, giving the end value.
    return start - (end - start) / 2 * ((u - 1) * (u - 3) - 1);
}
float EasingFunction::EaseInCubic(float start, float end, float t) { return In(start, end, t, 3); }
float EasingFunction::EaseOutCubic(float start, float end, float t)
{
    // t - 1 runs from -1 to 0, so its cube plus 1 runs from 0 to 1. At t = 0.5 that is -0.125 + 1
    // = 0.875 of the distance.
    return start + (end - start) * (Pow(t - 1, 3) + 1);
}
float EasingFunction::EaseInOutCubic(float start, float end, float t)
{
    const float u = 2 * t;
    if (u < 1) return InOutFirstHalf(start, end, t, 3);
    // u - 2 runs from -1 to 0 here, so the bracket runs from 1 to 2 and half the distance times it
    // covers the second half.
    return start + (end - start) / 2 * (Pow(u - 2, 3) + 2);
}
float EasingFunction::EaseInQuart(float start, float end, float t) { return In(start, end, t, 4); }
float EasingFunction::EaseOutQuart(float start, float end, float t)
{
    // An even power of t - 1 is positive and falls from 1 to 0, so the bracket is negative and is
    // subtracted, unlike in the cubic and quintic. At t = 0.5 it is 0.0625 - 1, giving 0.9375 of
    // the distance.
    return start - (end - start) * (Pow(t - 1, 4) - 1);
}
float EasingFunction::EaseInOutQuart(float start, float end, float t)
{
    const float u = 2 * t;
    if (u < 1) return InOutFirstHalf(start, end, t, 4);
    // Subtracted for the same reason: at t = 0.75, u is 1.5 and the bracket 0.0625 - 2, giving
    // 0.96875 of the distance.
    return start - (end - start) / 2 * (Pow(u - 2, 4) - 2);
}
float EasingFunction::EaseInQuint(float start, float end, float t) { return In(start, end, t, 5); }
float EasingFunction::EaseOutQuint(float start, float end, float t)
{
    return start + (end - start) * (Pow(t - 1, 5) + 1);
}
float EasingFunction::EaseInOutQuint(float start, float end, float t)
{
    const float u = 2 * t;
    if (u < 1) return InOutFirstHalf(start, end, t, 5);
    return start + (end - start) / 2 * (Pow(u - 2, 5) + 2);
}

float EasingFunction::EaseInQuadD(float start, float end, float t) { return InD(start, end, t, 2); }
// The slope falls evenly from twice the distance at t = 0 to zero at t = 1.
float EasingFunction::EaseOutQuadD(float start, float end, float t) { return -(end - start) * (2 * t - 2); }
float EasingFunction::EaseInOutQuadD(float start, float end, float t)
{
    const float u = 2 * t;
    if (u < 1) return InOutFirstHalfD(start, end, t, 2);
    return -(end - start) * (2 * u - 4);
}
float EasingFunction::EaseInCubicD(float start, float end, float t) { return InD(start, end, t, 3); }
float EasingFunction::EaseOutCubicD(float start, float end, float t) { return (end - start) * 3 * Pow(t - 1, 2); }
float EasingFunction::EaseInOutCubicD(float start, float end, float t)
{
    const float u = 2 * t;
    if (u < 1) return InOutFirstHalfD(start, end, t, 3);
    return (end - start) * 3 * Pow(u - 2, 2);
}
float EasingFunction::EaseInQuartD(float start, float end, float t) { return InD(start, end, t, 4); }
// The cube of t - 1 is negative before the end, so the leading minus makes the slope point towards
// the end value.
float EasingFunction::EaseOutQuartD(float start, float end, float t) { return -(end - start) * 4 * Pow(t - 1, 3); }
float EasingFunction::EaseInOutQuartD(float start, float end, float t)
{
    const float u = 2 * t;
    if (u < 1) return InOutFirstHalfD(start, end, t, 4);
    return -(end - start) * 4 * Pow(u - 2, 3);
}
float EasingFunction::EaseInQuintD(float start, float end, float t) { return InD(start, end, t, 5); }
float EasingFunction::EaseOutQuintD(float start, float end, float t) { return (end - start) * 5 * Pow(t - 1, 4); }
float EasingFunction::EaseInOutQuintD(float start, float end, float t)
{
    const float u = 2 * t;
    if (u < 1) return InOutFirstHalfD(start, end, t, 5);
    return (end - start) * 5 * Pow(u - 2, 4);
}

// ---------------------------------------------------------------- sine, expo, circ

float EasingFunction::EaseInSine(float start, float end, float t)
{
    const float c = end - start;
    // The cosine falls from 1 to 0 over a quarter wave, so the subtracted part shrinks from the
    // whole distance to nothing.
    return start + c - c * std::cos(t * PI / 2);
}
float EasingFunction::EaseOutSine(float start, float end, float t)
{
    return start + (end - start) * std::sin(t * PI / 2);
}
float EasingFunction::EaseInOutSine(float start, float end, float t)
{
    // Uses half a cosine wave, so a single formula covers both halves without a branch.
    return start - (end - start) / 2 * (std::cos(PI * t) - 1);
}
float EasingFunction::EaseInSineD(float start, float end, float t)
{
    return (end - start) * PI / 2 * std::sin(t * PI / 2);
}
float EasingFunction::EaseOutSineD(float start, float end, float t)
{
    return (end - start) * PI / 2 * std::cos(t * PI / 2);
}
float EasingFunction::EaseInOutSineD(float start, float end, float t)
{
    return (end - start) * PI / 2 * std::sin(PI * t);
}

float EasingFunction::EaseInExpo(float start, float end, float t)
{
    // At t = 0 the power is 2^-10, so from 0 to 100 the curve starts near 0.098; at t = 1 it is
    // exactly 1.
    return start + (end - start) * std::exp2(10 * (t - 1));
}
float EasingFunction::EaseOutExpo(float start, float end, float t)
{
    // The gap is at the other end: t = 0 gives the start exactly, while t = 1 stops 1/1024 of the
    // distance short.
    return start + (end - start) * (1 - std::exp2(-10 * t));
}
float EasingFunction::EaseInOutExpo(float start, float end, float t)
{
    const float c = end - start;
    const float u = 2 * t;
    if (u < 1) return start + c / 2 * std::exp2(10 * (u - 1));
    // Both halves give the midpoint at u = 1. The error at each outer end is 1/2048 of the
    // distance, half that of the one-sided curves.
    return start + c / 2 * (2 - std::exp2(-10 * (u - 1)));
}
float EasingFunction::EaseInExpoD(float start, float end, float t)
{
    return (end - start) * 10 * LN2 * std::exp2(10 * (t - 1));
}
float EasingFunction::EaseOutExpoD(float start, float end, float t)
{
    return (end - start) * 10 * LN2 * std::exp2(-10 * t);
}
float EasingFunction::EaseInOutExpoD(float start, float end, float t)
{
    const float u = 2 * t;
    if (u < 1) return (end - start) * 10 * LN2 * std::exp2(10 * (u - 1));
    return (end - start) * 10 * LN2 * std::exp2(-10 * (u - 1));
}

float EasingFunction::EaseInCirc(float start, float end, float t)
{
    // Follows a quarter circle, so t must stay within -1 to 1; past that the square root gets a
    // negative number and yields NaN. Unlike the polynomials, this curve cannot be run beyond its
    // end.
    return start - (end - start) * (std::sqrt(1 - t * t) - 1);
}
float EasingFunction::EaseOutCirc(float start, float end, float t)
{
    return start + (end - start) * std::sqrt(1 - (t - 1) * (t - 1));
}
float EasingFunction::EaseInOutCirc(float start, float end, float t)
{
    const float c = end - start;
    const float u = 2 * t;
    if (u < 1) return start - c / 2 * (std::sqrt(1 - u * u) - 1);
    const float w = u - 2;
    return start + c / 2 * (std::sqrt(1 - w * w) + 1);
}
// The circle turns vertical at t = 1, where the divisor reaches zero, so the slope grows without
// bound towards the end.
float EasingFunction::EaseInCircD(float start, float end, float t) { return (end - start) * t / std::sqrt(1 - t * t); }
float EasingFunction::EaseOutCircD(float start, float end, float t)
{
    // Here the vertical part lies at t = 0, and the slope falls to zero at t = 1.
    return -(end - start) * (t - 1) / std::sqrt(1 - (t - 1) * (t - 1));
}
float EasingFunction::EaseInOutCircD(float start, float end, float t)
{
    const float u = 2 * t;
    if (u < 1) return (end - start) * u / std::sqrt(1 - u * u);
    const float w = u - 2;
    // The two quarter circles meet upright, so the slope is unbounded around t = 0.5 and zero at
    // both ends.
    return -(end - start) * w / std::sqrt(1 - w * w);
}

// ---------------------------------------------------------------- linear and spring

float EasingFunction::Linear(float start, float end, float t)
{
    return start + (end - start) * std::clamp(t, 0.0f, 1.0f);
}
// Ignores the progress, so it reports the full slope even where Linear is held at an end by its
// clamp.
float EasingFunction::LinearD(float start, float end, float /*t*/) { return end - start; }

float EasingFunction::Spring(float start, float end, float t)
{
    // Without the clamp, a progress above 1 would raise a negative number to the power 2.2 below
    // and give NaN.
    t = std::clamp(t, 0.0f, 1.0f);
    // A sine of rising frequency fades out as t nears 1 and rides on a straight line, and the last
    // factor lifts the middle. At t = 0.5 this is about (0.157 + 0.5) * 1.6 = 1.05, already past
    // the end value; at t = 1 it is exactly 1.
    const float shaped =
        (std::sin(t * PI * (0.2f + 2.5f * t * t * t)) * std::pow(1 - t, 2.2f) + t) * (1 + 1.2f * (1 - t));
    return start + (end - start) * shaped;
}
float EasingFunction::SpringD(float start, float end, float t)
{
    t = std::clamp(t, 0.0f, 1.0f);
    // The argument of Spring's sine multiplied out, which makes its derivative on the next line a
    // simple sum of powers.
    const float phase = PI * (0.2f * t + 2.5f * t * t * t * t);
    const float phaseD = PI * (0.2f + 10 * t * t * t);
    const float damping = std::pow(1 - t, 2.2f);
    const float dampingD = -2.2f * std::pow(1 - t, 1.2f);
    const float wave = std::sin(phase) * damping + t;
    const float waveD = std::cos(phase) * phaseD * damping + std::sin(phase) * dampingD + 1;
    const float gain = 1 + 1.2f * (1 - t);
    // Product rule: gain falls at a constant 1.2, hence the subtracted wave term.
    return (end - start) * (waveD * gain - 1.2f * wave);
}

// ---------------------------------------------------------------- bounce

float EasingFunction::EaseOutBounce(float start, float end, float t)
{
    const float c = end - start;
    // Four parabolas of equal steepness, where 7.5625 is 2.75 squared. The first reaches exactly 1
    // at t = 1/2.75, the first touch of the end value.
    if (t < 1 / 2.75f) return c * (7.5625f * t * t) + start;
    if (t < 2 / 2.75f) {
        // Centres the parabola on the middle of its span. There it dips to 0.75 of the distance,
        // and at both edges 7.5625 * (0.5/2.75)^2 adds 0.25 to bring it back to 1. The later
        // pieces dip to 0.9375 and 0.984375 in the same way.
        t -= 1.5f / 2.75f;
        return c * (7.5625f * t * t + 0.75f) + start;
    }
    if (t < 2.5f / 2.75f) {
        t -= 2.25f / 2.75f;
        return c * (7.5625f * t * t + 0.9375f) + start;
    }
    t -= 2.625f / 2.75f;
    return c * (7.5625f * t * t + 0.984375f) + start;
}
float EasingFunction::EaseInBounce(float start, float end, float t)
{
    const float c = end - start;
    // Plays the out curve backwards and upside down. Passing 0 and the distance keeps the start
    // value from being counted twice.
    return start + c - EaseOutBounce(0, c, 1 - t);
}
float EasingFunction::EaseInOutBounce(float start, float end, float t)
{
    const float c = end - start;
    if (t < 0.5f) return EaseInBounce(0, c, 2 * t) * 0.5f + start;
    // The second half adds half the distance, so at t = 0.5, where the out curve is at 0, it
    // continues from the midpoint.
    return EaseOutBounce(0, c, 2 * t - 1) * 0.5f + c * 0.5f + start;
}
float EasingFunction::EaseOutBounceD(float start, float end, float t)
{
    const float c = end - start;
    if (t < 1 / 2.75f) return 2 * c * 7.5625f * t;
    if (t < 2 / 2.75f) return 2 * c * 7.5625f * (t - 1.5f / 2.75f);
    if (t < 2.5f / 2.75f) return 2 * c * 7.5625f * (t - 2.25f / 2.75f);
    // The constant heights drop out, so only the centred t remains. The slope jumps from positive
    // to negative at each touch.
    return 2 * c * 7.5625f * (t - 2.625f / 2.75f);
}
// The mirroring flips the sign twice, once for the subtraction and once for 1 - t, so the slope is
// simply read at the mirrored progress.
float EasingFunction::EaseInBounceD(float start, float end, float t) { return EaseOutBounceD(0, end - start, 1 - t); }
float EasingFunction::EaseInOutBounceD(float start, float end, float t)
{
    const float c = end - start;
    // The factor 2 from 2t cancels the half-size scaling of the curve.
    if (t < 0.5f) return EaseInBounceD(0, c, 2 * t);
    return EaseOutBounceD(0, c, 2 * t - 1);
}

// ---------------------------------------------------------------- back

float EasingFunction::EaseInBack(float start, float end, float t)
{
    // The bracket is negative until t is about 0.63, so the curve first backs away from the start:
    // from 0 to 100 it reaches about -10 near t = 0.42, and it meets 100 at t = 1.
    return start + (end - start) * t * t * ((BACK + 1) * t - BACK);
}
float EasingFunction::EaseOutBack(float start, float end, float t)
{
    // Measures from the end, so the overshoot comes last: the curve passes the end value and
    // settles back on it.
    const float u = t - 1;
    return start + (end - start) * (u * u * ((BACK + 1) * u + BACK) + 1);
}
float EasingFunction::EaseInOutBack(float start, float end, float t)
{
    const float c = end - start;
    float u = 2 * t;
    if (u < 1) return start + c / 2 * (u * u * ((BACK_IN_OUT + 1) * u - BACK_IN_OUT));
    u -= 2;
    // At u = 1 the shifted u is -1 and the bracket is 1, the same midpoint that the first half
    // reaches.
    return start + c / 2 * (u * u * ((BACK_IN_OUT + 1) * u + BACK_IN_OUT) + 2);
}
float EasingFunction::EaseInBackD(float start, float end, float t)
{
    // The cubic multiplied out and differentiated. It is negative while the curve backs away, up
    // to t of about 0.42.
    return (end - start) * (3 * (BACK + 1) * t * t - 2 * BACK * t);
}
float EasingFunction::EaseOutBackD(float start, float end, float t)
{
    const float u = t - 1;
    return (end - start) * (3 * (BACK + 1) * u * u + 2 * BACK * u);
}
float EasingFunction::EaseInOutBackD(float start, float end, float t)
{
    const float c = end - start;
    float u = 2 * t;
    if (u < 1) return c * (3 * (BACK_IN_OUT + 1) * u * u - 2 * BACK_IN_OUT * u);
    u -= 2;
    return c * (3 * (BACK_IN_OUT + 1) * u * u + 2 * BACK_IN_OUT * u);
}

// ---------------------------------------------------------------- elastic

float EasingFunction::EaseInElastic(float start, float end, float t)
{
    const float c = end - start;
    // The wave is not quite zero here: the formula would give about 0.0005 of the distance below
    // the start. The exact test pins the value.
    if (AtZero(t)) return start;
    if (AtZero(t - 1)) return end;
    return start - c * std::exp2(10 * (t - 1)) * std::sin(((t - 1) - ELASTIC_PHASE) * ELASTIC_K);
}
float EasingFunction::EaseOutElastic(float start, float end, float t)
{
    const float c = end - start;
    if (AtZero(t)) return start;
    // At t = 1 the formula would end about 0.0005 of the distance past the end value, so this
    // return makes the finish exact.
    if (AtZero(t - 1)) return end;
    return start + c + c * std::exp2(-10 * t) * std::sin((t - ELASTIC_PHASE) * ELASTIC_K);
}
float EasingFunction::EaseInOutElastic(float start, float end, float t)
{
    const float c = end - start;
    const float u = 2 * t;
    if (AtZero(t)) return start;
    if (AtZero(u - 2)) return end;
    if (u < 1) return start - 0.5f * c * std::exp2(10 * (u - 1)) * std::sin(((u - 1) - ELASTIC_PHASE) * ELASTIC_K);
    // The swing is strongest at u = 1, where the sine is -1: this half gives the end minus half
    // the distance, and the first half gives the start plus half, so they meet.
    return start + c + 0.5f * c * std::exp2(-10 * (u - 1)) * std::sin(((u - 1) - ELASTIC_PHASE) * ELASTIC_K);
}
float EasingFunction::EaseInElasticD(float start, float end, float t)
{
    const float grow = std::exp2(10 * (t - 1));
    const float phase = ((t - 1) - ELASTIC_PHASE) * ELASTIC_K;
    // Product rule on the growing envelope and the sine. There is no pinning at the ends as in the
    // curve, so this gives the formula's slope there too.
    return -(end - start) * grow * (10 * LN2 * std::sin(phase) + ELASTIC_K * std::cos(phase));
}
float EasingFunction::EaseOutElasticD(float start, float end, float t)
{
    const float decay = std::exp2(-10 * t);
    const float phase = (t - ELASTIC_PHASE) * ELASTIC_K;
    return (end - start) * decay * (-10 * LN2 * std::sin(phase) + ELASTIC_K * std::cos(phase));
}
float EasingFunction::EaseInOutElasticD(float start, float end, float t)
{
    const float c = end - start;
    const float u = 2 * t;
    // Both halves share this phase; only the envelope changes, growing up to u = 1 and decaying
    // after it.
    const float phase = ((u - 1) - ELASTIC_PHASE) * ELASTIC_K;
    if (u < 1) {
        const float grow = std::exp2(10 * (u - 1));
        return -c * grow * (10 * LN2 * std::sin(phase) + ELASTIC_K * std::cos(phase));
    }
    const float decay = std::exp2(-10 * (u - 1));
    return c * decay * (-10 * LN2 * std::sin(phase) + ELASTIC_K * std::cos(phase));
}

}  // namespace orvex
