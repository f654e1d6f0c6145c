/*
 * Checks the rules that decide when a player fails, heals or is shown an end text. They are static
 * functions fed with plain values, so no stage or scene is needed, and each test walks along the
 * edges of one rule.
 */
#include <gtest/gtest.h>

#include "play/FailRules.h"

namespace orvex {
namespace {

TEST(FailRules, HealStepByDifficulty)
{
    struct Case {
        TrackDifficulty d;
        // Empty when the difficulty has no step of its own, as for NONE.
        std::optional<float> step;
    };
    const Case cases[] = {{TrackDifficulty::Easy, -1.0f},       {TrackDifficulty::Normal, -0.85f},
                          {TrackDifficulty::Hard, -0.75f},      {TrackDifficulty::Expert, -0.05f},
                          {TrackDifficulty::Master, -0.025f},   {TrackDifficulty::Custom, -0.05f},
                          {TrackDifficulty::NONE, std::nullopt}};
    for (const Case& c : cases) EXPECT_EQ(FailRules::HealStep(c.d), c.step) << static_cast<int>(c.d);
    // With the second argument false the difficulty no longer matters: Master gives -1 instead of
    // -0.025, and NONE gives -1 instead of nothing.
    EXPECT_EQ(FailRules::HealStep(TrackDifficulty::Master, false), -1.0f);
    EXPECT_EQ(FailRules::HealStep(TrackDifficulty::NONE, false), -1.0f);
}

TEST(FailRules, HealGate)
{
    // The baseline sits right on the combo threshold: 6 may heal, while 5 in the table below may
    // not.
    FailRules::HealInput ok{0, 1.0f, 6, false, false, false};
    EXPECT_TRUE(FailRules::CanHeal(ok));
    struct Case {
        const char* what;
        FailRules::HealInput in;
    };
    // Each entry breaks one condition. The last three use a combo of 50, so the refusal cannot
    // come from the combo.
    const Case refused[] = {
        {"sudden death", {1, 1.0f, 6, false, false, false}},
        {"sudden death 2", {2, 1.0f, 6, false, false, false}},
        {"nothing to heal", {0, 0.0f, 6, false, false, false}},
        {"below zero", {0, -0.7f, 6, false, false, false}},
        {"combo 5 before the hit", {0, 1.0f, 5, false, false, false}},
        {"bailed out", {0, 1.0f, 50, true, false, false}},
        {"experience stage", {0, 1.0f, 50, false, true, false}},
        {"one-miss", {0, 1.0f, 50, false, false, true}},
    };
    for (const Case& c : refused) EXPECT_FALSE(FailRules::CanHeal(c.in)) << c.what;
}

TEST(FailRules, FailLimitAndOutcomes)
{
    // Any one of the three strict settings cuts the limit to 1, whatever the scene's 6 says.
    EXPECT_EQ(FailRules::MaxFailsAllowed(false, 0, false, 6), 6);
    EXPECT_EQ(FailRules::MaxFailsAllowed(true, 0, false, 6), 1);
    EXPECT_EQ(FailRules::MaxFailsAllowed(false, 2, false, 6), 1);
    EXPECT_EQ(FailRules::MaxFailsAllowed(false, 0, true, 6), 1);
    EXPECT_EQ(FailRules::MaxFailsAllowed(false, 0, false, 0), 1);  // a scene value of 0 still allows one

    using O = FailRules::Outcome;
    // Reaching the limit is enough: 5 of 6 does nothing, 6 of 6 acts. The count may carry a
    // fraction, and 6.2 acts as well.
    EXPECT_EQ(FailRules::OnLimit(5, 6, false, false), O::None);
    EXPECT_EQ(FailRules::OnLimit(6, 6, false, false), O::FailOut);
    EXPECT_EQ(FailRules::OnLimit(6, 6, true, true), O::BailOut);  // no-fail wins over practice
    EXPECT_EQ(FailRules::OnLimit(6.2f, 6, false, true), O::PracticeReset);
}

TEST(FailRules, EndTextByCompletedShare)
{
    // A share of 0.9 still gets text 0, 0.95 gets text 1, and only the complete song gets text 2.
    // With a total of 0 there is no share to compute, so no index comes back.
    EXPECT_EQ(FailRules::EndTextIndex(90, 100), 0);
    EXPECT_EQ(FailRules::EndTextIndex(0, 100), 0);
    EXPECT_EQ(FailRules::EndTextIndex(95, 100), 1);
    EXPECT_EQ(FailRules::EndTextIndex(100, 100), 2);
    EXPECT_EQ(FailRules::EndTextIndex(0, 0), std::nullopt);
}

}  // namespace
}  // namespace orvex
