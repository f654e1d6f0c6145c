#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// Number texts as the game's original runtime wrote them with its invariant
// culture: ToString() of float and double, the standard formats "F2", "N0",
// "D2", "X4", "G5", "E3", "P1", "R" and simple custom formats ("0.00", "#,##0").
//
// The old runtime first reduces a float to 7 and a double to 15 significant
// digits and then rounds that decimal text half away from zero, so
// 2.675.ToString("F2") is "2.68" and 1.005f.ToString("F2") is "1.01" even though
// the binary values lie just below the tie. These functions reproduce that.
// Non-finite values read "NaN", "Infinity" and "-Infinity".
namespace engine::text {

// Default ToString(): up to 7 (float) / 15 (double) significant digits, plain
// notation unless the exponent is below -5 or at least the digit count:
// 1/3f -> "0.3333333", 0.9f -> "0.9", 1e-5f -> "1E-05", 1e7f -> "1E+07", 100f -> "100".
std::string toString(float value);
std::string toString(double value);

// "R": the shortest text that reads back to the same value, laid out as the
// default text is (0.1f + 0.2f -> "0.3", 1.68f -> "1.68", 16777216f -> "16777216").
std::string toStringRoundTrip(float value);
std::string toStringRoundTrip(double value);

// "F<decimals>": fixed decimals, half away from zero, no group separators.
std::string formatFixed(float value, int decimals);
std::string formatFixed(double value, int decimals);
std::string formatFixed(std::int64_t value, int decimals);

// "N<decimals>": like "F" with "," between groups of three integer digits.
std::string formatNumber(float value, int decimals);
std::string formatNumber(double value, int decimals);
std::string formatNumber(std::int64_t value, int decimals = 0);

// "D<width>": integer zero-padded to at least `width` digits, sign in front ("-05").
std::string formatDecimal(std::int64_t value, int width);

// "X<width>" / "x<width>": hex of the two's-complement bits, zero-padded.
std::string formatHex(std::uint64_t value, int width, bool upperCase = true);

// Any format string of the above kinds ("", "n0", "F2", "D3", "x8", "G", "0.00",
// "#,##0", "0%"). Letters are case-insensitive except X/x and E/e, which pick
// the case of the digits. An integer format on a float ("D2") gives its default
// text instead of the runtime's exception.
std::string toString(std::int64_t value, std::string_view format);
std::string toString(std::uint64_t value, std::string_view format);
std::string toString(double value, std::string_view format);
std::string toString(float value, std::string_view format);

// int.TryParse / long.TryParse with the invariant culture: optional white
// space around, an optional sign, decimal digits only. Overflow is a failure.
std::optional<std::int32_t> tryParseInt(std::string_view text);
std::optional<std::int64_t> tryParseInt64(std::string_view text);

// float.TryParse / double.TryParse with the invariant culture: white space
// around, sign, digits with optional ',' group separators before the point,
// '.', exponent, and the words "NaN", "Infinity", "-Infinity". Values too
// large for the type fail, as in the old runtime; values too small become 0.
// The result is the correctly rounded nearest value.
std::optional<float> tryParseFloat(std::string_view text);
std::optional<double> tryParseDouble(std::string_view text);

// Math.Round(value) and Math.Round(value, digits): half to even, the runtime's default.
double roundHalfEven(double value);
double roundHalfEven(double value, int digits);
// Math.Round with MidpointRounding.AwayFromZero.
double roundHalfAway(double value);
double roundHalfAway(double value, int digits);

}  // namespace engine::text
