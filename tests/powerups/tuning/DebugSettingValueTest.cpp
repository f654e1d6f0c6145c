/*
 * Checks the plain value logic behind the settings rows, with no scene or engine objects.
 * StepValue moves a variable one interval up or down in place, clamps it to its bounds and returns
 * whether the value changed. FormattedValueText turns the result into the text to show, with label
 * and suffix. Most checks run over tables of cases, so a new rounding or clamping rule is best
 * covered by adding a row.
 */
#include "powerups/tuning/DebugSettingValue.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace {

using orvex::DebugPanel::DebugVariable;
using orvex::DebugPanel::FormattedValueText;
using orvex::DebugPanel::StepValue;
using orvex::DebugPanel::ValueText;
using Labels = std::vector<std::string>;

// The bounds and the step are set on the fields after construction, as floats, so an int row can
// carry fractions such as a maximum of 10.5 or a step of 2.5.
DebugVariable IntRow(int value, float min, float max, float step, std::optional<Labels> labels = std::nullopt)
{
    DebugVariable v("i", "I", value, 0, 0, 0, "", "", std::move(labels));
    v.minValue = min;
    v.maxValue = max;
    v.interval = step;
    return v;
}

DebugVariable FloatRow(float value, float min, float max, float step, std::optional<Labels> labels = std::nullopt)
{
    return DebugVariable("f", "F", value, min, max, step, "", "", std::move(labels));
}

// The step and the bounds are each rounded before use, with halves going to the even number. The
// last case starts at the largest int with a maximum beyond the int range: adding 5 must neither
// wrap round nor count as a change.
TEST(DebugSettingValue, IntStepsRoundHalfToEvenAndStopAtTheRoundedBounds)
{
    struct Case {
        DebugVariable variable;
        bool increment;
        int expected;
        bool changed;
    };
    const std::vector<Case> cases = {
        {IntRow(5, 1, 10, 1), true, 6, true},
        {IntRow(5, 1, 10, 1), false, 4, true},
        {IntRow(5, 1, 10, 2.5f), true, 7, true},     // 2.5 rounds to 2
        {IntRow(5, 1, 10, 3.5f), true, 9, true},     // 3.5 rounds to 4
        {IntRow(9, 1, 10.5f, 3), true, 10, true},    // 10.5 rounds to 10
        {IntRow(10, 1, 10.5f, 1), true, 10, false},  // at the bound: no change
        {IntRow(2, 1.5f, 10, 3), false, 2, false},   // 1.5 rounds to 2
        {IntRow(25000, 10000, 50000, 5000), true, 30000, true},
        {IntRow(2147483647, 0, 3e9f, 5), true, 2147483647, false},
    };
    // Each case is copied because StepValue changes its variable in place and the table is const.
    for (auto c : cases) {
        SCOPED_TRACE(c.variable.intValue);
        EXPECT_EQ(StepValue(c.variable, c.increment), c.changed);
        EXPECT_EQ(c.variable.intValue, c.expected);
    }
}

TEST(DebugSettingValue, FloatsStopAtTheirBoundsBoolsFlipHeadersStay)
{
    auto f = FloatRow(0.75f, 0.05f, 0.95f, 0.2f);
    EXPECT_TRUE(StepValue(f, true));
    EXPECT_FLOAT_EQ(f.floatValue, 0.95f);
    EXPECT_FALSE(StepValue(f, true));
    EXPECT_FLOAT_EQ(f.floatValue, 0.95f);
    // 0.1 - 0.2 would be -0.1, so the press ends at the minimum of 0.05 and still counts as a
    // change.
    f.floatValue = 0.1f;
    EXPECT_TRUE(StepValue(f, false));
    EXPECT_FLOAT_EQ(f.floatValue, 0.05f);

    // A start value beyond the maximum stays until a press; either press clamps it.
    for (bool increment : {true, false}) {
        // One step gives 25500 or 24500, both above 10000, so even the press down lands on the
        // maximum.
        auto over = FloatRow(25000, 500, 10000, 500);
        EXPECT_TRUE(StepValue(over, increment));
        EXPECT_FLOAT_EQ(over.floatValue, 10000);
    }
    // A step wider than the range: 0.75 + 0.5 clamps to 0.95, 0.75 - 0.5 is 0.25.
    struct Wide {
        float from;
        bool increment;
        float to;
    };
    for (auto [from, increment, to] : {Wide{0.75f, true, 0.95f}, Wide{0.75f, false, 0.25f}, Wide{0.05f, true, 0.55f}}) {
        auto wide = FloatRow(from, 0.05f, 0.95f, 0.5f);
        EXPECT_TRUE(StepValue(wide, increment));
        EXPECT_FLOAT_EQ(wide.floatValue, to);
    }

    // The direction doesn't matter for a bool: an up press turns true back to false, and a down
    // press turns false to true.
    DebugVariable b("b", "B", false, "", "", std::nullopt);
    EXPECT_TRUE(StepValue(b, true));
    EXPECT_TRUE(b.boolValue);
    EXPECT_TRUE(StepValue(b, true));
    EXPECT_FALSE(b.boolValue);
    EXPECT_TRUE(StepValue(b, false));
    EXPECT_TRUE(b.boolValue);

    // Built from a key and a label alone, a variable is a header: it has nothing to step and no
    // text.
    DebugVariable h("h", "H");
    EXPECT_FALSE(StepValue(h, true));
    EXPECT_EQ(ValueText(h), "");
}

// Floats show at most two decimals without trailing zeros, and the tie 0.125 goes to the even
// "0.12". Labels are picked by the rounded value as an index, so 1.5 and 2.5 both pick entry 2. An
// index outside the list, such as -1, or 3 with three labels, falls back to the number.
TEST(DebugSettingValue, ShowsLabelsWhereTheyExistElseTheNumber)
{
    struct Case {
        DebugVariable variable;
        std::string text;
    };
    DebugVariable suffixed("s", "S", 50, 0, 100, 1, "  ms", "", std::nullopt);
    DebugVariable boolLabels("b", "B", true, "", "", Labels{"Off", "On"});
    // True needs the label at index 1, and this list ends at index 0, so the text is the plain
    // "True".
    DebugVariable boolShort("b", "B", true, "", "", Labels{"Off"});
    const std::vector<Case> cases = {
        {FloatRow(0.125f, 0, 1, 0.1f), "0.12"},
        {FloatRow(0.135f, 0, 1, 0.1f), "0.14"},
        {FloatRow(10.0f, 0, 20, 1), "10"},
        {FloatRow(1.3f, 0, 2, 0.1f), "1.3"},
        {FloatRow(0.75f, 0, 1, 0.1f), "0.75"},
        {FloatRow(1.5f, 0, 3, 1, Labels{"a", "b", "c"}), "c"},  // 1.5 rounds to 2
        {FloatRow(2.5f, 0, 3, 1, Labels{"a", "b", "c"}), "c"},  // 2.5 rounds to 2
        {FloatRow(3.0f, 0, 3, 1, Labels{"a", "b", "c"}), "3"},
        {IntRow(1, 0, 5, 1, Labels{"zero", "one"}), "one"},
        {IntRow(2, 0, 5, 1, Labels{"zero", "one"}), "2"},
        {IntRow(-1, -5, 5, 1, Labels{"zero", "one"}), "-1"},
        {IntRow(0, 0, 5, 1, Labels{}), "0"},
        {boolLabels, "On"},
        {boolShort, "True"},
        {DebugVariable("b", "B", false, "", "", std::nullopt), "False"},
        {suffixed, "50  ms"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(FormattedValueText(c.variable), c.text);
    }
}

}  // namespace
