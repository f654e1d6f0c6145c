/*
 * Checks how labels are laid out in a rect, where their glyphs land and which layout faults are
 * reported. The tests set up Text components on the fixture's canvas and read the resulting layout
 * and glyph boxes, and one also counts inked pixels in a rendered picture. The first two tests
 * switch to a screen canvas, where sizes come out as round numbers, while the last two keep the
 * world canvas, where font sizes are scaled down to metres. The last test builds a panel of
 * deliberate mistakes and compares the whole fault list, order included.
 */
#include "UiFixture.h"
#include "engine/physics/BoxCollider.h"
#include "engine/ui/CanvasSnapshot.h"
#include "engine/ui/LabelCheck.h"
#include "engine/ui/RichText.h"
#include "engine/ui/Text.h"

#include <filesystem>

namespace engine {
namespace {

using uitest::UiTest;

// The visible text of a layout, one string per line ("…" included).
std::vector<std::string> Lines(const RichText::Layout& layout)
{
    // Sized from lineWidths rather than from the glyphs, so a line without glyphs still gets its
    // entry. Spaces at the start and end of a line are dropped, which keeps the expected strings
    // independent of where a wrap leaves its space.
    std::vector<std::u32string> lines(layout.lineWidths.size());
    for (const RichText::Glyph& g : layout.glyphs)
        if (g.character != U' ' || !lines[static_cast<std::size_t>(g.line)].empty())
            lines[static_cast<std::size_t>(g.line)] += g.character;
    std::vector<std::string> out;
    for (std::u32string& line : lines) {
        while (!line.empty() && line.back() == U' ') line.pop_back();
        out.push_back(RichText::EncodeUtf8(line));
    }
    return out;
}

bool Inside(const Rect& inner, const Rect& outer)
{
    // Glyph edges are sums of float advances, so text that fills its rect exactly may land a
    // rounding error outside it.
    constexpr float e = 1e-4f;
    return inner.xMin() >= outer.xMin() - e && inner.xMax() <= outer.xMax() + e && inner.yMin() >= outer.yMin() - e &&
           inner.yMax() <= outer.yMax() + e;
}

// Size 10 on a screen canvas: a character is 5 units wide, a line 10 tall.
TEST_F(UiTest, ALabelThatFitsItsRectWrapsThenShrinksToSixtyPercentThenEndsInAnEllipsis)
{
    canvas->renderMode = RenderMode::ScreenSpaceOverlay;
    struct Case {
        const char* text;
        Vector2 rect;
        std::vector<std::string> lines;
        float size;
        bool truncated;
    } cases[] = {
        {"Play", {100, 10}, {"Play"}, 10, false},
        {"Random song", {40, 20}, {"Random", "song"}, 10, false},
        {"Supercalifragilistic", {40, 100}, {"Supercal", "ifragili", "stic"}, 10, false},
        // Two lines at full size are too tall; one line fits at 60 %.
        {"Refresh songs", {40, 10}, {"Refresh songs"}, 6, false},
        {"Choose the language of the menus", {40, 10}, {"Choose the…"}, 6, true},
        {"Choose the language of the menus", {40, 11}, {"Choose the…"}, 6, true},
        {"Choose the language of the menus", {40, 12}, {"Choose the", "language of…"}, 6, true},
        {"<b>Add</b> to <color=#ff0000>favourites</color>", {50, 20}, {"Add to", "favourites"}, 10, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        auto* text = Widget("Label", 0, 0, c.rect)->AddComponent<Text>();
        text->setFontSize(10);
        text->fitToRect = true;
        text->setText(c.text);
        const RichText::Layout& layout = text->layout();
        EXPECT_EQ(Lines(layout), c.lines);
        EXPECT_FLOAT_EQ(layout.fontSize, c.size);
        EXPECT_EQ(layout.truncated, c.truncated);
        EXPECT_LE(layout.width, c.rect.x + 1e-4f);
        EXPECT_LE(layout.height, c.rect.y + 1e-4f);
        const Rect rect = text->rectTransform()->rect();
        for (const Rect& box : text->GlyphBoxes()) EXPECT_TRUE(Inside(box, rect));
        // Removed at once, so labels from earlier cases don't pile up on the canvas.
        Object::DestroyImmediate(text->gameObject());
    }
}

TEST_F(UiTest, ALabelThatDoesNotFitItsRectRunsOnAsBeforeAndItsGlyphBoxesFollowTheAlignment)
{
    canvas->renderMode = RenderMode::ScreenSpaceOverlay;
    auto* text = Widget("Label", 0, 0, {20, 10})->AddComponent<Text>();
    text->setFontSize(10);
    text->setText("Refresh songs");
    EXPECT_EQ(Lines(text->layout()), std::vector<std::string>{"Refresh songs"});
    // 13 characters × 5 = 65, far past the 20 wide rect: without fitToRect the text neither wraps
    // nor shrinks.
    EXPECT_FLOAT_EQ(text->renderedWidth(), 65);

    text->setText("ab");
    struct Case {
        TextAlignment alignment;
        Rect first;  // the box of "a"
    } cases[] = {
        {TextAlignment::TopLeft, {-10, -5, 5, 10}},
        {TextAlignment::Center, {-5, -5, 5, 10}},
        {TextAlignment::BottomRight, {0, -5, 5, 10}},
    };
    for (const Case& c : cases) {
        text->alignment = c.alignment;
        EXPECT_EQ(text->GlyphBoxes().front(), c.first) << static_cast<int>(c.alignment);
    }
    // A smaller <size> stands centred in the line of the base size.
    text->alignment = TextAlignment::TopLeft;
    text->setText("a<size=50%>b</size>");
    // "b" starts after the 5 wide "a", at -10 + 5 = -5. It is 5 tall in a line of 10, which leaves
    // 2.5 below it: -5 + 2.5 = -2.5.
    EXPECT_EQ(text->GlyphBoxes()[1], Rect(-5, -2.5f, 2.5f, 5));
    // A label without a rect is centred on its object.
    auto* loose = GameObject::CreateChild(canvasObject, "Loose")->AddComponent<Text>();
    loose->setFontSize(10);
    // fitToRect has nothing to fit to here, so the text keeps its full size.
    loose->fitToRect = true;
    loose->setText("ab");
    EXPECT_EQ(loose->GlyphBoxes().front(), Rect(-5, -5, 5, 10));
}

TEST_F(UiTest, OnAWorldCanvasALabelFitsItsRectInMetresAndThePictureInksNothingOutsideIt)
{
    ASSERT_TRUE(std::filesystem::exists(DefaultFontPath())) << "the font; scripts/setup.sh installs it";
    // A key's label: 0.3 × 0.1 m at the default size, 36 (5.76 cm a line).
    GameObject* key = Widget("Key", 0, 0, {0.3f, 0.1f});
    auto* text = key->AddComponent<Text>();
    text->fitToRect = true;
    text->alignment = TextAlignment::Center;
    text->setText("Refresh songs");
    EXPECT_FLOAT_EQ(text->fontUnit(), Text::WORLD_FONT_UNIT);
    const RichText::Layout& layout = text->layout();
    // At full size one line is 13 × 2.88 = 37.4 cm wide and two lines are 11.5 cm tall, so neither
    // fits 30 × 10 cm. Two lines fit from size 31.25 down, one line only from 28.8 down, so the
    // break allows the larger text.
    EXPECT_EQ(Lines(layout), (std::vector<std::string>{"Refresh", "songs"}));
    EXPECT_GE(layout.fontSize, 36 * 0.6f);
    EXPECT_LT(layout.fontSize, 36);
    const Rect rect = text->rectTransform()->rect();
    for (const Rect& box : text->GlyphBoxes()) EXPECT_TRUE(Inside(box, rect));

    SnapshotStyle style;
    style.pixelsPerUnit = 400;
    const auto shot = SnapshotCanvas(canvasObject, style);  // the canvas is 4 × 4 m: 1600 pixels a side
    ASSERT_NE(shot, nullptr);
    int inside = 0, outside = 0;
    for (int y = 0; y < shot->height(); ++y) {
        for (int x = 0; x < shot->width(); ++x) {
            if (shot->GetPixel(x, y).r < 0.5f) continue;
            // Turns the pixel's centre into metres from the canvas centre: column 0 becomes 0.5 /
            // 400 - 2 = -1.99875. The key sits in the middle, so the count is the same whichever
            // way the rows run.
            const float mx = (x + 0.5f) / 400.0f - 2.0f, my = (y + 0.5f) / 400.0f - 2.0f;
            (std::fabs(mx) <= 0.15f && std::fabs(my) <= 0.05f ? inside : outside) += 1;
        }
    }
    // Guards the next check, which a blank picture would pass as well.
    EXPECT_GT(inside, 200);
    EXPECT_EQ(outside, 0);
}

TEST_F(UiTest, TheLabelCheckNamesEachLabelThatSpillsOverlapsLiesOverAKeyIsTinyOrHasNoRect)
{
    // On the 4 × 4 m canvas at 400 pixels a metre a font size of 36 is 23 pixels high.
    auto label = [&](const char* name, float x, float y, Vector2 size, const char* words, bool fits = true) {
        auto* text = Widget(name, x, y, size)->AddComponent<Text>();
        text->fitToRect = fits;
        text->alignment = TextAlignment::Center;
        text->setText(words);
        return text;
    };
    GameObject* key = Widget("Key", 1.0f, 1.0f, {0.3f, 0.1f});
    key->AddComponent<BoxCollider>();
    // Passing false keeps the local position, so the label moves from the canvas centre to the
    // key's centre.
    label("KeyLabel", 0.0f, 0.0f, {0.26f, 0.08f}, "Multiplayer")->transform()->SetParent(key->transform(), false);
    EXPECT_TRUE(LabelFaults(canvasObject).empty()) << "a key's own label is no fault";

    label("Favourite", -1.0f, 1.0f, {0.6f, 0.1f}, "Add to favourites");
    // Its rect starts at x = -0.9, while the text of "Favourite" reaches to about -0.755, so the
    // words themselves cross and not just the rects.
    label("Random", -0.75f, 1.0f, {0.3f, 0.1f}, "Random song");
    label("Refresh", 0.0f, 0.0f, {0.2f, 0.1f}, "Refresh songs", false);
    label("Line", 0.95f, 1.02f, {0.5f, 0.1f}, "Song line");
    // 10 / 36 of 5.76 cm is 1.6 cm, which at 400 pixels a metre gives 6.4 pixels.
    label("Small", 0.0f, -1.0f, {1.0f, 0.1f}, "Tiny")->setFontSize(10);
    // Fits its own rect, but the line is centred at y = -2.1 and the panel ends at -2.
    label("Hint", 0.0f, -2.1f, {1.0f, 0.3f}, "Past the foot");
    auto* loose = GameObject::CreateChild(canvasObject, "Loose")->AddComponent<Text>();
    loose->setText("Loose");
    loose->transform()->SetLocalPosition(Vector3(-1.0f, -1.5f, 0.0f));
    // Faults of single labels come first, then overlapping pairs, then labels over keys. The
    // comparison is exact, so a change in that order fails here too.
    const std::vector<std::string> want{
        "'Refresh songs' leaves its rect",     "'Tiny' is 6.4 px high",
        "'Past the foot' leaves the panel",    "'Loose' has no rect",
        "'Multiplayer' overlaps 'Song line'",  "'Add to favourites' overlaps 'Random song'",
        "'Song line' lies over the key 'Key'",
    };
    EXPECT_EQ(LabelFaults(canvasObject), want);
}

}  // namespace
}  // namespace engine
