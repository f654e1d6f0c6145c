/*
 * Checks the number formatting, rounding and parsing functions of engine::text against tables of
 * literal inputs and expected results. Formatting is covered for float, double and signed and
 * unsigned 64-bit integers, parsing for int32, int64, float and double. Each table is walked by
 * one loop, and the failing row is streamed into the message. The parsing tests close with a round
 * trip that feeds the formatter's output back through the parser. The tests keep no shared state,
 * so they can run in any order.
 */
#include "engine/util/NumberText.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

namespace text = engine::text;

TEST(NumberText, DefaultFloatAndDoubleText)
{
    // Default float text keeps at most 7 significant digits: 123456789 comes out as 1.234568E+08,
    // while 1234567 fits and stays plain. The exponent form starts at 1E-05 on the small side,
    // with 0.0001 still written out. Negative zero loses its sign.
    struct Case {
        float value;
        const char* text;
    } floats[] = {
        {1.0f / 3.0f, "0.3333333"},
        {0.9f, "0.9"},
        {1e-5f, "1E-05"},
        {1e7f, "1E+07"},
        {100.0f, "100"},
        {1234567.0f, "1234567"},
        {0.0001f, "0.0001"},
        {-2.5f, "-2.5"},
        {0.0f, "0"},
        {-0.0f, "0"},
        {1.68f, "1.68"},
        {123456789.0f, "1.234568E+08"},
        {NAN, "NaN"},
        {INFINITY, "Infinity"},
        {-INFINITY, "-Infinity"},
    };
    for (const auto& c : floats) EXPECT_EQ(text::toString(c.value), c.text) << c.text;

    // Doubles keep 15 significant digits, which hides the binary tail of 0.1 + 0.2. The 1.68f
    // entry is widened to double first, so its float error falls inside those 15 digits and shows
    // as 1.67999994754791.
    struct DoubleCase {
        double value;
        const char* text;
    } doubles[] = {
        {1.0 / 3.0, "0.333333333333333"},       {0.1 + 0.2, "0.3"},  {1e15, "1E+15"},
        {123456789012345.0, "123456789012345"}, {2.5e-5, "2.5E-05"}, {1.68f, "1.67999994754791"},
    };
    for (const auto& c : doubles) EXPECT_EQ(text::toString(c.value), c.text) << c.text;
}

TEST(NumberText, RoundTripText)
{
    EXPECT_EQ(text::toStringRoundTrip(1.68f), "1.68");
    // Seven digits do not identify this float, so the round-trip form spends an eighth, where the
    // default text stops at 0.3333333.
    EXPECT_EQ(text::toStringRoundTrip(1.0f / 3.0f), "0.33333334");
    EXPECT_EQ(text::toStringRoundTrip(16777216.0f), "16777216");
    EXPECT_EQ(text::toStringRoundTrip(1e7f), "1E+07");
    EXPECT_EQ(text::toStringRoundTrip(0.1 + 0.2), "0.30000000000000004");
    EXPECT_EQ(text::toString(0.1 + 0.2, "R"), "0.30000000000000004");
}

TEST(NumberText, StandardFormatsTable)
{
    // Rounding here is half away from zero and acts on the decimal digits, not on the binary
    // value. The double nearest 2.675 lies slightly below it, yet F2 must give 2.68. A result that
    // rounds to zero drops its minus sign, so -0.001 gives 0.00. An integer-only format such as D2
    // falls back to the default text for a fractional value.
    struct Case {
        double value;
        const char* format;
        const char* text;
    } cases[] = {
        {1234567.0, "n0", "1,234,567"},
        {-1234567.891, "N2", "-1,234,567.89"},
        {999.5, "n0", "1,000"},
        {12.0, "N", "12.00"},
        {0.5, "F0", "1"},
        {1.5, "F0", "2"},
        {2.5, "F0", "3"},
        {-2.5, "F0", "-3"},
        {2.675, "F2", "2.68"},
        {1.005, "F2", "1.01"},
        {3.14159, "F1", "3.1"},
        {-0.001, "F2", "0.00"},
        {7.0, "F3", "7.000"},
        {0.125, "P1", "12.5 %"},
        {1234.5678, "E2", "1.23E+003"},
        {1234.5678, "e", "1.234568e+003"},
        {1234.5678, "G3", "1.23E+03"},
        {0.5, "G", "0.5"},
        {12.345, "0.00", "12.35"},
        {12.3, "0.##", "12.3"},
        {1234567.0, "#,##0", "1,234,567"},
        {5.0, "00", "05"},
        {0.256, "0%", "26%"},
        {3.0, "'x'0.0' s'", "x3.0 s"},
        {0.5, "#.##", ".5"},
        {0.0, "#", "0"},
        {-7.5, "0", "-8"},
        {1e16, "n0", "10,000,000,000,000,000"},
        {12.5, "D2", "12.5"},
    };
    for (const auto& c : cases) EXPECT_EQ(text::toString(c.value, c.format), c.text) << c.value << " " << c.format;

    // Floats keep 7 digits before rounding, as the runtime does.
    EXPECT_EQ(text::formatFixed(1.005f, 2), "1.01");
    // The places beyond the float's 7 digits are filled with zeros. Printing the exact binary
    // value would give 0.1000000015 instead.
    EXPECT_EQ(text::formatFixed(0.1f, 10), "0.1000000000");
    EXPECT_EQ(text::toString(0.9f, "F2"), "0.90");
}

