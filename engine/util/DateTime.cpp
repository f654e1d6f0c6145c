/*
 * Converts between tick counts, calendar fields and text. A DateTime is a count of 100-nanosecond
 * ticks from 0001-01-01, and the factories here pass through fromTicks, which keeps it in range.
 * Calendar fields are not stored: they are worked out on request by moving the day number to the
 * 1970 epoch and calling civilFromDays, while daysFromCivil goes the other way. formatDateTime and
 * parseDateTime walk the same kind of pattern, run by run of equal letters, and share the
 * one-letter standard patterns and the English names. No time zone is applied anywhere here.
 */
#include "engine/util/DateTime.h"

#include <algorithm>
#include <cmath>

namespace engine::text {

namespace {

constexpr std::int64_t TICKS_PER_MINUTE = 60 * DateTime::TICKS_PER_SECOND;
constexpr std::int64_t TICKS_PER_HOUR = 60 * TICKS_PER_MINUTE;
constexpr std::int64_t DAYS_TO_UNIX_EPOCH = DateTime::UNIX_EPOCH_TICKS / DateTime::TICKS_PER_DAY;

// Days since 1970-01-01 of a civil date, and back (H. Hinnant's algorithms).
std::int64_t daysFromCivil(std::int64_t y, unsigned m, unsigned d)
{
    // Years are counted from March, which puts the leap day at the end of the year; January and
    // February belong to the year before. For 1970-01-01 this gives y = 1969, era 4, yoe 369, doy
    // 306 and doe 135080, and 4 * 146097 + 135080 - 719468 = 0.
    y -= m <= 2;
    // An era is 400 years, or 146097 days. Integer division truncates towards zero, so negative
    // years are shifted first to round down and keep yoe within 0..399.
    const std::int64_t era = (y >= 0 ? y : y - 399) / 400;
    const unsigned yoe = static_cast<unsigned>(y - era * 400);
    const unsigned doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + static_cast<std::int64_t>(doe) - 719468;
}

struct Civil {
    int year;
    int month;
    int day;
};

Civil civilFromDays(std::int64_t z)
{
    z += 719468;
    const std::int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    const unsigned doe = static_cast<unsigned>(z - era * 146097);
    // The corrections take out the leap days collected so far, so that dividing by 365 does not
    // run into the next year early. Day 0 has doe 135080: (135080 - 92 + 3 - 0) / 365 = 369, which
    // is 1969 counted from March.
    const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const std::int64_t y = static_cast<std::int64_t>(yoe) + era * 400;
    const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const unsigned mp = (5 * doy + 2) / 153;
    const unsigned d = doy - (153 * mp + 2) / 5 + 1;
    const unsigned m = mp < 10 ? mp + 3 : mp - 9;
    // Months 1 and 2 were counted with the previous March-based year, so the calendar year is one
    // higher: 1969 becomes 1970 for January.
    return {static_cast<int>(y + (m <= 2)), static_cast<int>(m), static_cast<int>(d)};
}

bool isLeap(int y) { return (y % 4 == 0 && y % 100 != 0) || y % 400 == 0; }

// The month must already be 1 to 12, as it indexes the table. isValidDate tests it before calling,
// and fromParts clamps it first.
int daysInMonth(int y, int m)
{
    static const int days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return m == 2 && isLeap(y) ? 29 : days[m - 1];
}

// Rounds down where plain division rounds towards zero, which matters before 1970: 1.5 seconds
// before the epoch is second -2, not -1.
std::int64_t floorDiv(std::int64_t a, std::int64_t b) { return a / b - ((a % b != 0) && ((a < 0) != (b < 0))); }

const char* const DAY_NAMES[] = {"Sunday", "Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday"};
const char* const MONTH_NAMES[] = {"January", "February", "March",     "April",   "May",      "June",
                                   "July",    "August",   "September", "October", "November", "December"};

std::string padded(std::int64_t value, int width)
{
    std::string s = std::to_string(value);
    // Pads but does not cut: 5 with width 3 gives "005", and 2024 with width 3 stays "2024".
    if (static_cast<int>(s.size()) < width) s.insert(0, width - s.size(), '0');
    return s;
}

// Returns an empty view for a letter that is not a standard pattern; both callers then treat that
// letter as a custom pattern, so "H" alone means the hour.
std::string_view standardPattern(char c)
{
    switch (c) {
    case 'd': return "MM/dd/yyyy";
    case 'D': return "dddd, dd MMMM yyyy";
    case 'f': return "dddd, dd MMMM yyyy HH:mm";
    case 'F': return "dddd, dd MMMM yyyy HH:mm:ss";
    case 'g': return "MM/dd/yyyy HH:mm";
    case 'G': return "MM/dd/yyyy HH:mm:ss";
    case 'm':
    case 'M': return "MMMM dd";
    case 'o':
    case 'O': return "yyyy'-'MM'-'dd'T'HH':'mm':'ss'.'fffffff";
    case 's': return "yyyy'-'MM'-'dd'T'HH':'mm':'ss";
    case 't': return "HH:mm";
    case 'T': return "HH:mm:ss";
    // The Z is quoted text; the time is not converted to UTC.
    case 'u': return "yyyy'-'MM'-'dd HH':'mm':'ss'Z'";
    case 'y':
    case 'Y': return "yyyy MMMM";
    default: return {};
    }
}

}  // namespace

DateTime DateTime::fromTicks(std::int64_t ticks) { return DateTime(std::clamp<std::int64_t>(ticks, 0, MAX_TICKS)); }

bool DateTime::isValidDate(int year, int month, int day)
{
    return year >= 1 && year <= 9999 && month >= 1 && month <= 12 && day >= 1 && day <= daysInMonth(year, month);
}

DateTime DateTime::fromParts(int year, int month, int day, int hour, int minute, int second, int millisecond)
{
    // The date is clamped in this order because the last valid day depends on year and month:
    // 2023-02-30 becomes 2023-02-28. The time parts are not clamped, so hour 25 carries over to
    // 01:00 on the next day.
    year = std::clamp(year, 1, 9999);
    month = std::clamp(month, 1, 12);
    day = std::clamp(day, 1, daysInMonth(year, month));
    std::int64_t days =
        daysFromCivil(year, static_cast<unsigned>(month), static_cast<unsigned>(day)) + DAYS_TO_UNIX_EPOCH;
    std::int64_t ticks = days * TICKS_PER_DAY + hour * TICKS_PER_HOUR + minute * TICKS_PER_MINUTE +
                         second * TICKS_PER_SECOND + millisecond * TICKS_PER_MILLISECOND;
    return fromTicks(ticks);
}

DateTime DateTime::fromUnixSeconds(std::int64_t seconds)
{
    // The input is limited before it is multiplied, since a huge count of seconds would overflow
    // 64 bits before fromTicks could clamp it.
    constexpr std::int64_t limit = (MAX_TICKS - UNIX_EPOCH_TICKS) / TICKS_PER_SECOND;
    seconds = std::clamp<std::int64_t>(seconds, -UNIX_EPOCH_TICKS / TICKS_PER_SECOND, limit);
    return fromTicks(UNIX_EPOCH_TICKS + seconds * TICKS_PER_SECOND);
}

DateTime DateTime::fromUnixMilliseconds(std::int64_t ms)
{
    constexpr std::int64_t limit = (MAX_TICKS - UNIX_EPOCH_TICKS) / TICKS_PER_MILLISECOND;
    ms = std::clamp<std::int64_t>(ms, -UNIX_EPOCH_TICKS / TICKS_PER_MILLISECOND, limit);
    return fromTicks(UNIX_EPOCH_TICKS + ms * TICKS_PER_MILLISECOND);
}

DateTime DateTime::fromTimePoint(std::chrono::system_clock::time_point time)
{
    auto ticks = std::chrono::duration_cast<std::chrono::duration<std::int64_t, std::ratio<1, 10'000'000>>>(
                     time.time_since_epoch())
                     .count();
    return fromTicks(UNIX_EPOCH_TICKS + ticks);
}

std::int64_t DateTime::unixSeconds() const { return floorDiv(m_ticks - UNIX_EPOCH_TICKS, TICKS_PER_SECOND); }

std::int64_t DateTime::unixMilliseconds() const { return floorDiv(m_ticks - UNIX_EPOCH_TICKS, TICKS_PER_MILLISECOND); }

int DateTime::year() const { return civilFromDays(m_ticks / TICKS_PER_DAY - DAYS_TO_UNIX_EPOCH).year; }
int DateTime::month() const { return civilFromDays(m_ticks / TICKS_PER_DAY - DAYS_TO_UNIX_EPOCH).month; }
int DateTime::day() const { return civilFromDays(m_ticks / TICKS_PER_DAY - DAYS_TO_UNIX_EPOCH).day; }
// The remainder drops the larger units and the division drops the smaller ones; the other time
// fields work the same way.
int DateTime::hour() const { return static_cast<int>(m_ticks % TICKS_PER_DAY / TICKS_PER_HOUR); }
int DateTime::minute() const { return static_cast<int>(m_ticks % TICKS_PER_HOUR / TICKS_PER_MINUTE); }
int DateTime::second() const { return static_cast<int>(m_ticks % TICKS_PER_MINUTE / TICKS_PER_SECOND); }
int DateTime::millisecond() const { return static_cast<int>(m_ticks % TICKS_PER_SECOND / TICKS_PER_MILLISECOND); }
// 0001-01-01 was a Monday.
int DateTime::dayOfWeek() const { return static_cast<int>((m_ticks / TICKS_PER_DAY + 1) % 7); }

int DateTime::dayOfYear() const
{
    std::int64_t days = m_ticks / TICKS_PER_DAY - DAYS_TO_UNIX_EPOCH;
    Civil c = civilFromDays(days);
    // Counts from 1: 1 January is day 1, and 1 March 2024 is 31 + 29 + 1 = 61.
    return static_cast<int>(days - daysFromCivil(c.year, 1, 1)) + 1;
}

DateTime DateTime::addSeconds(double seconds) const
{
    // Rounds to the nearest tick, because a product that lands just under a whole tick would lose
    // it in a plain cast.
    return addTicks(static_cast<std::int64_t>(std::llround(seconds * TICKS_PER_SECOND)));
}

DateTime DateTime::addDays(double days) const
{
    return addTicks(static_cast<std::int64_t>(std::llround(days * TICKS_PER_DAY)));
}

std::string formatDateTime(const DateTime& time, std::string_view pattern)
{
    if (pattern.empty()) pattern = "G";
    if (pattern.size() == 1) {
        std::string_view standard = standardPattern(pattern[0]);
        if (!standard.empty()) pattern = standard;
    }
    const std::int64_t days = time.ticks() / DateTime::TICKS_PER_DAY - DAYS_TO_UNIX_EPOCH;
    const Civil date = civilFromDays(days);
    const std::int64_t fraction = time.ticks() % DateTime::TICKS_PER_SECOND;

    std::string out;
    for (size_t i = 0; i < pattern.size();) {
        char c = pattern[i];
        size_t run = 1;
        while (i + run < pattern.size() && pattern[i + run] == c) ++run;
        int n = static_cast<int>(run);
        switch (c) {
        // One or two letters give the year within its century, more give the full year: for 2024
        // "yy" is "24" and "yyyy" is "2024".
        case 'y':
            if (n <= 2)
                out += padded(date.year % 100, n);
            else
                out += padded(date.year, n);
            break;
        case 'M':
            if (n <= 2)
                out += padded(date.month, n);
            else if (n == 3)
                out += std::string_view(MONTH_NAMES[date.month - 1]).substr(0, 3);
            else
                out += MONTH_NAMES[date.month - 1];
            break;
        case 'd':
            if (n <= 2)
                out += padded(date.day, n);
            else if (n == 3)
                out += std::string_view(DAY_NAMES[time.dayOfWeek()]).substr(0, 3);
            else
                out += DAY_NAMES[time.dayOfWeek()];
            break;
        case 'H': out += padded(time.hour(), std::min(n, 2)); break;
        case 'h': {
            // A 12-hour clock has no zero: hours 0 and 12 both print as 12, and 13 prints as 1.
            int h = time.hour() % 12;
            out += padded(h == 0 ? 12 : h, std::min(n, 2));
            break;
        }
        case 'm': out += padded(time.minute(), std::min(n, 2)); break;
        case 's': out += padded(time.second(), std::min(n, 2)); break;
        case 'f':
        case 'F': {
            // The fraction is seven digits of ticks and is cut, not rounded: 1234567 with "fff"
            // gives "123". With 'F' trailing zeros go too, so half a second under "FFF" is "5".
            int digits = std::min(n, 7);
            std::string text = padded(fraction, 7).substr(0, digits);
            if (c == 'F') {
                while (!text.empty() && text.back() == '0') text.pop_back();
                // "ss.FFF" drops the point too when nothing follows it.
                if (text.empty() && !out.empty() && out.back() == '.') out.pop_back();
            }
            out += text;
            break;
        }
        case 't': {
            const char* ampm = time.hour() < 12 ? "AM" : "PM";
            out += n == 1 ? std::string(1, ampm[0]) : std::string(ampm);
            break;
        }
        case '\'':
        case '"': {
            // Quoted text is copied as it stands up to the matching quote, or to the end of the
            // pattern if there is none. The index is set directly, so the loop's step by run
            // length must be skipped.
            size_t end = pattern.find(c, i + 1);
            if (end == std::string_view::npos) end = pattern.size();
            out.append(pattern.substr(i + 1, end - i - 1));
            i = std::min(end + 1, pattern.size());
            continue;
        }
        case '\\':
            if (i + 1 < pattern.size()) out += pattern[i + 1];
            i += 2;
            continue;
        case '%':
            i += 1;  // "%d": a custom pattern of one letter
            continue;
        default: out.append(run, c); break;
        }
        i += run;
    }
    return out;
}

}  // namespace engine::text

