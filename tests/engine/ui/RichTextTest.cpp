/*
 * Checks rich text at three levels: the text left once tags are gone, the width a string takes,
 * and the place of each glyph. Strip and LayOut are called directly, without a fixture. The table
 * tests print a case's markup when it fails, so one bad row can be found among many.
 */
#include "engine/ui/RichText.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

using RichText::CHARACTER_ADVANCE;

TEST(RichText, StripsKnownTagsAndKeepsUnknownOnes)
{
    struct Case {
        const char* text;
        const char* plain;
    };
    const Case cases[] = {
        {"plain", "plain"},
        {"<b>bold</b> <i>it</i>", "bold it"},
        {"<size=66%><color=#7B787E>Artist</color></size>", "Artist"},
        {"<#ff0000>red</color>", "red"},
        {"a<br>b", "a\nb"},
        {"x < y > z", "x < y > z"},  // not a tag: unknown name
        {"<notatag>kept", "<notatag>kept"},
        {"open <b never closed", "open <b never closed"},
        {"<<b>>", "<>"},  // the inner <b> is a tag, the outer brackets are text
        {"<noparse><b></noparse>x", "<b>x"},
        {"<COLOR=\"red\">up</COLOR>", "up"},
    };
    for (const Case& c : cases) EXPECT_EQ(RichText::Strip(c.text), c.plain) << c.text;
}

TEST(RichText, WidthCountsVisibleCharactersAtTheirSize)
{
    struct Case {
        const char* text;
        float fontSize;
        float width;
    };
    // A percentage or a signed size works from the base size: at 10, 50% gives 5 and +5 gives 15.
    // Closing the tag brings the base size back. A sprite counts as one character.
    const Case cases[] = {
        {"", 10.0f, 0.0f},
        {"abcd", 10.0f, 4 * CHARACTER_ADVANCE * 10.0f},
        {"<b>ab</b>cd", 10.0f, 4 * CHARACTER_ADVANCE * 10.0f},
        {"ab<size=50%>cd</size>", 10.0f, (2 * 10.0f + 2 * 5.0f) * CHARACTER_ADVANCE},
        {"<size=20>a</size>a", 10.0f, (20.0f + 10.0f) * CHARACTER_ADVANCE},
        {"<size=+5>a", 10.0f, 15.0f * CHARACTER_ADVANCE},
        {"abc\nabcdef\nab", 2.0f, 6 * CHARACTER_ADVANCE * 2.0f},    // the widest line
        {"\xC3\xA9t\xC3\xA9", 2.0f, 3 * CHARACTER_ADVANCE * 2.0f},  // code points, not bytes
        {"<sprite=3>x", 2.0f, 2 * CHARACTER_ADVANCE * 2.0f},
    };
    for (const Case& c : cases) EXPECT_FLOAT_EQ(RichText::LayOut(c.text, c.fontSize).width, c.width) << c.text;
}

TEST(RichText, GlyphsKnowTheirSourceOffsetLineAndPosition)
{
    RichText::Layout layout = RichText::LayOut("<b>ab</b>\nc", 2.0f);
    ASSERT_EQ(layout.glyphs.size(), 3u);
    EXPECT_EQ(layout.glyphs[1].sourceIndex, 4u);
    EXPECT_FLOAT_EQ(layout.glyphs[1].x, CHARACTER_ADVANCE * 2.0f);
    EXPECT_EQ(layout.glyphs[2].line, 1);
    EXPECT_FLOAT_EQ(layout.glyphs[2].x, 0.0f);
    EXPECT_FLOAT_EQ(layout.height, 2 * RichText::LINE_HEIGHT * 2.0f);
}

TEST(RichText, PlainModeTakesTagsLiterally)
{
    // The third argument turns tag parsing off, so the brackets count towards the width too.
    EXPECT_FLOAT_EQ(RichText::LayOut("<b>", 1.0f, false).width, 3 * CHARACTER_ADVANCE);
}

}  // namespace
}  // namespace engine
