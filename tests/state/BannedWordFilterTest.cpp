/*
 * Checks that a filter built from one text list masks each listed word with one asterisk per
 * character. A match must have the same case and stand as a whole word, and an underscore counts
 * as part of a word, so "abc_" stays.
 */
#include "state/BannedWordFilter.h"

#include <gtest/gtest.h>

namespace {

using orvex::BannedWordFilter;

TEST(BannedWordFilterTest, MasksWholeSameCaseWordsOnly)
{
    const BannedWordFilter filter("abc");
    struct Case {
        const char* in;
        const char* out;
    } cases[] = {
        {"abc abcd ABC", "*** abcd ABC"}, {"xabc abc_ abc.", "xabc abc_ ***."},
        {"abc,abc", "***,***"},           {"(abc)", "(***)"},
        {"nothing here", "nothing here"},
    };
    for (const Case& c : cases) EXPECT_EQ(filter.Filter(c.in), c.out) << c.in;
}

TEST(BannedWordFilterTest, ListSplitsAtLineBreaksAndBlanksAndStripsTabsAndCarriageReturns)
{
    // Double spaces, the tab-only remainder and empty lines add no words, so the count is 4.
    const BannedWordFilter filter("one\r\ntwo  three\n\tfour\t\n\n");
    EXPECT_EQ(filter.wordCount(), 4u);
    EXPECT_EQ(filter.Filter("one two three four five"), "*** *** ***** **** five");
}

TEST(BannedWordFilterTest, MetacharactersInTheListAreLiteral)
{
    // Unescaped, "a.c" would mask "abc", "x|y" would mask every x, and "[z"
    // would break the whole pattern.
    const BannedWordFilter filter("a.c x|y [z q+");
    EXPECT_EQ(filter.Filter("abc x y a.c x|y"), "abc x y *** ***");
    EXPECT_EQ(filter.Filter("q q+ qq"), "q q+ qq");  // "q+" ends in a non-word character: never a whole word
    // The end of "q+" is a word boundary here because a word character follows the plus sign.
    EXPECT_EQ(filter.Filter("q+a"), "**a");
}

TEST(BannedWordFilterTest, CountsCharactersNotBytes)
{
    // In UTF-8 this word is five bytes but four characters, hence four asterisks.
    const BannedWordFilter filter("café");
    EXPECT_EQ(filter.Filter("un café noir"), "un **** noir");
}

TEST(BannedWordFilterTest, EmptyResultAndEmptyListReturnTheInput)
{
    const BannedWordFilter empty(" \n\t ");
    EXPECT_EQ(empty.wordCount(), 0u);
    EXPECT_EQ(empty.Filter("abc"), "abc");
    EXPECT_EQ(BannedWordFilter("abc").Filter(""), "");
    EXPECT_EQ(BannedWordFilter().Filter("abc"), "abc");
}

}  // namespace
