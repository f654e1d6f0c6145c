/*
 * Types strings over one second and compares the visible text after chosen time steps. The
 * fixture's Type starts a tween on the shared text member, advances the static Tweens step by step
 * and returns what it saw. Both the text and a running tween outlive a call to Type, so a test
 * that types twice resets Tweens and sets the text in between.
 */
#include "engine/tween/Tweens.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace engine {
namespace {

class TextTweenTest : public ::testing::Test {
protected:
    void SetUp() override { Tweens::Reset(); }
    // The tween's lambdas hold `this`, so no tween may be left running once the fixture is gone.
    void TearDown() override { Tweens::Reset(); }

    // Types `end` into `text` over 1 s and returns the text after each step.
    std::vector<std::string> Type(const std::string& end, const std::vector<float>& steps, bool richText = true,
                                  ScrambleMode scramble = ScrambleMode::None, const std::string& chars = {})
    {
        Tweens::Text([this] { return text; }, [this](const std::string& s) { text = s; }, end, 1.0f, richText, scramble,
                     chars);
        std::vector<std::string> seen;
        for (float dt : steps) {
            Tweens::Update(dt, dt);
            seen.push_back(text);
        }
        return seen;
    }

    std::string text;
};

TEST_F(TextTweenTest, CharactersAppearEvenlyOverTheDuration)
{
    // At 0.7 s, 3.5 of the five characters are due; the count rounds down to three.
    EXPECT_EQ(Type("Hello", {0.0f, 0.4f, 0.3f, 0.3f}), (std::vector<std::string>{"", "He", "Hel", "Hello"}));
}

TEST_F(TextTweenTest, TagsStayWholeAndDoNotCount)
{
    // Six visible characters: "Hi you".
    const std::string end = "<b>Hi</b> <color=#ff0000>you</color>";
    const float sixth = 1.0f / 6.0f;
    // Tags come along with the visible character before them: step two already closes the bold,
    // and step three adds the space together with the opening colour tag.
    EXPECT_EQ(Type(end, {sixth, sixth, sixth, sixth, 2 * sixth}),
              (std::vector<std::string>{"<b>H", "<b>Hi</b>", "<b>Hi</b> <color=#ff0000>", "<b>Hi</b> <color=#ff0000>y",
                                        end}));
}

TEST_F(TextTweenTest, CountsCodePointsNotBytes)
{
    // Six code points in nine bytes: a third of the time shows two code points, which take three
    // bytes.
    EXPECT_EQ(Type("h\xC3\xA9llo\xE2\x86\x92", {1.0f / 3.0f, 2.0f / 3.0f}),
              (std::vector<std::string>{"h\xC3\xA9", "h\xC3\xA9llo\xE2\x86\x92"}));
}

TEST_F(TextTweenTest, AStrayAngleBracketOrPlainTextCountsAsCharacters)
{
    EXPECT_EQ(Type("a < b", {0.6f}), std::vector<std::string>{"a <"});
    // The first tween still has 0.4 s to run and would go on writing into the same text.
    Tweens::Reset();
    text.clear();
    EXPECT_EQ(Type("<b>x</b>", {0.5f}, false), std::vector<std::string>{"<b>x"});
}

TEST_F(TextTweenTest, TheNewTextTypesOverTheOld)
{
    text = "Loading.....";  // twelve characters, typed over by four
    // Progress runs over the longer of the two texts: 0.25 of twelve is three typed characters,
    // "Don", followed by the old text from its fourth character; 0.75 is nine, which leaves three
    // old dots after "Done".
    EXPECT_EQ(Type("Done", {0.0f, 0.25f, 0.5f, 0.25f}),
              (std::vector<std::string>{"Loading.....", "Donding.....", "Done...", "Done"}));
}

TEST_F(TextTweenTest, ScrambleFillsTheUntypedPartFromItsSet)
{
    text = "much longer old text";
    // With scrambling the old text's length does not count: half of four characters is two typed,
    // and two digits fill the rest.
    const std::vector<std::string> seen = Type("ABCD", {0.5f}, true, ScrambleMode::Numerals);
    ASSERT_EQ(seen.size(), 1u);
    ASSERT_EQ(seen[0].size(), 4u);
    EXPECT_EQ(seen[0].substr(0, 2), "AB");
    for (char c : seen[0].substr(2)) EXPECT_TRUE(c >= '0' && c <= '9') << seen[0];

    // The same seed scrambles the same way.
    Tweens::Reset();
    text = "";
    const std::vector<std::string> again = Type("ABCD", {0.5f}, true, ScrambleMode::Numerals);
    EXPECT_EQ(again, seen);

    Tweens::Reset();
    text = "";
    const std::string custom = Type("xy", {0.0f}, true, ScrambleMode::Custom, "\xE2\x96\x88")[0];
    EXPECT_EQ(custom, "\xE2\x96\x88\xE2\x96\x88");
}

}  // namespace
}  // namespace engine
