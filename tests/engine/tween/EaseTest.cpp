/*
 * Checks the easing functions as plain mappings from progress to eased progress. One sweep
 * confirms that the listed eases run from 0 to 1, a table pins values in between, and a sampled
 * scan measures how far the back curves leave that range.
 */
#include "engine/tween/Ease.h"

#include <gtest/gtest.h>

#include <cmath>

namespace engine {
namespace {

// Kept by hand: an ease added to the enum gets its end values checked only once it is listed here.
const Ease ALL_EASES[] = {
    Ease::Linear,       Ease::InSine,   Ease::OutSine,   Ease::InOutSine,   Ease::InQuad,    Ease::OutQuad,
    Ease::InOutQuad,    Ease::InCubic,  Ease::OutCubic,  Ease::InOutCubic,  Ease::InExpo,    Ease::OutExpo,
    Ease::InOutExpo,    Ease::InBack,   Ease::OutBack,   Ease::InOutBack,   Ease::InElastic, Ease::OutElastic,
    Ease::InOutElastic, Ease::InBounce, Ease::OutBounce, Ease::InOutBounce,
};

TEST(EaseTest, EveryCurveStartsAtZeroAndEndsAtOne)
{
    for (Ease ease : ALL_EASES) {
        SCOPED_TRACE(static_cast<int>(ease));
        // The plain formula 2^(10(t - 1)) gives about 0.001 at t = 0, far outside this tolerance,
        // so exponential eases need their ends handled specially.
        EXPECT_NEAR(Easing::Evaluate(ease, 0.0f), 0.0f, 1e-5f);
        EXPECT_NEAR(Easing::Evaluate(ease, 1.0f), 1.0f, 1e-5f);
    }
}

TEST(EaseTest, MidValuesFollowTheStandardFormulas)
{
    const float pi = 3.14159265f;
    // The In and Out forms mirror each other, In(t) = 1 - Out(1 - t), which is why the two bounce
    // values at 0.5 add up to 1.
    struct Case {
        Ease ease;
        float t;
        float expected;
    } cases[] = {
        {Ease::Linear, 0.3f, 0.3f},
        {Ease::InQuad, 0.5f, 0.25f},
        {Ease::OutQuad, 0.5f, 0.75f},
        // The spin turns: 2t² below the middle, 1 − (2 − 2t)²/2 above it.
        {Ease::InOutQuad, 0.25f, 0.125f},
        {Ease::InOutQuad, 0.75f, 1.0f - (2.0f - 1.5f) * (2.0f - 1.5f) / 2.0f},
        {Ease::InSine, 0.5f, 1.0f - std::cos(pi / 4.0f)},
        {Ease::OutSine, 0.5f, std::sin(pi / 4.0f)},
        {Ease::InOutSine, 0.25f, 0.5f * (1.0f - std::cos(pi * 0.25f))},
        {Ease::InOutSine, 0.5f, 0.5f},
        {Ease::InCubic, 0.5f, 0.125f},
        {Ease::OutCubic, 0.5f, 0.875f},
        {Ease::InOutCubic, 0.25f, 0.0625f},
        {Ease::InExpo, 0.5f, std::pow(2.0f, -5.0f)},
        {Ease::OutExpo, 0.5f, 1.0f - std::pow(2.0f, -5.0f)},
        {Ease::InOutExpo, 0.5f, 0.5f},
        {Ease::OutBounce, 0.5f, 0.765625f},
        {Ease::InBounce, 0.5f, 0.234375f},
        {Ease::InOutBounce, 0.5f, 0.5f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.ease));
        EXPECT_NEAR(Easing::Evaluate(c.ease, c.t), c.expected, 1e-5f);
    }
}

TEST(EaseTest, BackAndElasticOvershootTheRange)
{
    // InBack dips below 0 by about 10 % with the default overshoot; OutBack mirrors it.
    float lowest = 0.0f;
    float highest = 0.0f;
    // The true extreme can fall between two samples of 0.01, so the checks below allow 0.005.
    for (int i = 0; i <= 100; ++i) {
        lowest = std::min(lowest, Easing::Evaluate(Ease::InBack, i / 100.0f));
        highest = std::max(highest, Easing::Evaluate(Ease::OutBack, i / 100.0f));
    }
    EXPECT_NEAR(lowest, -0.1f, 0.005f);
    EXPECT_NEAR(highest, 1.1f, 0.005f);
    // The two sample times mirror each other: OutElastic shoots past 1 soon after its start,
    // InElastic dips below 0 shortly before its end.
    EXPECT_GT(Easing::Evaluate(Ease::OutElastic, 0.1f), 1.0f);
    EXPECT_LT(Easing::Evaluate(Ease::InElastic, 0.9f), 0.0f);
    // A larger overshoot goes further.
    EXPECT_LT(Easing::Evaluate(Ease::InBack, 0.3f, 3.0f), Easing::Evaluate(Ease::InBack, 0.3f));
}

}  // namespace
}  // namespace engine
