/*
 * Draws a world-space canvas into a picture and checks the colours of single pixels, or counts
 * inked pixels where text is concerned. The UiTest base supplies the canvas, widgets and pointer;
 * this fixture adds the style, which fixes the density and a black background. At turns canvas
 * points into pixels, and ExpectColor compares with some slack. The last test also saves a picture
 * to a PNG and loads it back to check its size and content.
 */
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>

#include "UiFixture.h"
#include "engine/render/Material.h"
#include "engine/render/Texture.h"
#include "engine/ui/CanvasSnapshot.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"

namespace engine {
namespace {

using uitest::UiTest;

// The 4 × 4 canvas at 10 pixels a unit: 40 × 40 pixels, a unit's square 10 pixels wide.
class CanvasSnapshotTest : public UiTest {
protected:
    void SetUp() override
    {
        // This override replaces the base's SetUp, so the canvas setup has to be called here.
        UiTest::SetUp();
        style.pixelsPerUnit = 10;
        style.background = Color::black;
    }
    // The colour at canvas point (x, y): the picture's row 0 is its bottom.
    static Color At(const Texture2D& t, float x, float y)
    {
        // Shifts -2..2 to 0..4 and scales by the 10 pixels a unit set in SetUp: point (-1, 1) is
        // pixel (10, 30). A test that changes pixelsPerUnit cannot use this.
        return t.GetPixel(static_cast<int>((x + 2) * 10), static_cast<int>((y + 2) * 10));
    }
    Image* Square(const char* name, float x, float y, const Color& c, GameObject* parent = nullptr,
                  Vector2 size = {1, 1})
    {
        auto* image = Widget(name, x, y, size, parent)->AddComponent<Image>();
        image->setColor(c);
        return image;
    }
    SnapshotStyle style;
};

// Compares red, green and blue within 0.05, far more than the 1/255 step of an 8-bit channel;
// alpha is not checked. The label tells which case of a table failed.
void ExpectColor(const Color& got, const Color& want, const char* where)
{
    EXPECT_NEAR(got.r, want.r, 0.05f) << where;
    EXPECT_NEAR(got.g, want.g, 0.05f) << where;
    EXPECT_NEAR(got.b, want.b, 0.05f) << where;
}

// A key is drawn in the colour its state tints it with (times the block's
// multiplier), as the player sees it; a graphic no key targets keeps its own.
TEST_F(CanvasSnapshotTest, AKeysTargetGraphicIsDrawnInTheColourOfItsState)
{
    GameObject* keyObject = Widget("Key", -1, 1, {1, 1});
    keyObject->AddComponent<Image>()->setColor(Color::white);
    auto* key = keyObject->AddComponent<Button>();
    // A different colour for each state, so the pixel alone tells which state was drawn.
    key->colors.normalColor = Color(0.5f, 0.5f, 0.5f, 1);
    key->colors.highlightedColor = Color::red;
    key->colors.pressedColor = Color::green;
    key->colors.selectedColor = Color::yellow;
    key->colors.disabledColor = Color::blue;
    key->colors.colorMultiplier = 1.0f;
    Square("Plain", 1, 1, Color::white);
    struct Case {
        const char* state;
        std::function<void()> enter;
        Color want;
    };
    // The cases run in order, and each starts from the state the one before left behind. The press
    // selects the key, so moving off it and releasing shows the selected colour rather than the
    // normal one.
    const Case cases[] = {
        {"normal", [] {}, Color(0.5f, 0.5f, 0.5f, 1)},
        {"highlighted", [&] { Point(-1, 1, false); }, Color::red},
        {"pressed", [&] { Point(-1, 1, true); }, Color::green},
        {"released and left: still the selection", [&] { Point(1, -1, false); }, Color::yellow},
        {"disabled", [&] { key->setInteractable(false); }, Color::blue},
        {"doubled",
         [&] {
             // The key is still disabled: 2 × (0.25, 0.25, 0.5) gives (0.5, 0.5, 1).
             key->colors.colorMultiplier = 2.0f;
             key->colors.disabledColor = Color(0.25f, 0.25f, 0.5f, 1);
         },
         Color(0.5f, 0.5f, 1, 1)},
    };
    for (const Case& c : cases) {
        c.enter();
        Frame();
        const auto picture = SnapshotCanvas(canvasObject, style);
        ASSERT_TRUE(picture) << c.state;
        ExpectColor(At(*picture, -1, 1), c.want, c.state);
        ExpectColor(At(*picture, 1, 1), Color::white, c.state);
    }
}

TEST_F(CanvasSnapshotTest, ImagesAreDrawnInHierarchyOrderWithTheirGroupsAlphaAndHiddenOnesLeftOut)
{
    Square("Red", -1, 1, Color::red);
    // Red covers x from -1.5 to -0.5 and green from -1 to 0. The samples at -1.3 and -0.7 fall on
    // red alone and on the overlap.
    Square("GreenOver", -0.5f, 1, Color::green);  // later: over the red's right half
    GameObject* faded = Widget("Faded", 1, 1, {1, 1});
    faded->AddComponent<CanvasGroup>()->alpha = 0.5f;
    // Placed relative to its parent, so it is drawn around (1, 1). Half alpha over the black
    // background leaves half the blue.
    Square("Blue", 0, 0, Color::blue, faded);
    // Two ways to hide an image: an inactive object here, a disabled component on the next line.
    Square("Hidden", 1, -1, Color::white)->gameObject()->SetActive(false);
    Square("Disabled", -1, -1, Color::white)->SetEnabled(false);
    // Covers y from -2 to 0, which is 20 pixel rows. The samples at -0.05 and -1.95 fall in the
    // outermost rows, where the blend is within the tolerance of the pure end colours.
    auto* gradient = Square("Gradient", 0, -1, Color::white, nullptr, {1, 2});
    gradient->material = std::make_shared<Material>("UI/Gradient");
    gradient->material->SetColor("_TopColor", Color::yellow);
    gradient->material->SetColor("_BottomColor", Color::blue);
    // Stretched over one unit, each texel is half a unit wide; the samples at 1.25 and 1.75 sit in
    // the middle of the two, away from the border between them.
    auto texture = std::make_shared<Texture2D>(2, 1, TextureFormat::RGBA32, false);
    texture->SetPixel(0, 0, Color::black);
    texture->SetPixel(1, 0, Color::white);
    Widget("Raw", 1.5f, -1.5f, {1, 1})->AddComponent<RawImage>()->setTexture(texture);

    const auto shot = SnapshotCanvas(canvasObject, style);
    ASSERT_NE(shot, nullptr);
    EXPECT_EQ(shot->width(), 40);
    EXPECT_EQ(shot->height(), 40);
    struct Case {
        float x, y;
        Color want;
        const char* where;
    } cases[] = {
        {-1.3f, 1.0f, Color::red, "red, left of the green"},
        {-0.7f, 1.0f, Color::green, "green over the red"},
        {1.0f, 1.0f, Color(0, 0, 0.5f), "blue at the group's half alpha"},
        {1.0f, -1.0f, Color::black, "hidden object"},
        {-1.0f, -1.0f, Color::black, "disabled image"},
        {0.0f, -0.05f, Color::yellow, "gradient's top"},
        {0.0f, -1.95f, Color::blue, "gradient's bottom"},
        {1.25f, -1.5f, Color::black, "texture's left pixel"},
        {1.75f, -1.5f, Color::white, "texture's right pixel"},
    };
    for (const Case& c : cases) ExpectColor(At(*shot, c.x, c.y), c.want, c.where);
}

TEST_F(CanvasSnapshotTest, TextsAreDrawnWhereTheLayoutPutsTheirGlyphsInTheirTagsColours)
{
    // Without the font there would be no glyphs to count, so the test stops here with a hint.
    ASSERT_TRUE(std::filesystem::exists(DefaultFontPath())) << "the font; scripts/setup.sh installs it";
    style.pixelsPerUnit = 50;  // 200 × 200 pixels
    style.fontUnit = 0.01f;    // a font size of 100 is one unit tall
    // Four units wide around 0, so left-aligned text starts at x = -2, the picture's first column.
    auto* text = Widget("Label", 0, 0, {4, 1})->AddComponent<Text>();
    text->setFontSize(100);
    text->alignment = TextAlignment::Left;
    // Glyphs advance by half the font size: "M" over x -2 .. -1.5, "W" over -1.5 .. -1,
    // a small "H" at a quarter of the size after them.
    text->setText("<color=#FF0000>M</color>W<size=25%>H</size>");
    const auto shot = SnapshotCanvas(canvasObject, style);
    ASSERT_NE(shot, nullptr);
    // Counts the matching pixels in a band of columns over the picture's full height. The 50 must
    // match pixelsPerUnit above: x from -2 to -1.5 is columns 0 to 24.
    auto inked = [&](float x0, float x1, auto&& test) {
        int count = 0;
        for (int y = 0; y < shot->height(); ++y)
            for (int x = static_cast<int>((x0 + 2) * 50); x < static_cast<int>((x1 + 2) * 50); ++x)
                if (test(shot->GetPixel(x, y))) ++count;
        return count;
    };
    // Green tells the two apart: low for red, high for white. Faint pixels at a glyph's edge match
    // neither.
    auto red = [](const Color& c) { return c.r > 0.8f && c.g < 0.2f; };
    auto white = [](const Color& c) { return c.r > 0.8f && c.g > 0.8f; };
    EXPECT_GT(inked(-2.0f, -1.5f, red), 100) << "the red M";
    EXPECT_EQ(inked(-2.0f, -1.5f, white), 0);
    EXPECT_GT(inked(-1.5f, -1.0f, white), 100) << "the white W";
    EXPECT_EQ(inked(-1.5f, -1.0f, red), 0);
    // At a quarter of the size the advance is 0.5 × 0.25 = 0.125 units, so the band ends at
    // -0.875.
    const int small = inked(-1.0f, -0.875f, white);
    EXPECT_GT(small, 0) << "the small H";
    EXPECT_LT(small * 4, inked(-1.5f, -1.0f, white)) << "a quarter of the size inks much less";
    // A much lower threshold than above, so that even faint ink after the text counts.
    EXPECT_EQ(inked(-0.8f, 2.0f, [](const Color& c) { return c.r > 0.1f; }), 0) << "nothing after the text";
}

TEST_F(CanvasSnapshotTest, AnObjectOnNoWorldSpaceCanvasHasNoSnapshotAndAPngIsWrittenForOneThatHas)
{
    EXPECT_EQ(SnapshotCanvas(GameObject::Create("Loose"), style), nullptr);
    // An overlay canvas has no place in the world, so it gives no picture; the mode is put back
    // for the rest of the test.
    canvas->renderMode = RenderMode::ScreenSpaceOverlay;
    EXPECT_EQ(SnapshotCanvas(canvasObject, style), nullptr);
    canvas->renderMode = RenderMode::WorldSpace;

    // An object under the canvas is drawn in its own rectangle.
    GameObject* panel = Widget("Panel", 1, 1, {2, 1});
    // The panel is 2 × 1 units, so 20 × 10 pixels. The square fills its right half, columns 10 to
    // 19: column 15 is green and column 2 shows the background.
    Square("Inner", 0.5f, 0, Color::green, panel);
    const std::filesystem::path file = std::filesystem::temp_directory_path() / "orvex-snapshot-test.png";
    ASSERT_TRUE(SaveCanvasSnapshot(panel, file, style));
    std::ifstream in(file, std::ios::binary);
    const std::vector<uint8_t> bytes{std::istreambuf_iterator<char>(in), {}};
    std::filesystem::remove(file);
    // The starting size does not matter; loading replaces it with the size stored in the PNG.
    Texture2D read(1, 1);
    ASSERT_TRUE(read.LoadImage(bytes));
    EXPECT_EQ(read.width(), 20);
    EXPECT_EQ(read.height(), 10);
    ExpectColor(read.GetPixel(15, 5), Color::green, "the inner square's middle");
    ExpectColor(read.GetPixel(2, 5), Color::black, "left of it");
}

}  // namespace
}  // namespace engine
