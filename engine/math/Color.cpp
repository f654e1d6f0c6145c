/*
 * Blends colours, converts them between RGB and HSV, and reads and writes them as HTML-style text.
 * Parsing tries the name table for text without a leading '#' and otherwise decodes hex digits
 * into byte channels. Both text directions pass through Color32, so text carries 8-bit precision,
 * while the blends and HSV conversions stay in float.
 */
#include "engine/math/Color.h"

#include <array>
#include <cctype>
#include <cstdio>

#include "engine/math/ColorUtility.h"

namespace engine {

Color Color::Lerp(const Color& a, const Color& b, float t) { return LerpUnclamped(a, b, Mathf::Clamp01(t)); }

// A t outside [0, 1] extrapolates, so channels can leave their usual range. Alpha is blended like
// the rest.
Color Color::LerpUnclamped(const Color& a, const Color& b, float t)
{
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}

// Hue comes from which channel is largest, plus an offset from the difference of the other two.
// Alpha is ignored, and v may exceed 1 for bright input.
void Color::RGBToHSV(const Color& rgb, float& h, float& s, float& v)
{
    float max = Mathf::Max(Mathf::Max(rgb.r, rgb.g), rgb.b);
    float min = Mathf::Min(Mathf::Min(rgb.r, rgb.g), rgb.b);
    float delta = max - min;
    v = max;
    // Returning early for greys and black keeps both delta and max from being zero divisors below.
    if (delta <= 0.0f || max <= 0.0f) {
        h = 0.0f;
        s = 0.0f;
        return;
    }
    s = delta / max;
    float hue;  // in sixths of a turn
    if (rgb.r >= max) {
        hue = (rgb.g - rgb.b) / delta;
    } else if (rgb.g >= max) {
        hue = 2.0f + (rgb.b - rgb.r) / delta;
    } else {
        hue = 4.0f + (rgb.r - rgb.g) / delta;
    }
    hue /= 6.0f;
    // Hues between magenta and red come out negative when red is largest. Magenta (1, 0, 1) gives
    // -1 sixth, or -0.167, which wraps to 0.833.
    if (hue < 0.0f) hue += 1.0f;
    h = hue;
}

Color Color::HSVToRGB(float h, float s, float v, bool hdr)
{
    Color out{v, v, v, 1.0f};
    if (s > 0.0f) {
        float hue = Mathf::Repeat(h, 1.0f) * 6.0f;
        // Repeat can return exactly 1 when a tiny negative h rounds up. Without this reset, sector
        // 6 would reach the default case and turn red into magenta.
        if (hue >= 6.0f) hue = 0.0f;
        int sector = static_cast<int>(std::floor(hue));
        float f = hue - sector;
        float p = v * (1.0f - s);
        // q falls and t rises across a sector, while p is the constant low channel. For h 0.25
        // with s and v 1, hue is 1.5, sector 1, f 0.5 and q 0.5, giving (0.5, 1, 0).
        float q = v * (1.0f - s * f);
        float t = v * (1.0f - s * (1.0f - f));
        switch (sector) {
        case 0: out = {v, t, p, 1.0f}; break;
        case 1: out = {q, v, p, 1.0f}; break;
        case 2: out = {p, v, t, 1.0f}; break;
        case 3: out = {p, q, v, 1.0f}; break;
        case 4: out = {t, p, v, 1.0f}; break;
        default: out = {v, p, q, 1.0f}; break;
        }
    }
    // With hdr set, a v above 1 survives into the channels.
    if (!hdr) {
        out.r = Mathf::Clamp01(out.r);
        out.g = Mathf::Clamp01(out.g);
        out.b = Mathf::Clamp01(out.b);
    }
    return out;
}

// ---- ColorUtility -----------------------------------------------------------

namespace {

struct NamedColor {
    const char* name;
    Color32 value;
};

// Names follow this table, not the Color constants: "green" is half-bright here, "lime" is the
// full green, and "yellow" is pure. The array size must change along with the entries.
constexpr std::array<NamedColor, 22> kNamedColors{{
    {"red", {255, 0, 0, 255}},       {"cyan", {0, 255, 255, 255}},        {"blue", {0, 0, 255, 255}},
    {"darkblue", {0, 0, 160, 255}},  {"lightblue", {173, 216, 230, 255}}, {"purple", {128, 0, 128, 255}},
    {"yellow", {255, 255, 0, 255}},  {"lime", {0, 255, 0, 255}},          {"fuchsia", {255, 0, 255, 255}},
    {"white", {255, 255, 255, 255}}, {"silver", {192, 192, 192, 255}},    {"grey", {128, 128, 128, 255}},
    {"black", {0, 0, 0, 255}},       {"orange", {255, 165, 0, 255}},      {"brown", {165, 42, 42, 255}},
    {"maroon", {128, 0, 0, 255}},    {"green", {0, 128, 0, 255}},         {"olive", {128, 128, 0, 255}},
    {"navy", {0, 0, 128, 255}},      {"teal", {0, 128, 128, 255}},        {"aqua", {0, 255, 255, 255}},
    {"magenta", {255, 0, 255, 255}},
}};

// Returns -1 for a character that is not a hex digit, which the parser uses to reject the text.
int HexDigit(char c)
{
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

bool EqualsIgnoreCase(std::string_view a, std::string_view b)
{
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i) {
        // std::tolower is undefined for negative values other than EOF, so a possibly signed char
        // is cast first.
        if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i]))) {
            return false;
        }
    }
    return true;
}

