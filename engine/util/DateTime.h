#pragma once

#include <chrono>
#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace engine::text {

// A calendar date and time of day with 100 ns resolution, counted in ticks
// since 0001-01-01 00:00:00 of the proleptic Gregorian calendar, the way the
// game's original runtime stores time. It carries no time zone: whether a
// value is local or UTC is up to whoever made it (the engine's wall clock
// gives both).
class DateTime {
public:
    static constexpr std::int64_t TICKS_PER_MILLISECOND = 10'000;
    static constexpr std::int64_t TICKS_PER_SECOND = 10'000'000;
    static constexpr std::int64_t TICKS_PER_DAY = 864'000'000'000;
    static constexpr std::int64_t UNIX_EPOCH_TICKS = 621'355'968'000'000'000;  // 1970-01-01
    static constexpr std::int64_t MAX_TICKS = 3'155'378'975'999'999'999;       // 9999-12-31 23:59:59.9999999

    DateTime() = default;  // 0001-01-01 00:00:00
    // Out-of-range ticks are clamped to [0, MAX_TICKS].
    static DateTime fromTicks(std::int64_t ticks);
    // Year, month and day are clamped into range (April 31 becomes April 30);
    // time fields simply add up (minute 90 is 1:30). Check isValidDate first
    // when the fields come from outside.
    static DateTime fromParts(int year, int month, int day, int hour = 0, int minute = 0, int second = 0,
                              int millisecond = 0);
    static bool isValidDate(int year, int month, int day);
    static DateTime fromUnixSeconds(std::int64_t seconds);
    static DateTime fromUnixMilliseconds(std::int64_t milliseconds);
    static DateTime fromTimePoint(std::chrono::system_clock::time_point time);  // as UTC

    std::int64_t ticks() const { return m_ticks; }
    // Whole seconds since 1970-01-01 (rounded towards minus infinity).
    std::int64_t unixSeconds() const;
    std::int64_t unixMilliseconds() const;

    int year() const;
    int month() const;
    int day() const;
    int hour() const;
    int minute() const;
    int second() const;
    int millisecond() const;
    int dayOfWeek() const;  // 0 = Sunday
    int dayOfYear() const;  // 1-based

    DateTime addTicks(std::int64_t ticks) const { return fromTicks(m_ticks + ticks); }
    DateTime addSeconds(double seconds) const;
    DateTime addDays(double days) const;

    auto operator<=>(const DateTime&) const = default;

private:
    explicit DateTime(std::int64_t ticks) : m_ticks(ticks) {}
    std::int64_t m_ticks = 0;
};

// Formats with the invariant culture's custom date patterns: yyyy yy y, MM M
// MMM MMMM, dd d ddd dddd, HH H, hh h, mm m, ss s, f..fffffff, F..FFFFFFF,
// tt t (AM/PM), ':' and '/' as themselves, 'quoted' and "quoted" literals, \x
// escapes; any other character is copied. A one-letter pattern is a standard
// format: d "MM/dd/yyyy", D "dddd, dd MMMM yyyy", t "HH:mm", T "HH:mm:ss",
// g "MM/dd/yyyy HH:mm", G "MM/dd/yyyy HH:mm:ss", s sortable, u universal,
// o round-trip. An empty pattern means "G".
std::string formatDateTime(const DateTime& time, std::string_view pattern);

// DateTime.TryParseExact with the invariant culture: the text must follow the
// pattern exactly (same letters as formatDateTime; one-letter forms such as
// "M" or "H" take one or two digits, "yyyy" four, "fff" exactly three,
// "MMM" / "MMMM" month names, "tt" AM/PM). Fails on a date that does not
// exist (February 30) or a field out of range. Fields the pattern lacks are
// taken from 0001-01-01 00:00:00 (the runtime would use today for a time-only
// pattern; take the date from the clock where that matters).
std::optional<DateTime> parseDateTime(std::string_view text, std::string_view pattern);

}  // namespace engine::text
