/*
 * Checks colour parsing and writing as HTML text, HSV conversion, and the Color and Color32
 * conversions and blends. Color holds float channels and Color32 bytes, so many expected values
 * turn on how a fraction is clamped and rounded between them.
 */
#include <gtest/gtest.h>

#include "MathTestSupport.h"
#include "engine/math/ColorUtility.h"

using engine::Color;
using engine::Color32;
using engine::ColorUtility;

TEST(ColorUtility, ParsesHtmlColourForms)
{
    // Short forms double each digit: #f80c becomes ff 88 00 cc, or 255, 136, 0, 204. Without alpha
    // digits alpha is 255, and names match in either case.
    struct Case {
        const char* text;
        Color32 expected;
    } cases[] = {
        {"#FF0000", {255, 0, 0, 255}},   {"#ff8000", {255, 128, 0, 255}},      {"#Ff8000", {255, 128, 0, 255}},
        {"#F80", {255, 136, 0, 255}},    {"#f80c", {255, 136, 0, 204}},        {"#12345678", {0x12, 0x34, 0x56, 0x78}},
        {"#000000FF", {0, 0, 0, 255}},   {"#abcdef", {0xAB, 0xCD, 0xEF, 255}}, {"red", {255, 0, 0, 255}},
        {"RED", {255, 0, 0, 255}},       {"darkblue", {0, 0, 160, 255}},       {"lightblue", {173, 216, 230, 255}},
        {"grey", {128, 128, 128, 255}},  {"orange", {255, 165, 0, 255}},       {"yellow", {255, 255, 0, 255}},
        {"lime", {0, 255, 0, 255}},      {"green", {0, 128, 0, 255}},          {"aqua", {0, 255, 255, 255}},
        {"magenta", {255, 0, 255, 255}}, {"brown", {165, 42, 42, 255}},
    };
    for (const auto& c : cases) {
        Color color;
        ASSERT_TRUE(ColorUtility::TryParseHtmlString(c.text, color)) << c.text;
        EXPECT_EQ(Color32(color), c.expected) << c.text;
    }
}

TEST(ColorUtility, RejectsMalformedTextAndLeavesTheColourAlone)
{
    for (const char* text :
         {"", "#", "FF0000", "#FF00F", "#FF00000", "#GG0000", "#FF0000FF00", "notacolour", " red", "#ff 000"}) {
        // A known colour goes in so that a failed parse that wrote part of its result would show.
        // "#ff 000" has six characters after the sign, so its length alone does not rule it out.
        Color color = Color::cyan;
        EXPECT_FALSE(ColorUtility::TryParseHtmlString(text, color)) << '"' << text << '"';
        EXPECT_EQ(color, Color::cyan);
    }
}

TEST(ColorUtility, WritesUpperCaseHexThatParsesBack)
{
    // 0.5 * 255 = 127.5 rounds up to 128, written as 80.
    EXPECT_EQ(ColorUtility::ToHtmlStringRGBA(Color(1, 0.5f, 0, 1)), "FF8000FF");
    EXPECT_EQ(ColorUtility::ToHtmlStringRGB(Color(1, 0.5f, 0, 1)), "FF8000");
    EXPECT_EQ(ColorUtility::ToHtmlStringRGBA(Color::clear), "00000000");
    EXPECT_EQ(ColorUtility::ToHtmlStringRGBA(Color(2, -1, 0.2f, 0.8f)), "FF0033CC");  // clamped
    Color parsed;
    ASSERT_TRUE(
        ColorUtility::TryParseHtmlString("#" + ColorUtility::ToHtmlStringRGBA(Color32{18, 52, 86, 120}), parsed));
    EXPECT_EQ(Color32(parsed), (Color32{18, 52, 86, 120}));
}

TEST(Color, HsvRoundTripsAndKnownHues)
{
    struct Case {
        Color rgb;
        // Hue is a fraction of the full circle. For (0.2, 0.4, 0.1) the spread is 0.3, so s = 0.3
        // / 0.4 = 0.75 and h = (2 + (0.1 - 0.2) / 0.3) / 6 = 0.27778. Greys and black have hue 0.
        float h, s, v;
    } cases[] = {
        {Color::red, 0.0f, 1.0f, 1.0f},         {Color::green, 1.0f / 3.0f, 1.0f, 1.0f},
        {Color::blue, 2.0f / 3.0f, 1.0f, 1.0f}, {{1, 1, 0}, 1.0f / 6.0f, 1.0f, 1.0f},
        {{1, 0, 1}, 5.0f / 6.0f, 1.0f, 1.0f},   {{0.5f, 0.5f, 0.5f}, 0.0f, 0.0f, 0.5f},
        {Color::black, 0.0f, 0.0f, 0.0f},       {{0.2f, 0.4f, 0.1f}, 0.2777778f, 0.75f, 0.4f},
    };
    for (const auto& c : cases) {
        float h, s, v;
        Color::RGBToHSV(c.rgb, h, s, v);
        EXPECT_NEAR(h, c.h, 1e-5f) << c.rgb;
        EXPECT_NEAR(s, c.s, 1e-5f) << c.rgb;
        EXPECT_NEAR(v, c.v, 1e-5f) << c.rgb;
        // HSV carries no alpha, so the way back gives 1.
        EXPECT_EQ(Color::HSVToRGB(h, s, v), (Color{c.rgb.r, c.rgb.g, c.rgb.b, 1.0f})) << c.rgb;
    }
    // A hue of 1 is the same as 0.
    EXPECT_EQ(Color::HSVToRGB(1.0f, 1.0f, 1.0f), Color::red);
    // With the last argument false, a value of 2 is clamped to 1.
    EXPECT_EQ(Color::HSVToRGB(0.0f, 0.0f, 2.0f, false), Color::white);
}

TEST(Color, ConversionsBlendsAndGrey)
{
    EXPECT_EQ(Color32(Color(1, 0.5f, 0, 0.2f)), (Color32{255, 128, 0, 51}));
    EXPECT_EQ(Color32(Color(-1, 3, 0.001f, 1)), (Color32{0, 255, 0, 255}));
    EXPECT_EQ(Color(Color32{255, 0, 51, 255}), Color(1, 0, 0.2f, 1));
    EXPECT_EQ(Color::Lerp(Color::black, Color::white, 0.25f), Color(0.25f, 0.25f, 0.25f, 1));
    EXPECT_EQ(Color::Lerp(Color::black, Color::white, 3.0f), Color::white);
    // Bytes blend with truncation: 127.5 becomes 127, whereas converting from Color rounds it to
    // 128.
    EXPECT_EQ(Color32::Lerp({0, 0, 0, 0}, {200, 100, 50, 255}, 0.5f), (Color32{100, 50, 25, 127}));
    // A number scales alpha too; below, gray's alpha of 1 leaves it at 1.
    EXPECT_EQ(Color::red * 0.5f, Color(0.5f, 0, 0, 0.5f));
    EXPECT_EQ(Color::red * Color::gray, Color(0.5f, 0, 0, 1));
    EXPECT_NEAR(Color::white.grayscale(), 1.0f, 1e-5f);
    EXPECT_NEAR(Color::green.grayscale(), 0.587f, 1e-5f);
    EXPECT_EQ(Color::clear.a, 0.0f);
}
