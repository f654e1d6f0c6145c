/*
 * Stores a colour in four bytes and converts implicitly to and from the float Color. Incoming
 * floats go through ToByte, while blending works directly on the byte values and has its own
 * conversion.
 */
#pragma once

#include <cstdint>

#include "engine/math/Color.h"

namespace engine {

// An RGBA colour with 8-bit channels. Converts both ways with Color: a float
// channel is clamped to [0, 1] and rounded to the nearest of 0..255.
struct Color32 {
    uint8_t r = 0;
    uint8_t g = 0;
    uint8_t b = 0;
    uint8_t a = 0;

    constexpr Color32() = default;
    constexpr Color32(uint8_t r_, uint8_t g_, uint8_t b_, uint8_t a_) : r(r_), g(g_), b(b_), a(a_) {}
    Color32(const Color& c) : r(ToByte(c.r)), g(ToByte(c.g)), b(ToByte(c.b)), a(ToByte(c.a)) {}
    constexpr operator Color() const { return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f}; }

    static Color32 Lerp(const Color32& x, const Color32& y, float t) { return LerpUnclamped(x, y, Mathf::Clamp01(t)); }
    static Color32 LerpUnclamped(const Color32& x, const Color32& y, float t)
    {
        auto mix = [t](uint8_t p, uint8_t q) {
            // The bytes promote to int, so q - p may be negative: 200 to 100 at 0.5 gives 150.
            float v = p + (q - p) * t;
            // The clamp keeps the cast in range when t extrapolates. The cast truncates, unlike
            // ToByte: 0 to 255 at 0.5 gives 127.
            return static_cast<uint8_t>(Mathf::Clamp(v, 0.0f, 255.0f));
        };
        return {mix(x.r, y.r), mix(x.g, y.g), mix(x.b, y.b), mix(x.a, y.a)};
    }

    static uint8_t ToByte(float channel)
    {
        return static_cast<uint8_t>(Mathf::RoundToInt(Mathf::Clamp01(channel) * 255.0f));
    }
};

inline bool operator==(const Color32& x, const Color32& y)
{
    return x.r == y.r && x.g == y.g && x.b == y.b && x.a == y.a;
}
inline bool operator!=(const Color32& x, const Color32& y) { return !(x == y); }

}  // namespace engine
