/*
 * Defines the float colour value type, its named constants and its channel-wise arithmetic.
 * Implicit conversions to and from Vector4 map r, g, b, a to x, y, z, w, and equality is delegated
 * to Vector4 through them. Arithmetic does not clamp, so results may leave [0, 1] until something
 * such as a Color32 conversion limits them.
 */
#pragma once

#include "engine/math/Vector4.h"

namespace engine {

// A linear RGBA colour with float channels, normally in [0, 1].
// Equality is within 1e-5 like the vectors.
struct Color {
    float r = 0.0f;
    float g = 0.0f;
    float b = 0.0f;
    // A default-constructed colour is fully transparent, unlike one built from three floats, whose
    // alpha defaults to 1.
    float a = 0.0f;

    constexpr Color() = default;
    constexpr Color(float r_, float g_, float b_, float a_ = 1.0f) : r(r_), g(g_), b(b_), a(a_) {}
    constexpr Color(const Vector4& v) : r(v.x), g(v.y), b(v.z), a(v.w) {}
    constexpr operator Vector4() const { return {r, g, b, a}; }

    // Indexes 0, 1 and 2 select r, g and b; any other value, even a negative one, selects alpha.
    float& operator[](int i) { return i == 0 ? r : (i == 1 ? g : (i == 2 ? b : a)); }
    float operator[](int i) const { return i == 0 ? r : (i == 1 ? g : (i == 2 ? b : a)); }

    // Perceived brightness.
    float grayscale() const { return 0.299f * r + 0.587f * g + 0.114f * b; }
    // Alpha is left out, so an opaque black yields 0.
    float maxColorComponent() const { return Mathf::Max(Mathf::Max(r, g), b); }

    static Color Lerp(const Color& a, const Color& b, float t);
    static Color LerpUnclamped(const Color& a, const Color& b, float t);
    // h, s and v in [0, 1]; a grey has hue and saturation 0.
    static void RGBToHSV(const Color& rgb, float& h, float& s, float& v);
    // Alpha is 1. Without hdr, channels are clamped to [0, 1].
    static Color HSVToRGB(float h, float s, float v, bool hdr = true);

    // Only declared here, because Color is still an incomplete type inside its own body; the
    // definitions follow the struct.
    static const Color white, black, red, green, blue, yellow, cyan, magenta, gray, grey, clear;
};

// `inline` lets these definitions sit in a header included by many sources without breaking the
// one-definition rule.
inline constexpr Color Color::white{1.0f, 1.0f, 1.0f, 1.0f};
inline constexpr Color Color::black{0.0f, 0.0f, 0.0f, 1.0f};
inline constexpr Color Color::red{1.0f, 0.0f, 0.0f, 1.0f};
inline constexpr Color Color::green{0.0f, 1.0f, 0.0f, 1.0f};
inline constexpr Color Color::blue{0.0f, 0.0f, 1.0f, 1.0f};
// The engine's yellow is slightly warm, not pure (1, 1, 0).
inline constexpr Color Color::yellow{1.0f, 0.921568632f, 0.0156862754f, 1.0f};
inline constexpr Color Color::cyan{0.0f, 1.0f, 1.0f, 1.0f};
inline constexpr Color Color::magenta{1.0f, 0.0f, 1.0f, 1.0f};
inline constexpr Color Color::gray{0.5f, 0.5f, 0.5f, 1.0f};
inline constexpr Color Color::grey{0.5f, 0.5f, 0.5f, 1.0f};
// Same value as a default-constructed Color; `black` differs from it by having alpha 1.
inline constexpr Color Color::clear{0.0f, 0.0f, 0.0f, 0.0f};

// Alpha takes part in all these operators: white + white has alpha 2, and scaling by 0.5 halves
// opacity as well as brightness.
inline Color operator+(const Color& x, const Color& y) { return {x.r + y.r, x.g + y.g, x.b + y.b, x.a + y.a}; }
inline Color operator-(const Color& x, const Color& y) { return {x.r - y.r, x.g - y.g, x.b - y.b, x.a - y.a}; }
inline Color operator*(const Color& x, const Color& y) { return {x.r * y.r, x.g * y.g, x.b * y.b, x.a * y.a}; }
inline Color operator*(const Color& x, float d) { return {x.r * d, x.g * d, x.b * d, x.a * d}; }
inline Color operator*(float d, const Color& x) { return {x.r * d, x.g * d, x.b * d, x.a * d}; }
inline Color operator/(const Color& x, float d) { return {x.r / d, x.g / d, x.b / d, x.a / d}; }
inline bool operator==(const Color& x, const Color& y) { return Vector4(x) == Vector4(y); }
inline bool operator!=(const Color& x, const Color& y) { return !(x == y); }

}  // namespace engine
