/*
 * Checks the easing curves and their derivatives through the two lookups that turn an Ease value
 * into a function pointer. Fixed samples pin the values of chosen curves, including times outside
 * 0 to 1. Values outside the enumeration must give null. A last sweep runs over the whole
 * enumeration and compares each derivative with a slope measured on its curve.
 */
#include "stages/EasingFunction.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace {

using orvex::EasingFunction;
using Ease = EasingFunction::Ease;

TEST(EasingFunctionTest, CurvesGiveTheirKnownValuesAndOnlyLinearAndSpringClamp)
{
    struct Case {
        Ease ease;
        float start, end, t, expected;
    };
    // Times beyond 1 tell clamped curves from free ones: at 1.5 Linear stays at 10, while
    // EaseInQuad runs on to 10 * 1.5 * 1.5 = 22.5. A start other than zero checks the offset:
    // EaseInCubic from 2 to 4 at 0.5 gives 2 + 2 * 0.125 = 2.25.
    const Case cases[] = {
        {Ease::EaseOutQuad, 0, 10, 0.5f, 7.5f},
        {Ease::EaseInOutCubic, 0, 10, 0.5f, 5},
        {Ease::EaseOutBounce, 0, 1, 1, 1},
        {Ease::Linear, 0, 10, 1.5f, 10},
        {Ease::Linear, 0, 10, -0.5f, 0},
        {Ease::EaseInQuad, 0, 10, 1.5f, 22.5f},
        {Ease::EaseInCubic, 2, 4, 0.5f, 2.25f},
        {Ease::EaseInOutQuad, 0, 10, 0.75f, 8.75f},
        {Ease::EaseInSine, 0, 10, 1, 10},
        {Ease::Spring, 0, 10, 1, 10},
        {Ease::Spring, 0, 10, 2, 10},
        {Ease::EaseInElastic, 3, 7, 0, 3},
        {Ease::EaseOutElastic, 3, 7, 1, 7},
        {Ease::EaseInOutElastic, 3, 7, 1, 7},
        {Ease::EaseInOutBounce, 0, 1, 0.5f, 0.5f},
    };
    for (const Case& c : cases) {
        EasingFunction::Function curve = EasingFunction::GetEasingFunction(c.ease);
        ASSERT_NE(curve, nullptr);
        EXPECT_NEAR(curve(c.start, c.end, c.t), c.expected, 1e-4f) << "ease " << static_cast<int>(c.ease);
    }
    EXPECT_LT(EasingFunction::EaseInBack(0, 1, 0.5f), 0) << "the back curve overshoots below its start";
    // Expo has no end cases: it starts a hair above its start and ends a hair below its end.
    EXPECT_GT(EasingFunction::EaseInExpo(0, 1, 0), 0);
    EXPECT_LT(EasingFunction::EaseOutExpo(0, 1, 1), 1);
}

TEST(EasingFunctionTest, ValuesOutsideTheEnumerationHaveNoCurve)
{
    EXPECT_EQ(EasingFunction::GetEasingFunction(static_cast<Ease>(32)), nullptr);
    // A negative value needs its own check, since an upper bound alone would let it through.
    EXPECT_EQ(EasingFunction::GetEasingFunction(static_cast<Ease>(-1)), nullptr);
    EXPECT_EQ(EasingFunction::GetEasingFunctionDerivative(static_cast<Ease>(32)), nullptr);
    // Comparing addresses ties the enumerator to its very function, which equal sample values
    // could not do.
    EXPECT_EQ(EasingFunction::GetEasingFunction(Ease::EaseInOutElastic), &EasingFunction::EaseInOutElastic);
}

TEST(EasingFunctionTest, EveryDerivativeMatchesTheNumericSlopeOfItsCurve)
{
    // Away from the bounce breaks and the in-out halves, where a curve's slope jumps.
    const float points[] = {0.13f, 0.37f, 0.61f, 0.83f};
    constexpr double h = 1e-3;
    for (int e = 0; e < EasingFunction::EASE_COUNT; ++e) {
        const auto curve = EasingFunction::GetEasingFunction(static_cast<Ease>(e));
        const auto slope = EasingFunction::GetEasingFunctionDerivative(static_cast<Ease>(e));
        ASSERT_NE(slope, nullptr) << e;
        for (float t : points) {
            // A central difference over 2h: for a straight line from 2 to 12 the curve moves 0.02
            // across 0.002, a slope of 10. The points lie at least 0.11 from the middle, far more
            // than h, so no sample pair straddles the two halves.
            const double numeric = (static_cast<double>(curve(2, 12, t + static_cast<float>(h))) -
                                    curve(2, 12, t - static_cast<float>(h))) /
                                   (2 * h);
            const double given = slope(2, 12, t);
            // The allowance grows with the slope, 0.25 at a slope of 20, and the fixed 0.05 keeps
            // room for rounding where the curve is nearly flat.
            EXPECT_NEAR(given, numeric, 0.01 * std::fabs(numeric) + 0.05) << "ease " << e << " at " << t;
        }
    }
}

}  // namespace