namespace engine::text {

std::optional<DateTime> parseDateTime(std::string_view text, std::string_view pattern)
{
    if (pattern.size() == 1) {
        std::string_view standard = standardPattern(pattern[0]);
        if (!standard.empty()) pattern = standard;
    }
    // Fields that the pattern lacks keep these values: "08:30" read with "HH:mm" is 08:30 on
    // 0001-01-01.
    int year = 1, month = 1, day = 1, hour = 0, minute = 0, second = 0;
    std::int64_t fraction = 0;
    int pm = -1;  // -1: no AM/PM field
    bool twelveHour = false;
    size_t t = 0;

    // Reads between `minDigits` and `maxDigits` digits.
    auto number = [&](int minDigits, int maxDigits, int& out) {
        int n = 0, v = 0;
        // The upper limit separates fields that touch: with "yyyyMMdd", "20240305" is read as
        // 2024, 03 and 05.
        while (n < maxDigits && t < text.size() && text[t] >= '0' && text[t] <= '9') {
            v = v * 10 + (text[t++] - '0');
            ++n;
        }
        out = v;
        return n >= minDigits;
    };
    auto word = [&](std::string_view w) {
        // The substr call needs t to be no greater than the text length, or it throws. The
        // branches below keep to that by returning at once when a literal or escaped character did
        // not match.
        if (text.substr(t, w.size()).size() != w.size()) return false;
        for (size_t k = 0; k < w.size(); ++k) {
            char a = text[t + k], b = w[k];
            // Setting bit 0x20 makes ASCII letters lower case, so "MAR" matches "Mar". t moves
            // only on a full match, which lets the callers try the next name from the same place.
            if ((a | 0x20) != (b | 0x20)) return false;
        }
        t += w.size();
        return true;
    };

    for (size_t i = 0; i < pattern.size();) {
        char c = pattern[i];
        size_t run = 1;
        while (i + run < pattern.size() && pattern[i + run] == c) ++run;
        int n = static_cast<int>(run);
        bool ok = true;
        switch (c) {
        case 'y':
            ok = n <= 2 ? number(n, 2, year) : number(n, std::max(n, 4), year);
            if (ok && n <= 2) year += year < 50 ? 2000 : 1900;  // two-digit years: 1950..2049
            break;
        case 'M':
            if (n <= 2) {
                ok = number(n, 2, month);
            } else {
                ok = false;
                for (int m = 0; m < 12 && !ok; ++m) {
                    std::string_view name = MONTH_NAMES[m];
                    if (word(n == 3 ? name.substr(0, 3) : name)) {
                        month = m + 1;
                        ok = true;
                    }
                }
            }
            break;
        case 'd':
            if (n <= 2) {
                ok = number(n, 2, day);
            } else {
                ok = false;
                // The weekday must be one of the seven names, but it does not feed into the date.
                for (int d = 0; d < 7 && !ok; ++d) {
                    std::string_view name = DAY_NAMES[d];
                    ok = word(n == 3 ? name.substr(0, 3) : name);
                }
            }
            break;
        case 'H': ok = number(std::min(n, 2), 2, hour); break;
        case 'h':
            ok = number(std::min(n, 2), 2, hour);
            twelveHour = true;
            break;
        case 'm': ok = number(std::min(n, 2), 2, minute); break;
        case 's': ok = number(std::min(n, 2), 2, second); break;
        case 'f': {
            // Needs exactly as many digits as letters, then scales them to ticks: "250" under
            // "fff" is multiplied by 10 four times, giving 2,500,000 ticks or 250 milliseconds.
            int digits = std::min(n, 7), v = 0;
            ok = number(digits, digits, v);
            fraction = v;
            for (int k = digits; k < 7; ++k) fraction *= 10;
            break;
        }
        case 't':
            if (word(n == 1 ? "A" : "AM"))
                pm = 0;
            else if (word(n == 1 ? "P" : "PM"))
                pm = 1;
            else
                ok = false;
            break;
        case '\'':
        case '"': {
            size_t end = pattern.find(c, i + 1);
            if (end == std::string_view::npos) end = pattern.size();
            std::string_view literal = pattern.substr(i + 1, end - i - 1);
            ok = text.substr(t, literal.size()) == literal;
            t += literal.size();
            i = std::min(end + 1, pattern.size());
            if (!ok) return std::nullopt;
            continue;
        }
        case '\\':
            ok = i + 1 < pattern.size() && t < text.size() && text[t] == pattern[i + 1];
            ++t;
            i += 2;
            if (!ok) return std::nullopt;
            continue;
        case '%': i += 1; continue;
        default:
            // Any other character, such as '/' or ':', must appear in the text exactly, once for
            // each repeat.
            for (size_t k = 0; k < run && ok; ++k) ok = t < text.size() && text[t++] == c;
            break;
        }
        if (!ok) return std::nullopt;
        i += run;
    }
    // Text left over after the pattern is a mismatch.
    if (t != text.size()) return std::nullopt;
    if (twelveHour) {
        if (hour < 1 || hour > 12) return std::nullopt;
        // 12 AM becomes 12 % 12 + 0 = 0, 12 PM becomes 0 + 12 = 12, and 3 PM becomes 15. Without
        // an AM/PM field the hour stays as read.
        if (pm >= 0) hour = hour % 12 + (pm ? 12 : 0);
    }
    // Checked here because fromParts would clamp 30 February to a valid day instead of refusing
    // it.
    if (!DateTime::isValidDate(year, month, day) || hour > 23 || minute > 59 || second > 59) return std::nullopt;
    // The fraction is added as ticks, since fromParts takes nothing finer than milliseconds and
    // would lose the last four of the seven digits.
    return DateTime::fromParts(year, month, day, hour, minute, second).addTicks(fraction);
}

}  // namespace engine::text
