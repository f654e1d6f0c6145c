/*
 * Tests the text utilities of engine::text: the tick-based DateTime with its formatter and parser,
 * composite formatting with numbered placeholders, and the string helpers. DateTime values are
 * built from calendar parts or Unix times and checked both as raw tick counts and as formatted
 * text. The parser tests use the formatter to display what was parsed, so a formatter fault can
 * surface there too. Most checks are tables whose rows pair an input with its expected text.
 */
#include <gtest/gtest.h>

#include "engine/util/DateTime.h"
#include "engine/util/Format.h"
#include "engine/util/Strings.h"

namespace {

namespace text = engine::text;
using text::DateTime;

TEST(DateTimeTicks, KnownInstantsAndUnixConversions)
{
    EXPECT_EQ(DateTime::fromParts(1970, 1, 1).ticks(), DateTime::UNIX_EPOCH_TICKS);
    EXPECT_EQ(DateTime::fromParts(1, 1, 1).ticks(), 0);
    // A millisecond holds 10,000 ticks, so the start of the last millisecond lies 9,999 ticks
    // before the maximum.
    EXPECT_EQ(DateTime::fromParts(9999, 12, 31, 23, 59, 59, 999).ticks(), DateTime::MAX_TICKS - 9'999);
    // 2000-02-29 12:34:56.789 computed by hand: 730178 days after year 1.
    DateTime leap = DateTime::fromParts(2000, 2, 29, 12, 34, 56, 789);
    // The time part comes to 43,200 + 2,040 + 56 = 45,296 seconds, with the milliseconds added
    // separately.
    EXPECT_EQ(leap.ticks(), 730178 * DateTime::TICKS_PER_DAY + (12 * 3600 + 34 * 60 + 56) * DateTime::TICKS_PER_SECOND +
                                789 * DateTime::TICKS_PER_MILLISECOND);
    EXPECT_EQ(leap.year(), 2000);
    EXPECT_EQ(leap.month(), 2);
    EXPECT_EQ(leap.day(), 29);
    EXPECT_EQ(leap.hour(), 12);
    EXPECT_EQ(leap.minute(), 34);
    EXPECT_EQ(leap.second(), 56);
    EXPECT_EQ(leap.millisecond(), 789);
    EXPECT_EQ(leap.dayOfWeek(), 2);  // a Tuesday
    // January's 31 days plus 29 in February.
    EXPECT_EQ(leap.dayOfYear(), 60);

    DateTime t = DateTime::fromUnixSeconds(1'700'000'000);  // 2023-11-14 22:13:20 UTC
    EXPECT_EQ(text::formatDateTime(t, "yyyy-MM-dd HH:mm:ss"), "2023-11-14 22:13:20");
    EXPECT_EQ(t.unixSeconds(), 1'700'000'000);
    // One millisecond before the epoch is -0.001 seconds; division that truncates toward zero
    // would give 0 here.
    EXPECT_EQ(DateTime::fromUnixMilliseconds(-1).unixSeconds(), -1);  // floors before the epoch
    EXPECT_EQ(DateTime::fromUnixMilliseconds(-1).unixMilliseconds(), -1);
    EXPECT_FALSE(DateTime::isValidDate(2023, 2, 29));
    EXPECT_TRUE(DateTime::isValidDate(2024, 2, 29));
    // April has 30 days, so fromParts pulls day 31 back to the last valid one instead of failing.
    // Callers that must reject such dates need isValidDate or the parser.
    EXPECT_EQ(DateTime::fromParts(2023, 4, 31).day(), 30);
}

TEST(DateTimeFormat, PatternTable)
{
    // 67 ms plus 8,900 ticks make a fraction of .0678900, which has both a leading zero and
    // trailing zeros for the fraction patterns to handle.
    DateTime t = DateTime::fromParts(2024, 3, 7, 15, 4, 5, 67).addTicks(8900);
    // Lower-case f prints a fixed number of fraction digits, while upper-case F drops trailing
    // zeros. A pattern of one letter names a standard format, such as G or s; the percent sign in
    // %d makes the single letter a custom field. Quotes and backslashes keep letters literal.
    struct Case {
        const char* pattern;
        const char* text;
    } cases[] = {
        {"MM/dd/yyyy HH:mm:ss", "03/07/2024 15:04:05"},
        {"yyyy-MM-dd", "2024-03-07"},
        {"HH:mm", "15:04"},
        {"dd.MM.yyyy", "07.03.2024"},
        {"M/d/yy h:m:s tt", "3/7/24 3:4:5 PM"},
        {"hh:mm t", "03:04 P"},
        {"ss.fff", "05.067"},
        {"ss.fffffff", "05.0678900"},
        {"ss.FFFFFFF", "05.06789"},
        {"ddd, dd MMM yyyy", "Thu, 07 Mar 2024"},
        {"dddd MMMM", "Thursday March"},
        {"'Day' d 'of' M", "Day 7 of 3"},
        {"\\d\\a\\y d", "day 7"},
        {"%d", "7"},
        {"G", "03/07/2024 15:04:05"},
        {"s", "2024-03-07T15:04:05"},
        {"yyyyMMddHHmmss", "20240307150405"},
    };
    for (const auto& c : cases) EXPECT_EQ(text::formatDateTime(t, c.pattern), c.text) << c.pattern;
    DateTime midnight = DateTime::fromParts(2024, 1, 1);
    // Hour 0 prints as 12 on the 12-hour clock. With no fraction left, FFF also removes the dot in
    // front of it.
    EXPECT_EQ(text::formatDateTime(midnight, "h tt ss.FFF"), "12 AM 00");
}

TEST(CompositeFormat, PlaceholdersAlignmentAndEscapes)
{
    // The got strings are all built while the array is initialised. Placeholders may appear in any
    // order and more than once, and malformed ones are copied through as text instead of raising
    // an error. A positive width aligns right, a negative one left. Width counts characters, not
    // bytes: é takes two bytes in UTF-8 but still gets two spaces of padding in a field of 3.
    struct Case {
        std::string got;
        const char* want;
    } cases[] = {
        {text::format("{0}: {1}", "Score", 1234), "Score: 1234"},
        {text::format("{1:F2} / {0:n0}", 1234567, 3.14159), "3.14 / 1,234,567"},
        {text::format("[{0,5}|{0,-5}]", 42), "[   42|42   ]"},
        {text::format("{0:D2}:{1:D2}", 3, 7), "03:07"},
        {text::format("{{literal}} {0}", true), "{literal} True"},
        {text::format("{0} {2}", "a", "b"), "a {2}"},  // index past the arguments is kept
        {text::format("open {0", 1), "open {0"},
        {text::format("{x} {0}", 5), "{x} 5"},
        {text::format("{0}", 0.9f), "0.9"},
        {text::format("{0}", 1.0 / 3.0), "0.333333333333333"},
        {text::format("{0:yyyy-MM-dd}", DateTime::fromParts(2021, 12, 1)), "2021-12-01"},
        {text::format("{0,3}|", "é"), "  é|"},
        {text::format("{0}{1}", 'x', std::string("yz")), "xyz"},
        {text::format("no placeholders"), "no placeholders"},
    };
    for (const auto& c : cases) EXPECT_EQ(c.got, c.want);
}

TEST(StringHelpers, TrimSplitReplace)
{
    EXPECT_EQ(text::trim(" \t\n hi there \r\n"), "hi there");
    EXPECT_EQ(text::trim("\u00A0\u3000wide\u2003"), "wide");  // Unicode spaces count
    EXPECT_EQ(text::trim("   "), "");
    EXPECT_EQ(text::trimStart("  a "), "a ");
    EXPECT_EQ(text::trimEnd("  a "), "  a");
    // The second argument lists the characters to strip from both ends, and the inner dash stays.
    EXPECT_EQ(text::trim("--a-b--", "-"), "a-b");
    EXPECT_TRUE(text::isNullOrWhiteSpace(" \t"));
    EXPECT_FALSE(text::isNullOrWhiteSpace(" x"));

    using V = std::vector<std::string>;
    // Three separators always delimit four parts, so the doubled and the trailing comma each
    // contribute an empty one.
    EXPECT_EQ(text::split("a,,b,", ','), (V{"a", "", "b", ""}));
    EXPECT_EQ(text::split("a,,b,", ',', text::SplitOptions::RemoveEmpty), (V{"a", "b"}));
    EXPECT_EQ(text::split("", ','), (V{""}));
    EXPECT_EQ(text::split("", ',', text::SplitOptions::RemoveEmpty), V{});
    EXPECT_EQ(text::join({"a", "b", "c"}, ", "), "a, b, c");

    EXPECT_EQ(text::replaceAll("aaa", "a", "aa"), "aaaaaa");  // no re-scan of replaced text
    EXPECT_EQ(text::replaceAll("a.b.c", ".", ""), "abc");
    EXPECT_EQ(text::replaceAll("abc", "", "x"), "abc");
}

TEST(StringHelpers, IgnoreCaseComparisons)
{
    // The case pairs go beyond ASCII, so a byte-wise comparison that folds only A to Z would fail
    // here.
    EXPECT_TRUE(text::equalsIgnoreCase("Ünïcode", "üNÏCODE"));
    EXPECT_FALSE(text::equalsIgnoreCase("abc", "abd"));
    EXPECT_TRUE(text::startsWithIgnoreCase("CustomSongs/x", "customsongs"));
    EXPECT_TRUE(text::endsWithIgnoreCase("Song.ORVEX", ".orvex"));
    // The suffix is longer than the text; the lengths have to be compared before any offset is
    // computed from them.
    EXPECT_FALSE(text::endsWithIgnoreCase("orvex", "song.orvex"));
    EXPECT_TRUE(text::containsIgnoreCase("The Quick Fox", "QUICK"));
    EXPECT_TRUE(text::containsIgnoreCase("anything", ""));
}

}  // namespace

namespace {

TEST(DateTimeParse, ExactPatternsRoundTripAndRejectBadDates)
{
    // Fields the pattern does not mention default to 1 January of year 1 at midnight, so a bare
    // 05.067 lands in year 1. The whole text must be consumed, and doubled letters demand two
    // digits: 3/7/2024 is refused under MM/dd/yyyy. Ranges are checked as well, which rules out 30
    // February, hour 24 and hour 13 beside PM. On the 12-hour clock 12 AM is hour 0.
    struct Case {
        const char* text;
        const char* pattern;
        const char* expect;  // as "yyyy-MM-dd HH:mm:ss.fff", or nullptr when refused
    } cases[] = {
        {"03/07/2024 15:04:05", "MM/dd/yyyy HH:mm:ss", "2024-03-07 15:04:05.000"},
        {"2024-03-07", "yyyy-MM-dd", "2024-03-07 00:00:00.000"},
        {"7.3.2024", "d.M.yyyy", "2024-03-07 00:00:00.000"},
        {"3/7/24 3:04 PM", "M/d/yy h:mm tt", "2024-03-07 15:04:00.000"},
        {"12:00 AM", "hh:mm tt", "0001-01-01 00:00:00.000"},
        {"05.067", "ss.fff", "0001-01-01 00:00:05.067"},
        {"07 Mar 2024", "dd MMM yyyy", "2024-03-07 00:00:00.000"},
        {"2024-03-07T15:04:05", "s", "2024-03-07 15:04:05.000"},
        {"Day 7", "'Day' d", "0001-01-07 00:00:00.000"},
        {"02/30/2024 00:00:00", "MM/dd/yyyy HH:mm:ss", nullptr},
        {"03/07/2024 24:00:00", "MM/dd/yyyy HH:mm:ss", nullptr},
        {"03/07/2024", "MM/dd/yyyy HH:mm:ss", nullptr},
        {"03/07/2024 15:04:05 extra", "MM/dd/yyyy HH:mm:ss", nullptr},
        {"3/7/2024", "MM/dd/yyyy", nullptr},
        {"13:00 PM", "hh:mm tt", nullptr},
    };
    for (const auto& c : cases) {
        auto parsed = text::parseDateTime(c.text, c.pattern);
        if (!c.expect) {
            EXPECT_FALSE(parsed.has_value()) << c.text;
            continue;
        }
        // The assertion stops the test before the next line dereferences an empty optional.
        ASSERT_TRUE(parsed.has_value()) << c.text;
        EXPECT_EQ(text::formatDateTime(*parsed, "yyyy-MM-dd HH:mm:ss.fff"), c.expect) << c.text;
    }
    // The pattern below keeps three fraction digits, so the value is chosen with whole
    // milliseconds; finer ticks would be lost and the comparison would fail.
    DateTime t = DateTime::fromParts(1999, 12, 31, 23, 59, 58, 123);
    EXPECT_EQ(text::parseDateTime(text::formatDateTime(t, "MM/dd/yyyy HH:mm:ss.fff"), "MM/dd/yyyy HH:mm:ss.fff"), t);
}

}  // namespace