std::string Hex(const Color32& c, bool withAlpha)
{
    // Room for eight digits and the terminator.
    char buffer[9];
    if (withAlpha) {
        std::snprintf(buffer, sizeof(buffer), "%02X%02X%02X%02X", c.r, c.g, c.b, c.a);
    } else {
        std::snprintf(buffer, sizeof(buffer), "%02X%02X%02X", c.r, c.g, c.b);
    }
    return buffer;
}

}  // namespace

bool ColorUtility::TryParseHtmlString(std::string_view text, Color& color)
{
    if (text.empty()) return false;
    if (text[0] != '#') {
        for (const auto& named : kNamedColors) {
            if (EqualsIgnoreCase(text, named.name)) {
                color = named.value;
                return true;
            }
        }
        return false;
    }
    std::string_view hex = text.substr(1);
    int digits[8] = {};
    // The length check also bounds the writes to `digits`, which holds eight.
    if (hex.size() != 3 && hex.size() != 4 && hex.size() != 6 && hex.size() != 8) return false;
    for (size_t i = 0; i < hex.size(); ++i) {
        digits[i] = HexDigit(hex[i]);
        if (digits[i] < 0) return false;
    }
    uint8_t channels[4] = {0, 0, 0, 255};
    if (hex.size() <= 4) {
        // Short form: each digit stands for itself twice ("#F80" is "#FF8800").
        for (size_t i = 0; i < hex.size(); ++i) channels[i] = static_cast<uint8_t>(digits[i] * 17);
    } else {
        for (size_t i = 0; i < hex.size() / 2; ++i) {
            // Two digits make one byte: "F8" is 15 * 16 + 8 = 248.
            channels[i] = static_cast<uint8_t>(digits[2 * i] * 16 + digits[2 * i + 1]);
        }
    }
    color = Color32{channels[0], channels[1], channels[2], channels[3]};
    return true;
}

// The Color32 conversion clamps and rounds first, so a channel of 2.0 prints as "FF" and 0.5 as
// "80".
std::string ColorUtility::ToHtmlStringRGB(const Color& color) { return Hex(Color32(color), false); }

std::string ColorUtility::ToHtmlStringRGBA(const Color& color) { return Hex(Color32(color), true); }

}  // namespace engine
