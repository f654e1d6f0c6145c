/*
 * Tests the Unicode layer: conversion between UTF-8 and UTF-16, character classes, case mapping,
 * regular expressions and collation. Text is held in UTF-8 strings, but lengths, offsets and match
 * positions are counted in UTF-16 units, and many expected numbers here depend on that difference.
 * The culture and the collation locale are process-wide settings, so the tests that change them
 * set them again before they end. Invalid input is expected to give a replacement character or an
 * error state, not an exception.
 */
#include <gtest/gtest.h>

#include "engine/util/Collator.h"
#include "engine/util/Regex.h"
#include "engine/util/Unicode.h"
#include "engine/util/Utf.h"

namespace {

using engine::Regex;
using engine::RegexOptions;

TEST(Utf, Utf16LengthsAndSubstrings)
{
    const std::string text = "a\u00e9\u4e2d\U0001F3B5z";  // a é 中 🎵 z
    EXPECT_EQ(engine::utf::utf16Length(text), 6u);        // the emoji takes two units
    EXPECT_EQ(engine::utf::toUtf16(text).size(), 6u);
    EXPECT_EQ(engine::utf::toUtf8(engine::utf::toUtf16(text)), text);
    // Start and length count units, not bytes: these two units are é and 中, which take five bytes
    // in UTF-8.
    EXPECT_EQ(engine::utf::substringUtf16(text, 1, 2), "\u00e9\u4e2d");
    EXPECT_EQ(engine::utf::substringUtf16(text, 3, 2), "\U0001F3B5");
    EXPECT_EQ(engine::utf::substringUtf16(text, 4), "\uFFFDz");  // cut through the pair
    // A start beyond the end gives an empty string and does not throw.
    EXPECT_EQ(engine::utf::substringUtf16(text, 99, 3), "");
    // The emoji is one code point but two units, hence 5 here against 6 above.
    EXPECT_EQ(engine::utf::toCodePoints(text).size(), 5u);
    EXPECT_EQ(engine::utf::fromCodePoints(U"\u00e9\U0001F3B5"), "\u00e9\U0001F3B5");
}

TEST(Utf, APrefixNeverEndsInsideALetter)
{
    const std::string text = "a\u00e9\u4e2d\U0001F3B5z";  // a é 中 🎵 z: 1, 2, 3, 4 and 1 bytes
    // maxUnits is an upper limit, so the kept text may be shorter. Limits 3 and 4 keep the same
    // three letters, and the emoji appears only at 5.
    struct Case {
        std::size_t maxUnits;
        std::string kept;
    } cases[] = {
        {0, ""},
        {1, "a"},
        {2, "a\u00e9"},
        {3, "a\u00e9\u4e2d"},
        {4, "a\u00e9\u4e2d"},  // the emoji's two units do not fit: it is left out whole
        {5, "a\u00e9\u4e2d\U0001F3B5"},
        {6, text},
        {99, text},
    };
    for (const Case& c : cases) {
        const std::string kept = engine::utf::prefixUtf16(text, c.maxUnits);
        EXPECT_EQ(kept, c.kept) << c.maxUnits;
        EXPECT_TRUE(engine::utf::isValid(kept)) << c.maxUnits;
    }
    // Bytes that are no letter count as one unit each and pass through as they are.
    EXPECT_EQ(engine::utf::prefixUtf16("a\xFF"
                                       "bc",
                                       3),
              "a\xFF"
              "b");
}

TEST(Utf, InvalidInputBecomesReplacementCharacter)
{
    // 0xC3 opens a two-byte sequence, so it is invalid at the end of the text and valid once 0xA9
    // follows.
    EXPECT_FALSE(engine::utf::isValid("ab\xC3"));
    EXPECT_TRUE(engine::utf::isValid("ab\xC3\xA9"));
    EXPECT_EQ(engine::utf::sanitize("a\xFF"
                                    "b"),
              "a\uFFFDb");
    EXPECT_EQ(engine::utf::toUtf8(std::u16string{u'a', char16_t(0xD800), u'b'}), "a\uFFFDb");
    EXPECT_EQ(engine::utf::utf16Length("\xE4\xB8"), 1u);  // a truncated sequence counts as one U+FFFD
}

TEST(UnicodeChars, RuntimeCharacterClassesOnUtf16Units)
{
    using namespace engine::unicode;
    // These functions see one UTF-16 unit at a time. A character outside the basic plane arrives
    // as two halves, and neither half belongs to any class, as the 0xD83C row shows.
    struct Case {
        char16_t unit;
        bool letter, digit, letterOrDigit, white, upper;
    } cases[] = {
        {u'a', true, false, true, false, false},
        {u'Z', true, false, true, false, true},
        {u'\u00e9', true, false, true, false, false},
        {u'\u4e2d', true, false, true, false, false},
        {u'7', false, true, true, false, false},
        {u'\u0663', false, true, true, false, false},  // Arabic-Indic 3
        {u'\u00b2', false, false, false, false, false},
        {u'_', false, false, false, false, false},
        {u' ', false, false, false, true, false},
        {u'\u00a0', false, false, false, true, false},
        {u'\u3000', false, false, false, true, false},
        {u'\t', false, false, false, true, false},
        {char16_t(0xD83C), false, false, false, false, false},  // a surrogate half is nothing
    };
    for (const auto& c : cases) {
        EXPECT_EQ(isLetter(c.unit), c.letter) << int(c.unit);
        EXPECT_EQ(isDigit(c.unit), c.digit) << int(c.unit);
        EXPECT_EQ(isLetterOrDigit(c.unit), c.letterOrDigit) << int(c.unit);
        EXPECT_EQ(isWhiteSpace(c.unit), c.white) << int(c.unit);
        EXPECT_EQ(isUpper(c.unit), c.upper) << int(c.unit);
    }
    // Superscript two is a number but not a decimal digit, which is why its row above has digit
    // set to false.
    EXPECT_TRUE(isNumber(u'\u00b2'));
    EXPECT_TRUE(isPunctuation(u'!'));
    EXPECT_TRUE(isSurrogate(char16_t(0xDC00)));
}

TEST(UnicodeCase, InvariantAndCultureMapping)
{
    using namespace engine::unicode;
    EXPECT_EQ(toUpperInvariant("straße café"), "STRAßE CAFÉ");  // simple mapping keeps the length
    // The last sigma becomes the ordinary σ, not the word-final ς, because each character is
    // mapped without looking at its neighbours.
    EXPECT_EQ(toLowerInvariant("ÀÉÎ ΣΑΣ"), "àéî σασ");
    EXPECT_EQ(toUpper("istanbul", "tr-TR"), "\u0130STANBUL");
    EXPECT_EQ(toLower("ISTANBUL", "tr"), "\u0131stanbul");
    EXPECT_EQ(toUpper("istanbul", "en-US"), "ISTANBUL");

    // The one-argument toUpper reads this process-wide culture. It is switched again below so that
    // later tests do not inherit the Turkish mapping.
    setCurrentCulture("tr-TR");
    EXPECT_EQ(toUpper("i"), "\u0130");
    setCurrentCulture("");
    EXPECT_EQ(toUpper("i"), "I");

    EXPECT_EQ(compareOrdinalIgnoreCase("Hello", "hELLO"), 0);
    EXPECT_LT(compareOrdinalIgnoreCase("apple", "Banana"), 0);
    EXPECT_GT(compareOrdinalIgnoreCase("_", "a"), 0);  // '_' (0x5F) sorts after 'A' (0x41) once upper-cased
}

TEST(RegexWordClass, AccentedLettersAreWordCharacters)
{
    // Both anchors are needed, since isMatch accepts a hit anywhere and would otherwise find the a
    // in a-b.
    Regex word("^\\w+$");
    ASSERT_TRUE(word.valid()) << word.error();
    // Word characters are letters, combining marks, decimal digits and connectors such as the
    // underscore. The Roman numeral Ⅻ is a letter-like number and ⓐ a symbol, so neither counts.
    struct Case {
        const char* text;
        bool word;
    } cases[] = {
        {"café", true}, {"straße", true}, {"日本語", true}, {"a_1", true}, {"e\u0301", true},  // combining acute (Mn)
        {"a-b", false}, {"Ⅻ", false},     {"ⓐ", false},     {"", false},   {"a b", false},
    };
    for (const auto& c : cases) EXPECT_EQ(word.isMatch(c.text), c.word) << c.text;

    Regex bounded("\\bété\\b");
    EXPECT_TRUE(bounded.isMatch("un été chaud"));
    // The s after the second é is a word character too, so there is no boundary where the pattern
    // demands one.
    EXPECT_FALSE(bounded.isMatch("étés"));
    // \B needs word characters on both sides, here f and é. If é did not count as one, this
    // position would be a boundary and the match would fail.
    EXPECT_EQ(Regex("\\Bé").match("café").index, 3u);
    EXPECT_TRUE(Regex("[\\w-]+$").isMatch("naïve-name"));
    // The double negative means word characters except digits: the class excludes non-word
    // characters and digits alike.
    EXPECT_TRUE(Regex("^[^\\W\\d]+$").isMatch("élan"));
    EXPECT_FALSE(Regex("^[^\\W\\d]+$").isMatch("élan2"));
}

TEST(RegexMatching, MatchesGroupsIndicesAndOptions)
{
    Regex re("(?<artist>\\w+) - (\\d+)");
    ASSERT_TRUE(re.valid());
    // Named and unnamed groups share one numbering from left to right, so artist is 1 and the
    // digits are 2.
    EXPECT_EQ(re.groupCount(), 2u);
    EXPECT_EQ(re.groupNumber("artist"), 1);
    // Indices count UTF-16 units, so they match the original's positions.
    auto m = re.match("\U0001F3B5 Ünder - 42!");
    ASSERT_TRUE(m.success);
    // The emoji takes units 0 and 1 and the space unit 2. The five letters and the three
    // characters of the dash part then put 42 at 11.
    EXPECT_EQ(m.index, 3u);
    EXPECT_EQ(m.value, "Ünder - 42");
    EXPECT_EQ(m.group(1).value, "Ünder");
    EXPECT_EQ(m.group(2).value, "42");
    EXPECT_EQ(m.group(2).index, 11u);
    // Asking for a group the pattern does not have returns an unsuccessful group, so callers can
    // test it without a range check.
    EXPECT_FALSE(m.group(7).success);

    EXPECT_FALSE(Regex("abc").isMatch("ABC"));
    EXPECT_TRUE(Regex("abc", RegexOptions::IgnoreCase).isMatch("ABC"));
    EXPECT_TRUE(Regex("ÉTÉ", RegexOptions::IgnoreCase).isMatch("été"));
    EXPECT_TRUE(Regex("^b$", RegexOptions::Multiline).isMatch("a\nb\nc"));
    EXPECT_FALSE(Regex("a.b").isMatch("a\nb"));
    EXPECT_TRUE(Regex("a.b", RegexOptions::Singleline).isMatch("a\nb"));

    auto all = Regex("\\d+").matches("a1bb22ccc333");
    ASSERT_EQ(all.size(), 3u);
    EXPECT_EQ(all[2].value, "333");
    EXPECT_EQ(all[2].index, 9u);
    // The search starts at unit 1, but the reported index still counts from the beginning of the
    // text.
    EXPECT_EQ(Regex("\\d").match("1a2", 1).index, 2u);

    // Class syntax of the runtime: '[' literal inside a class, subtraction.
    EXPECT_TRUE(Regex("^[[]x$").isMatch("[x"));
    // The nested class is taken away from the range, leaving the consonants, so bad fails on its
    // a.
    EXPECT_TRUE(Regex("^[a-z-[aeiou]]+$").isMatch("bcd"));
    EXPECT_FALSE(Regex("^[a-z-[aeiou]]+$").isMatch("bad"));
    EXPECT_TRUE(Regex("^[:a]+$").isMatch("a:a"));
}

TEST(RegexReplace, RuntimeReplacementSyntax)
{
    Regex re("(\\w+)@(?<host>\\w+)");
    // $& and $0 insert the whole match, the backtick form the text before it, the apostrophe form
    // the text after it, and $+ the last group. References to unknown groups stay as written. With
    // only two groups, $10 is read as $1 followed by a literal 0, giving user0.
    struct Case {
        const char* replacement;
        const char* out;
    } cases[] = {
        {"$2:$1", "x host:user y"},  {"${host}", "x host y"},    {"$$1", "x $1 y"},    {"[$0]", "x [user@host] y"},
        {"[$&]", "x [user@host] y"}, {"$`", "x x  y"},           {"$'", "x  y y"},     {"$9", "x $9 y"},
        {"$+", "x host y"},          {"${nope}", "x ${nope} y"}, {"$10", "x user0 y"},
    };
    for (const auto& c : cases) EXPECT_EQ(re.replace("x user@host y", c.replacement), c.out) << c.replacement;

    EXPECT_EQ(Regex("a").replace("aaaa", "b", 2), "bbaa");
    EXPECT_EQ(Regex("\\s+").replace("  many   spaces ", " "), " many spaces ");
    EXPECT_EQ(Regex("\\d+").replace("a1b22", [](const engine::RegexMatch& m) { return "<" + m.value + ">"; }),
              "a<1>b<22>");
    // x* matches the empty string at all four positions, the end included. Each empty match must
    // still move the search forward, or the loop would never finish.
    EXPECT_EQ(Regex("x*").replace("abc", "-"), "-a-b-c-");
    EXPECT_EQ(Regex(",").split("a,b,,c"), (std::vector<std::string>{"a", "b", "", "c"}));
    // Text captured by a group in the separator is returned between the parts; the comma pattern
    // above has no group, so its separators vanish.
    EXPECT_EQ(Regex("(-)").split("a-b"), (std::vector<std::string>{"a", "-", "b"}));
    EXPECT_EQ(Regex::escape("a.b*c (d) [e] #1"), "a\\.b\\*c\\ \\(d\\)\\ \\[e]\\ \\#1");
    EXPECT_TRUE(Regex("^" + Regex::escape("1+1=2?") + "$").isMatch("1+1=2?"));
}

TEST(RegexErrors, InvalidPatternReportsInsteadOfThrowing)
{
    // In turn: an unclosed group, an unclosed class, a quantifier with nothing to repeat and a
    // duplicate group name.
    for (const char* pattern : {"(", "[a-", "*x", "(?<n>a)(?<n>b)"}) {
        Regex re(pattern);
        EXPECT_FALSE(re.valid()) << pattern;
        EXPECT_FALSE(re.error().empty());
        EXPECT_FALSE(re.isMatch("anything"));
        EXPECT_FALSE(re.match("anything").success);
        // Replacing with an invalid pattern returns the input unchanged, so callers that skip
        // valid() do not lose their text.
        EXPECT_EQ(re.replace("keep", "x"), "keep");
    }
}

TEST(Collation, RootLocaleOrderAndKeys)
{
    engine::Collator root;
    EXPECT_LT(root.compare("a", "B"), 0);
    EXPECT_LT(root.compare("B", "c"), 0);
    EXPECT_LT(root.compare("a", "A"), 0);  // case breaks ties only
    EXPECT_LT(root.compare("resume", "résumé"), 0);
    EXPECT_LT(root.compare("résumé", "resumes"), 0);  // accents weigh less than letters

    std::vector<std::string> titles{"zebra", "Apple", "éclair", "banana", "Eclair", "apple"};
    root.sort(titles);
    // An accent difference outweighs a case difference, so Eclair comes before éclair despite its
    // capital, while apple and Apple are ordered by case alone.
    EXPECT_EQ(titles, (std::vector<std::string>{"apple", "Apple", "banana", "Eclair", "éclair", "zebra"}));

    // Sort keys order the same way as compare.
    for (size_t i = 0; i + 1 < titles.size(); ++i)
        EXPECT_LT(root.sortKey(titles[i]), root.sortKey(titles[i + 1])) << titles[i];

    // Secondary strength compares letters and accents and ignores case.
    engine::Collator ignoreCase("", engine::Collator::Strength::Secondary);
    EXPECT_EQ(ignoreCase.compare("Apple", "apple"), 0);
    EXPECT_NE(ignoreCase.compare("eclair", "éclair"), 0);

    // Swedish puts "ä" after "z"; root keeps it by "a".
    engine::Collator swedish("sv-SE");
    EXPECT_GT(swedish.compare("ä", "z"), 0);
    EXPECT_LT(root.compare("ä", "z"), 0);

    // Holding on to the collator from before the locale switch makes it possible to check that the
    // switch installs a new one and leaves the old one untouched.
    auto before = engine::Collator::current();
    engine::Collator::setCurrentLocale("sv");
    EXPECT_GT(engine::Collator::current()->compare("ä", "z"), 0);
    EXPECT_LT(before->compare("ä", "z"), 0);  // handed-out collators do not change
    engine::Collator::setCurrentLocale("");
}

}  // namespace
