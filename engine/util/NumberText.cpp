/*
 * Turns numbers into text, text into numbers, and rounds doubles. Formatting has two steps: a
 * value becomes a Decimal, a digit string with a scale, and a layout function then places the
 * point, zeros, separators and sign. Display rounding works on those decimal digits, not on the
 * binary value. NaN and infinities have no digits, so nonFinite must filter them out before a
 * Decimal is made. Parsing trims and checks the text first and leaves the conversion itself to
 * std::from_chars.
 */
#include "engine/util/NumberText.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>

namespace engine::text {

namespace {

constexpr int FLOAT_DIGITS = 7;    // significant digits the runtime keeps of a float
constexpr int DOUBLE_DIGITS = 15;  // ... and of a double

// A decimal value 0.d1d2d3... x 10^scale with no trailing zero digits; zero
// has no digits.
struct Decimal {
    bool negative = false;
    std::string digits;
    // Position of the decimal point counted from the first digit: 123.45 is "12345" with scale 3,
    // 0.05 is "5" with scale -1.
    int scale = 0;

    bool isZero() const { return digits.empty(); }
};

// Zeros at the end carry no value in the 0.ddd form, so the scale stays: 1500 goes from "1500" to
// "15", both with scale 4. When no digits are left, the scale returns to 0, the one form of zero.
void trimZeros(Decimal& d)
{
    while (!d.digits.empty() && d.digits.back() == '0') d.digits.pop_back();
    if (d.digits.empty()) d.scale = 0;
}

// Reads the "d.ddde+XX" text that printf("%e") and to_chars(scientific) give.
Decimal parseScientific(const char* text)
{
    // "-1.250000e+02" gives digits "1250000" and exponent 2. The text has one digit before its
    // point and a Decimal has none, so the scale becomes 3, and trimming leaves "125".
    Decimal d;
    const char* p = text;
    if (*p == '-') {
        d.negative = true;
        ++p;
    }
    for (; *p && *p != 'e' && *p != 'E'; ++p) {
        if (*p >= '0' && *p <= '9') d.digits.push_back(*p);
    }
    int exponent = 0;
    if (*p) exponent = std::atoi(p + 1);
    // Drop leading zeros (only the value zero has them).
    size_t first = d.digits.find_first_not_of('0');
    if (first == std::string::npos) {
        d.digits.clear();
        d.scale = 0;
        return d;
    }
    d.digits.erase(0, first);
    d.scale = exponent + 1;
    trimZeros(d);
    return d;
}

// "%e" prints one digit before the point, so its precision is one less than `significant`. This is
// the first of two roundings: 2.675 at 15 digits becomes "2675" with scale 1, which a layout may
// round again.
Decimal fromDouble(double value, int significant)
{
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.*e", std::max(significant, 1) - 1, value);
    return parseScientific(buf);
}

// Without a precision, to_chars writes the fewest digits that identify the value within type F. A
// float must therefore arrive as a float: 0.1f gives "1", but widened to double it would need many
// more digits.
template <class F>
Decimal shortest(F value)
{
    char buf[64];
    auto res = std::to_chars(buf, buf + sizeof buf - 1, value, std::chars_format::scientific);
    *res.ptr = '\0';
    return parseScientific(buf);
}

Decimal fromUnsigned(std::uint64_t value, bool negative)
{
    Decimal d;
    d.negative = negative;
    d.digits = std::to_string(value);
    // The scale is the full digit count, so it has to be taken before trimZeros shortens the
    // string.
    d.scale = static_cast<int>(d.digits.size());
    if (value == 0) d.digits.clear(), d.scale = 0;
    trimZeros(d);
    return d;
}

Decimal fromInteger(std::int64_t value)
{
    // Negating in unsigned arithmetic also works for the smallest int64, whose magnitude 2^63 does
    // not fit in an int64.
    std::uint64_t magnitude = value < 0 ? 0 - static_cast<std::uint64_t>(value) : static_cast<std::uint64_t>(value);
    return fromUnsigned(magnitude, value < 0);
}

// Keeps the first `keep` significant digits, rounding half away from zero.
void roundDigits(Decimal& d, int keep)
{
    if (d.isZero()) return;
    // The rounding place lies above the first digit by more than one position, so nothing can
    // round up: 0.004 to one decimal has scale -2, keep -1, and becomes zero.
    if (keep < 0) {
        d.digits.clear();
        d.scale = 0;
        return;
    }
    if (keep >= static_cast<int>(d.digits.size())) return;
    // Only the first dropped digit decides. `keep` may be 0: for 0.06 to one decimal the scale is
    // -1, the 6 rounds up, and the carry branch below produces 0.1.
    bool up = d.digits[keep] >= '5';
    d.digits.resize(keep);
    if (up) {
        int i = keep - 1;
        while (i >= 0 && d.digits[i] == '9') d.digits[i--] = '0';
        if (i >= 0) {
            ++d.digits[i];
        } else {
            // No kept digit could absorb the carry: 9.99 to one decimal keeps "99", which becomes
            // "100" with scale 2, that is 10.
            d.digits.insert(d.digits.begin(), '1');
            ++d.scale;
        }
    }
    trimZeros(d);
}

std::string exponentText(int exponent, char expChar, int minDigits, bool plusSign)
{
    std::string out(1, expChar);
    if (exponent < 0)
        out += '-';
    else if (plusSign)
        out += '+';
    std::string num = std::to_string(std::abs(exponent));
    if (static_cast<int>(num.size()) < minDigits) num.insert(0, minDigits - num.size(), '0');
    return out + num;
}

// The "G" layout: plain unless the exponent is out of [-5, maxDigits).
std::string layoutGeneral(const Decimal& d, int maxDigits, char expChar = 'E')
{
    if (d.isZero()) return "0";
    std::string out = d.negative ? "-" : "";
    const std::string& g = d.digits;
    const int n = static_cast<int>(g.size());
    // The scale is one more than the printed exponent. With seven digits, 1234567 has scale 7 and
    // stays plain, while 1e7 has scale 8 and becomes "1E+07". At the low end 0.0001 has scale -3
    // and stays plain, while 0.00001 has scale -4 and becomes "1E-05".
    if (d.scale > maxDigits || d.scale < -3) {
        out += g[0];
        if (n > 1) {
            out += '.';
            out.append(g, 1);
        }
        return out + exponentText(d.scale - 1, expChar, 2, true);
    }
    if (d.scale <= 0) {
        out += "0.";
        out.append(-d.scale, '0');
        return out + g;
    }
    if (d.scale >= n) {
        out += g;
        out.append(d.scale - n, '0');
        return out;
    }
    out.append(g, 0, d.scale);
    out += '.';
    out.append(g, d.scale);
    return out;
}

// Working from the right keeps the positions still to visit valid, and stopping above 0 avoids a
// leading comma: "1234567" becomes "1234,567", then "1,234,567".
void insertGroups(std::string& integerPart)
{
    for (int i = static_cast<int>(integerPart.size()) - 3; i > 0; i -= 3) integerPart.insert(i, 1, ',');
}

// Fixed layout with `decimals` digits after the point; optional groups.
std::string layoutFixed(Decimal d, int decimals, bool groups)
{
    decimals = std::clamp(decimals, 0, 99);
    // The digits to keep are those before the point plus the decimals: 2.675 with two decimals
    // keeps 1 + 2 digits, so "2675" becomes "268". A carry can raise the scale, so the layout
    // below must read it after this call.
    roundDigits(d, d.scale + decimals);
    std::string integerPart;
    if (d.scale <= 0) {
        integerPart = "0";
    } else {
        for (int i = 0; i < d.scale; ++i) integerPart += i < static_cast<int>(d.digits.size()) ? d.digits[i] : '0';
    }
    if (groups) insertGroups(integerPart);
    // Tested after rounding, so -0.004 with two decimals reads "0.00" without a sign.
    std::string out = (d.negative && !d.isZero()) ? "-" : "";
    out += integerPart;
    if (decimals > 0) {
        out += '.';
        for (int i = 0; i < decimals; ++i) {
            // The index is negative for zeros between the point and the first digit: 0.05 has
            // scale -1 and takes index -1, then 0.
            int idx = d.scale + i;
            out += (idx >= 0 && idx < static_cast<int>(d.digits.size())) ? d.digits[idx] : '0';
        }
    }
    return out;
}

std::string layoutExponential(Decimal d, int decimals, char expChar)
{
    // One digit stands before the point, hence the extra one: 1234.5 with two decimals keeps "123"
    // and reads "1.23E+003".
    roundDigits(d, decimals + 1);
    std::string out = (d.negative && !d.isZero()) ? "-" : "";
    out += d.isZero() ? '0' : d.digits[0];
    if (decimals > 0) {
        out += '.';
        for (int i = 1; i <= decimals; ++i) out += i < static_cast<int>(d.digits.size()) ? d.digits[i] : '0';
    }
    return out + exponentText(d.isZero() ? 0 : d.scale - 1, expChar, 3, true);
}

// Null means the value is finite and the caller goes on. Without this test, printf's "nan" or
// "inf" would hold no digits and come out of parseScientific as zero.
const char* nonFinite(double value)
{
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";
    return nullptr;
}

struct StandardFormat {
    char letter = 0;     // upper-case letter, 0 when the text is a custom format
    bool lower = false;  // the letter was written in lower case
    int precision = -1;  // -1 when no digits follow the letter
};

StandardFormat parseStandard(std::string_view format)
{
    StandardFormat f;
    // A standard format is a letter with at most two digits, so its precision ends at 99. The
    // fields of `f` are set only after the whole text has passed, so a refusal returns letter 0.
    if (format.empty() || format.size() > 3) return f;
    char c = format[0];
    bool isLetter = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
    if (!isLetter) return f;
    int precision = -1;
    if (format.size() > 1) {
        precision = 0;
        for (char ch : format.substr(1)) {
            if (ch < '0' || ch > '9') return f;
            precision = precision * 10 + (ch - '0');
        }
    }
    f.lower = c >= 'a';
    f.letter = static_cast<char>(f.lower ? c - 'a' + 'A' : c);
    f.precision = precision;
    return f;
}

// Custom numeric formats: '0' and '#' placeholders, one '.', ',' for groups,
// '%' for percent, quoted or backslash-escaped literals. Literals before the
// first and after the last placeholder are kept; ';' sections are not
// supported (the first section is used).
std::string formatCustom(Decimal d, std::string_view format)
{
    std::string prefix, suffix;
    int minInt = 0, minFrac = 0, maxFrac = 0;
    bool seenPlaceholder = false, inFraction = false, groups = false, percent = false;
    std::string pendingLiteral;
    for (size_t i = 0; i < format.size(); ++i) {
        char c = format[i];
        if (c == ';') break;
        if (c == '\'' || c == '"') {
            size_t end = format.find(c, i + 1);
            if (end == std::string_view::npos) end = format.size();
            pendingLiteral.append(format.substr(i + 1, end - i - 1));
            i = end;
            continue;
        }
        if (c == '\\' && i + 1 < format.size()) {
            pendingLiteral += format[++i];
            continue;
        }
        if (c == '0' || c == '#') {
            if (!seenPlaceholder) prefix = pendingLiteral;
            // Text is held back until it is known where it stands; here it turned out to lie
            // between two placeholders, and it is dropped.
            pendingLiteral.clear();
            seenPlaceholder = true;
            if (inFraction) {
                ++maxFrac;
                // A '0' also makes the '#' places to its left required: "0.#0" needs two decimals,
                // while "0.0#" needs one and allows a second.
                if (c == '0') minFrac = maxFrac;
            } else if (c == '0') {
                ++minInt;
            }
            continue;
        }
        if (c == '.') {
            if (!seenPlaceholder) prefix = pendingLiteral, pendingLiteral.clear();
            inFraction = true;
            seenPlaceholder = true;
            continue;
        }
        if (c == ',' && seenPlaceholder && !inFraction) {
            groups = true;
            continue;
        }
        if (c == '%') percent = true;
        pendingLiteral += c;
    }
    if (!seenPlaceholder) return std::string(format);
    suffix = pendingLiteral;
    // Shifting the scale multiplies by 100 without error. It must come before the rounding: 0.256
    // with "0%" becomes 25.6 and then "26%".
    if (percent && !d.isZero()) d.scale += 2;

    roundDigits(d, d.scale + maxFrac);
    std::string integerPart;
    for (int i = 0; i < d.scale; ++i) integerPart += i < static_cast<int>(d.digits.size()) ? d.digits[i] : '0';
    // Padding comes before grouping so that added zeros get separators too: 5 with "0,000" becomes
    // "0005", then "0,005".
    if (static_cast<int>(integerPart.size()) < minInt) integerPart.insert(0, minInt - integerPart.size(), '0');
    if (groups) insertGroups(integerPart);
    std::string fraction;
    for (int i = 0; i < maxFrac; ++i) {
        int idx = d.scale + i;
        fraction += (idx >= 0 && idx < static_cast<int>(d.digits.size())) ? d.digits[idx] : '0';
    }
    while (static_cast<int>(fraction.size()) > minFrac && fraction.back() == '0') fraction.pop_back();

    std::string out = (d.negative && !d.isZero()) ? "-" : "";
    out += prefix + integerPart;
    if (!fraction.empty()) out += "." + fraction;
    if (integerPart.empty() && fraction.empty()) out += '0';
    return out + suffix;
}

std::string formatFloating(double value, std::string_view format, int significant, bool isFloat)
{
    if (const char* text = nonFinite(value)) return text;
    StandardFormat f = parseStandard(format);
    Decimal d = fromDouble(value, significant);
    if (format.empty()) return layoutGeneral(d, significant);
    if (!f.letter) return formatCustom(d, format);
    switch (f.letter) {
    case 'F': return layoutFixed(d, f.precision < 0 ? 2 : f.precision, false);
    case 'N':
    case 'C': return layoutFixed(d, f.precision < 0 ? 2 : f.precision, true);
    case 'P': {
        if (!d.isZero()) d.scale += 2;
        return layoutFixed(d, f.precision < 0 ? 2 : f.precision, true) + " %";
    }
    case 'E': return layoutExponential(d, f.precision < 0 ? 6 : f.precision, f.lower ? 'e' : 'E');
    case 'G': {
        if (f.precision <= 0) return layoutGeneral(d, significant, f.lower ? 'e' : 'E');
        // Nine digits are enough to tell any two floats apart, and 17 any two doubles. The digits
        // are taken again from the binary value because `d` was already cut to 7 or 15.
        int p = std::min(f.precision, isFloat ? 9 : 17);
        return layoutGeneral(fromDouble(value, p), p, f.lower ? 'e' : 'E');
    }
    case 'R': return isFloat ? toStringRoundTrip(static_cast<float>(value)) : toStringRoundTrip(value);
    default: return layoutGeneral(d, significant);
    }
}

std::string formatIntegral(Decimal d, std::uint64_t bits, std::string_view format)
{
    StandardFormat f = parseStandard(format);
    if (format.empty()) return layoutFixed(d, 0, false);
    if (!f.letter) return formatCustom(d, format);
    switch (f.letter) {
    case 'D': {
        // The padding works on a copy without the sign, so the zeros go behind the minus: -5 with
        // "D3" becomes "005", then "-005".
        std::string digits = layoutFixed(Decimal{false, d.digits, d.scale}, 0, false);
        if (static_cast<int>(digits.size()) < f.precision) digits.insert(0, f.precision - digits.size(), '0');
        return (d.negative && !d.isZero() ? "-" : "") + digits;
    }
    case 'X': return formatHex(bits, std::max(f.precision, 0), !f.lower);
    case 'F': return layoutFixed(d, f.precision < 0 ? 2 : f.precision, false);
    case 'N':
    case 'C': return layoutFixed(d, f.precision < 0 ? 2 : f.precision, true);
    case 'P': {
        Decimal p = d;
        if (!p.isZero()) p.scale += 2;
        return layoutFixed(p, f.precision < 0 ? 2 : f.precision, true) + " %";
    }
    case 'E': return layoutExponential(d, f.precision < 0 ? 6 : f.precision, f.lower ? 'e' : 'E');
    case 'G': {
        // Without a precision an integer keeps its digits in plain form. With one it can turn
        // scientific: 1234 with "G2" rounds to "12" with scale 4 and reads "1.2E+03".
        if (f.precision <= 0) return layoutFixed(d, 0, false);
        Decimal r = d;
        roundDigits(r, f.precision);
        return layoutGeneral(r, f.precision, f.lower ? 'e' : 'E');
    }
    default: return layoutFixed(d, 0, false);
    }
}

}  // namespace

std::string toString(float value)
{
    if (const char* text = nonFinite(value)) return text;
    return layoutGeneral(fromDouble(value, FLOAT_DIGITS), FLOAT_DIGITS);
}

std::string toString(double value)
{
    if (const char* text = nonFinite(value)) return text;
    return layoutGeneral(fromDouble(value, DOUBLE_DIGITS), DOUBLE_DIGITS);
}

std::string toStringRoundTrip(float value)
{
    if (const char* text = nonFinite(value)) return text;
    if (value == 0 && std::signbit(value)) return "-0";  // keep the sign: the text must read back to the same bits
    Decimal d = shortest(value);
    // The limit grows with the digit count, so a value that needs more than seven digits is not
    // pushed into scientific notation for that alone: 16777216f has eight digits and scale 8.
    return layoutGeneral(d, std::max(FLOAT_DIGITS, static_cast<int>(d.digits.size())));
}

std::string toStringRoundTrip(double value)
{
    if (const char* text = nonFinite(value)) return text;
    if (value == 0 && std::signbit(value)) return "-0";  // keep the sign: the text must read back to the same bits
    Decimal d = shortest(value);
    return layoutGeneral(d, std::max(DOUBLE_DIGITS, static_cast<int>(d.digits.size())));
}

std::string formatFixed(float value, int decimals)
{
    if (const char* text = nonFinite(value)) return text;
    return layoutFixed(fromDouble(value, FLOAT_DIGITS), decimals, false);
}

std::string formatFixed(double value, int decimals)
{
    if (const char* text = nonFinite(value)) return text;
    return layoutFixed(fromDouble(value, DOUBLE_DIGITS), decimals, false);
}

std::string formatFixed(std::int64_t value, int decimals) { return layoutFixed(fromInteger(value), decimals, false); }

std::string formatNumber(float value, int decimals)
{
    if (const char* text = nonFinite(value)) return text;
    return layoutFixed(fromDouble(value, FLOAT_DIGITS), decimals, true);
}

std::string formatNumber(double value, int decimals)
{
    if (const char* text = nonFinite(value)) return text;
    return layoutFixed(fromDouble(value, DOUBLE_DIGITS), decimals, true);
}

std::string formatNumber(std::int64_t value, int decimals) { return layoutFixed(fromInteger(value), decimals, true); }

std::string formatDecimal(std::int64_t value, int width)
{
    // The clamp keeps the format to a letter and two digits, the longest form parseStandard takes.
    // The bits can be 0 because "D" does not read them.
    return formatIntegral(fromInteger(value), 0, "D" + std::to_string(std::clamp(width, 0, 99)));
}

std::string formatHex(std::uint64_t value, int width, bool upperCase)
{
    char buf[32];
    std::snprintf(buf, sizeof buf, upperCase ? "%llX" : "%llx", static_cast<unsigned long long>(value));
    std::string out = buf;
    width = std::clamp(width, 0, 99);
    if (static_cast<int>(out.size()) < width) out.insert(0, width - out.size(), '0');
    return out;
}

std::string toString(std::int64_t value, std::string_view format)
{
    // The cast keeps the two's-complement bits, so -1 with "X" gives sixteen F digits.
    return formatIntegral(fromInteger(value), static_cast<std::uint64_t>(value), format);
}

std::string toString(std::uint64_t value, std::string_view format)
{
    return formatIntegral(fromUnsigned(value, false), value, format);
}

std::string toString(double value, std::string_view format)
{
    return formatFloating(value, format, DOUBLE_DIGITS, false);
}

std::string toString(float value, std::string_view format) { return formatFloating(value, format, FLOAT_DIGITS, true); }

namespace {

bool isParseSpace(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }

std::string_view trimParseSpace(std::string_view text)
{
    while (!text.empty() && isParseSpace(text.front())) text.remove_prefix(1);
    while (!text.empty() && isParseSpace(text.back())) text.remove_suffix(1);
    return text;
}

template <class I>
std::optional<I> parseInteger(std::string_view text)
{
    text = trimParseSpace(text);
    if (!text.empty() && text[0] == '+') {
        text.remove_prefix(1);
        // from_chars refuses a plus but accepts a minus, so the plus is removed by hand and a
        // digit must follow; otherwise "+-5" would read as -5.
        if (text.empty() || text[0] < '0' || text[0] > '9') return std::nullopt;
    }
    if (text.empty()) return std::nullopt;
    I value{};
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value, 10);
    // Both checks are needed: `ec` reports overflow, and `end` catches trailing text such as the
    // "a" in "12a".
    if (ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

template <class F>
std::optional<F> parseFloating(std::string_view text)
{
    text = trimParseSpace(text);
    if (text == "NaN") return std::numeric_limits<F>::quiet_NaN();
    if (text == "Infinity" || text == "+Infinity") return std::numeric_limits<F>::infinity();
    if (text == "-Infinity") return -std::numeric_limits<F>::infinity();
    std::string clean;
    clean.reserve(text.size());
    bool negative = false;
    size_t i = 0;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
    bool digits = false, inInteger = true;
    for (; i < text.size(); ++i) {
        char c = text[i];
        if (c >= '0' && c <= '9') {
            digits = true;
            clean += c;
        } else if (c == ',' && inInteger && digits) {
            continue;  // group separator
        } else if (c == '.' || c == 'e' || c == 'E' || c == '+' || c == '-') {
            inInteger = false;
            clean += c;
        } else {
            return std::nullopt;
        }
    }
    // The sign was already consumed above, so a second one, as in "--5", is refused before
    // from_chars could accept it.
    if (clean.empty() || clean[0] == '+' || clean[0] == '-') return std::nullopt;
    if (!digits && clean.find_first_of("0123456789") == std::string::npos) return std::nullopt;
    const char* first = clean.data();
    const char* last = first + clean.size();
    F value{};
    auto [end, ec] = std::from_chars(first, last, value, std::chars_format::general);
    // from_chars stops at the first character that does not fit, so this refuses "1.2.3" and the
    // loose exponent in "1e".
    if (end != last) return std::nullopt;
    // The error code does not tell too large from too small, so the text is read again as a
    // double. For a float, "1e-60" and "1e60" both land here; the first is below 1 as a double,
    // the second is not. If the double is out of range too, a minus in the exponent decides.
    if (ec == std::errc::result_out_of_range) {
        // Too small rounds to zero; too large fails.
        double wide = 0;
        auto [wideEnd, wideEc] = std::from_chars(first, last, wide, std::chars_format::general);
        bool tiny = wideEc == std::errc()
                        ? std::abs(wide) < 1.0
                        : clean.find("e-") != std::string::npos || clean.find("E-") != std::string::npos;
        (void)wideEnd;
        if (!tiny) return std::nullopt;
        value = 0;
    } else if (ec != std::errc()) {
        return std::nullopt;
    }
    // Applied last, so "-0" and negative values too small for the type give negative zero.
    return negative ? -value : value;
}

// Beyond this every double is already an integer, so scaling would only lose bits.
constexpr double ROUND_LIMIT = 1e16;

double power10(int digits)
{
    static const double table[] = {1e0, 1e1, 1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                   1e8, 1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15};
    return table[std::clamp(digits, 0, 15)];
}

}  // namespace

std::optional<std::int32_t> tryParseInt(std::string_view text) { return parseInteger<std::int32_t>(text); }
std::optional<std::int64_t> tryParseInt64(std::string_view text) { return parseInteger<std::int64_t>(text); }
std::optional<float> tryParseFloat(std::string_view text) { return parseFloating<float>(text); }
std::optional<double> tryParseDouble(std::string_view text) { return parseFloating<double>(text); }

// nearbyint follows the current floating-point rounding mode, so ties go to even while the default
// mode is in force: 2.5 gives 2, 3.5 gives 4.
double roundHalfEven(double value) { return std::nearbyint(value); }

double roundHalfEven(double value, int digits)
{
    if (!std::isfinite(value) || std::abs(value) >= ROUND_LIMIT) return value;
    double p = power10(digits);
    // 0.125 with two digits becomes 12.5, rounds to the even 12 and returns 0.12.
    return std::nearbyint(value * p) / p;
}

double roundHalfAway(double value) { return std::round(value); }

double roundHalfAway(double value, int digits)
{
    if (!std::isfinite(value) || std::abs(value) >= ROUND_LIMIT) return value;
    double p = power10(digits);
    // Here the same 12.5 goes to 13 and returns 0.13, whatever the rounding mode.
    return std::round(value * p) / p;
}

}  // namespace engine::text