TEST(NumberText, IntegerFormatsTable)
{
    // The precision of D counts digits without the sign, so -5 with D2 becomes -05, and longer
    // numbers are not cut. X prints the 64-bit two's complement pattern, hence sixteen F for -1,
    // and the case of the letter sets the case of the digits. INT64_MIN is listed because negating
    // it overflows a signed 64-bit integer.
    struct Case {
        std::int64_t value;
        const char* format;
        const char* text;
    } cases[] = {
        {5, "D2", "05"},
        {-5, "D2", "-05"},
        {123, "D2", "123"},
        {0, "D3", "000"},
        {1234567, "n0", "1,234,567"},
        {-1000, "N0", "-1,000"},
        {999, "n0", "999"},
        {42, "F2", "42.00"},
        {255, "X", "FF"},
        {255, "x4", "00ff"},
        {-1, "X", "FFFFFFFFFFFFFFFF"},
        {42, "", "42"},
        {7, "00", "07"},
        {1234, "#,##0", "1,234"},
        {3, "0%", "300%"},
        {12345, "G2", "1.2E+04"},
        {INT64_MIN, "D", "-9223372036854775808"},
    };
    for (const auto& c : cases) EXPECT_EQ(text::toString(c.value, c.format), c.text) << c.value << " " << c.format;
    EXPECT_EQ(text::formatDecimal(7, 3), "007");
    EXPECT_EQ(text::formatNumber(std::int64_t{1234567}), "1,234,567");
    // This is the largest uint64 value; going through a signed type would turn it into -1.
    EXPECT_EQ(text::toString(std::uint64_t{18446744073709551615u}, "n0"), "18,446,744,073,709,551,615");
}

TEST(NumberText, RoundingModes)
{
    // The two modes differ only on exact ties: 2.5 goes to 2 under half-even and to 3 under
    // half-away, while 7.3 gives 7 in both.
    struct Case {
        double value;
        int digits;
        double even;
        double away;
    } cases[] = {
        {0.5, 0, 0.0, 1.0},  {1.5, 0, 2.0, 2.0},     {2.5, 0, 2.0, 3.0},        {-2.5, 0, -2.0, -3.0},
        {2.45, 1, 2.4, 2.5}, {1.125, 2, 1.12, 1.13}, {-0.125, 2, -0.12, -0.13}, {7.3, 0, 7.0, 7.0},
    };
    for (const auto& c : cases) {
        // The one-argument overloads round to whole numbers, so only rows with zero digits can be
        // compared with them.
        if (c.digits == 0) {
            EXPECT_EQ(text::roundHalfEven(c.value), c.even) << c.value;
            EXPECT_EQ(text::roundHalfAway(c.value), c.away) << c.value;
        }
        EXPECT_DOUBLE_EQ(text::roundHalfEven(c.value, c.digits), c.even) << c.value;
        EXPECT_DOUBLE_EQ(text::roundHalfAway(c.value, c.digits), c.away) << c.value;
    }
}

}  // namespace

namespace {

TEST(NumberParse, IntegersAsTryParse)
{
    // Surrounding white space and one leading sign are accepted. Group separators, decimal points,
    // hex prefixes and trailing letters are refused, and so is a value one past INT32_MAX.
    struct Case {
        const char* text;
        std::optional<std::int32_t> value;
    } cases[] = {
        {"42", 42},
        {"  -17 ", -17},
        {"+5", 5},
        {"\t0\n", 0},
        {"2147483647", 2147483647},
        {"2147483648", {}},
        {"-2147483648", INT32_MIN},
        {"1.0", {}},
        {"1,000", {}},
        {"", {}},
        {" ", {}},
        {"-", {}},
        {"+-1", {}},
        {"12abc", {}},
        {"0x10", {}},
    };
    for (const auto& c : cases) EXPECT_EQ(engine::text::tryParseInt(c.text), c.value) << c.text;
    EXPECT_EQ(engine::text::tryParseInt64("9223372036854775807"), INT64_MAX);
    EXPECT_FALSE(engine::text::tryParseInt64("9223372036854775808"));
}

TEST(NumberParse, FloatsAsInvariantTryParse)
{
    // Too small and too large are treated differently: 1e-60 becomes 0, but 1e39 exceeds the float
    // range and is refused. Commas after the first digit are skipped wherever they stand, so 1,5e2
    // reads as 15e2, which is 1500.
    struct Case {
        const char* text;
        std::optional<float> value;
    } cases[] = {
        {"0.9", 0.9f},
        {" -1.5e3 ", -1500.0f},
        {"1,234.5", 1234.5f},
        {".5", 0.5f},
        {"5.", 5.0f},
        {"+2", 2.0f},
        {"1E-05", 1e-5f},
        {"1e-60", 0.0f},
        {"1e39", {}},
        {"abc", {}},
        {"1.2.3", {}},
        {"", {}},
        {",5", {}},
        {"1,5e2", 1500.0f},
        {"Infinity", INFINITY},
        {"-Infinity", -INFINITY},
        {"0.1f", {}},
        {"e5", {}},
        {"1e", {}},
    };
    for (const auto& c : cases) EXPECT_EQ(engine::text::tryParseFloat(c.text), c.value) << c.text;
    // NaN compares unequal to itself, so it cannot be a row of the table above.
    EXPECT_TRUE(std::isnan(*engine::text::tryParseFloat("NaN")));
    EXPECT_EQ(engine::text::tryParseDouble("0.30000000000000004"), 0.1 + 0.2);
    EXPECT_EQ(engine::text::tryParseDouble("1e39"), 1e39);
    // Every default text reads back to a value that prints the same.
    for (float f : {1.0f / 3.0f, 1e-5f, 1e7f, 123456789.0f, -0.001f})
        EXPECT_EQ(engine::text::toString(*engine::text::tryParseFloat(engine::text::toString(f))),
                  engine::text::toString(f));
}

}  // namespace
