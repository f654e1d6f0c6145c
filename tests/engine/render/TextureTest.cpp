/*
 * Checks pixel storage, image decoding and encoding, sprites and screenshots. Test images are made
 * in memory with stb_image_write, which is independent of the texture's own encoder, so LoadImage
 * is checked against outside data before the round trips rely on it. Files store the top row first
 * while a texture counts rows from the bottom, and both directions have to agree on that flip.
 * Loads that fail must leave the texture as it was.
 */
#include "engine/render/Texture.h"

#include <stb_image_write.h>

#include <gtest/gtest.h>

#include "engine/render/Screen.h"
#include "engine/render/ScreenCapture.h"
#include "engine/render/Sprite.h"
#include "support/TempDir.h"

namespace engine {
namespace {

// Callback for stb_image_write, which may hand over its output in several pieces; it therefore
// appends and never overwrites. context is the vector whose address was passed to the writer.
void Append(void* context, void* data, int size)
{
    auto* out = static_cast<std::vector<uint8_t>*>(context);
    out->insert(out->end(), static_cast<uint8_t*>(data), static_cast<uint8_t*>(data) + size);
}

// A 2×2 image written top row first, as files hold it: red, green / blue, white.
const uint8_t TOP_DOWN_RGBA[16] = {255, 0, 0, 255, 0, 255, 0, 128, 0, 0, 255, 255, 255, 255, 255, 255};

std::vector<uint8_t> MakePng()
{
    std::vector<uint8_t> out;
    // The last argument is the row stride in bytes: 2 pixels × 4 channels = 8.
    stbi_write_png_to_func(Append, &out, 2, 2, 4, TOP_DOWN_RGBA, 8);
    return out;
}

// A single flat colour at quality 100 keeps the loss from JPEG compression small and the same all
// over, so one pixel can stand for the picture.
std::vector<uint8_t> MakeJpeg(int width, int height, uint8_t r, uint8_t g, uint8_t b)
{
    std::vector<uint8_t> rgb;
    for (int i = 0; i < width * height; ++i) rgb.insert(rgb.end(), {r, g, b});
    std::vector<uint8_t> out;
    stbi_write_jpg_to_func(Append, &out, width, height, 3, rgb.data(), 100);
    return out;
}

TEST(Texture2D, DecodesPngWithRowZeroAtTheBottom)
{
    Texture2D tex(1, 1);
    ASSERT_TRUE(tex.LoadImage(MakePng()));
    EXPECT_EQ(tex.width(), 2);
    EXPECT_EQ(tex.height(), 2);
    EXPECT_EQ(tex.format(), TextureFormat::RGBA32);
    EXPECT_EQ(tex.GetPixel32(0, 1), Color32(255, 0, 0, 255));  // the file's first row is the top
    // The half-transparent texel must come back with green still at 255: colour is not multiplied
    // by alpha.
    EXPECT_EQ(tex.GetPixel32(1, 1), Color32(0, 255, 0, 128));
    EXPECT_EQ(tex.GetPixel32(0, 0), Color32(0, 0, 255, 255));
    EXPECT_EQ(tex.GetPixel32(1, 0), Color32(255, 255, 255, 255));
}

TEST(Texture2D, DecodesJpegAsOpaqueRgb)
{
    Texture2D tex(1, 1);
    ASSERT_TRUE(tex.LoadImage(MakeJpeg(16, 8, 200, 40, 40)));
    EXPECT_EQ(tex.width(), 16);
    EXPECT_EQ(tex.height(), 8);
    EXPECT_EQ(tex.format(), TextureFormat::RGB24);
    Color32 c = tex.GetPixel32(5, 5);
    // JPEG is lossy, also through its change of colour space, so the channels get a tolerance of
    // 6. Alpha is not in the file and reads as exactly 255.
    EXPECT_NEAR(c.r, 200, 6);
    EXPECT_NEAR(c.g, 40, 6);
    EXPECT_EQ(c.a, 255);
}

TEST(Texture2D, RejectsBytesThatAreNotAnImageAndKeepsItsPixels)
{
    // A 3×1 texture cannot be mistaken for the 2×2 PNG, so even a load that changed the size and
    // then failed would be noticed.
    Texture2D tex(3, 1);
    tex.SetPixel(0, 0, Color::red);
    std::vector<uint8_t> png = MakePng();
    // The 20 bytes hold the complete PNG signature and the start of the header chunk, up to the
    // width, so this input gets past a check of the signature alone.
    const std::vector<std::vector<uint8_t>> bad = {
        {}, {'h', 'e', 'l', 'l', 'o'}, std::vector<uint8_t>(png.begin(), png.begin() + 20)};  // truncated PNG
    for (const auto& bytes : bad) {
        EXPECT_FALSE(tex.LoadImage(bytes));
        EXPECT_EQ(tex.width(), 3);
        EXPECT_EQ(tex.GetPixel32(0, 0), Color32(255, 0, 0, 255));
    }
}

TEST(Texture2D, RefusesImagesLargerThanATextureMayBe)
{
    // Builds a valid PNG of one row, so that the width alone decides whether it is accepted.
    auto wide = [](int width) {
        std::vector<uint8_t> rgba(static_cast<size_t>(width) * 4, 200), out;
        stbi_write_png_to_func(Append, &out, width, 1, 4, rgba.data(), width * 4);
        return out;
    };
    Texture2D tex(1, 1);
    EXPECT_TRUE(tex.LoadImage(wide(16384)));
    EXPECT_EQ(tex.width(), 16384);
    // 16384 is the largest width allowed and one more is refused. The old width stays, as after
    // any failed load here.
    EXPECT_FALSE(tex.LoadImage(wide(16385)));
    EXPECT_EQ(tex.width(), 16384);
}

TEST(Texture2D, PngEncodeRoundTrips)
{
    Texture2D tex(3, 2);
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 3; ++x) tex.SetPixel(x, y, Color(x / 2.0f, y, 0.0f, 1.0f));
    std::vector<uint8_t> png = tex.EncodeToPNG();
    Texture2D back(1, 1);
    ASSERT_TRUE(back.LoadImage(png));
    EXPECT_EQ(back.GetPixels32(), tex.GetPixels32());
    // A texture without pixels encodes to no bytes at all, not to a PNG of size zero.
    EXPECT_TRUE(Texture2D(0, 0).EncodeToPNG().empty());
}

TEST(Texture2D, PngEncodeKeepsEveryPixelOfLargeFlatAndNoisyPictures)
{
    // Each picture is a function from coordinates to a packed pixel with red in the lowest byte:
    // 0x80402010 is red 0x10, green 0x20, blue 0x40, alpha 0x80. The lambdas capture nothing, so
    // they convert to plain function pointers.
    const struct {
        const char* what;
        int width, height;
        uint32_t (*pixel)(int x, int y);
    } cases[] = {
        {"one pixel", 1, 1, [](int, int) { return 0x80402010u; }},
        {"flat, a stage picture's size", 1920, 1080, [](int, int) { return 0xff203040u; }},
        {"bands and see-through edges", 801, 479,
         [](int x, int y) {
             // Bands of 37 columns switch between alpha 0x40 and 0xff. Green is y × 7 % 256, at
             // most 255, so after the shift it stays within its own byte.
             return (x / 37 % 2 ? 0xff000000u : 0x40000000u) | static_cast<uint32_t>(y * 7 % 256) << 8;
         }},
        // Noise deflate cannot pack: its stored blocks must hold it whole.
        {"noise", 640, 360,
         [](int x, int y) {
             // Unsigned arithmetic wraps by definition, so the noise is the same in each run and a
             // failure can be repeated.
             uint32_t h = static_cast<uint32_t>(x) * 2654435761u ^ static_cast<uint32_t>(y) * 2246822519u;
             h ^= h >> 15;
             return h * 2654435769u;
         }},
    };
    for (const auto& c : cases) {
        Texture2D tex(c.width, c.height, TextureFormat::RGBA32, false);
        std::vector<Color32> pixels;
        for (int y = 0; y < c.height; ++y)
            for (int x = 0; x < c.width; ++x) {
                const uint32_t v = c.pixel(x, y);
                // Unpacks from the low byte up, in the order Color32 takes its channels: red,
                // green, blue, alpha.
                pixels.emplace_back(v & 0xff, v >> 8 & 0xff, v >> 16 & 0xff, v >> 24);
            }
        tex.SetPixels32(pixels);
        Texture2D back(1, 1);
        ASSERT_TRUE(back.LoadImage(tex.EncodeToPNG())) << c.what;
        EXPECT_EQ(back.width(), c.width) << c.what;
        EXPECT_EQ(back.height(), c.height) << c.what;
        EXPECT_TRUE(back.GetPixels32() == pixels) << c.what;
    }
}

TEST(Texture2D, WrapModeDecidesOutOfRangeReads)
{
    Texture2D tex(2, 1);
    tex.SetPixel(0, 0, Color::red);
    tex.SetPixel(1, 0, Color::blue);
    // Wrapped by repeating, x = 5 would land on texel 1 and turn it green, and the blue results
    // below would fail. Writes do not follow the wrap mode; reads do.
    tex.SetPixel(5, 0, Color::green);  // outside: ignored
    struct Case {
        TextureWrapMode mode;
        int x;
        Color32 expected;
    };
    const Color32 red(255, 0, 0, 255), blue(0, 0, 255, 255);
    // With texels 0 red and 1 blue: Repeat takes -1 to 1; Clamp takes 7 to 1 and -3 to 0; Mirror
    // runs 0, 1, 1, 0, so 2 gives blue and 3 red.
    const Case cases[] = {
        {TextureWrapMode::Repeat, 2, red}, {TextureWrapMode::Repeat, -1, blue}, {TextureWrapMode::Clamp, 7, blue},
        {TextureWrapMode::Clamp, -3, red}, {TextureWrapMode::Mirror, 2, blue},  {TextureWrapMode::Mirror, 3, red},
    };
    for (const Case& c : cases) {
        tex.wrapMode = c.mode;
        EXPECT_EQ(tex.GetPixel32(c.x, 0), c.expected) << static_cast<int>(c.mode) << " x=" << c.x;
    }
}

TEST(Texture2D, SetPixelsRefusesAWrongSizedBlock)
{
    Texture2D tex(2, 2);
    // A 2×2 texture needs exactly 4 pixels; a block of 3 is refused.
    EXPECT_FALSE(tex.SetPixels32(std::vector<Color32>(3)));
    EXPECT_TRUE(tex.SetPixels32(std::vector<Color32>(4, Color32(1, 2, 3, 4))));
    EXPECT_EQ(tex.GetPixel32(1, 1), Color32(1, 2, 3, 4));
}

TEST(Sprite, PivotIsReportedInPixelsOfTheRect)
{
    auto tex = std::make_shared<Texture2D>(64, 32);
    tex->name = "cover";
    // The pivot goes in as a fraction and comes out in pixels: 0.5 × 64 = 32. The last argument is
    // pixels per unit, giving a size of 64 / 32 = 2 by 32 / 32 = 1. The name is taken from the
    // texture, so that is set first.
    auto sprite = Sprite::Create(tex, Rect(0, 0, 64, 32), {0.5f, 0.0f}, 32.0f);
    EXPECT_EQ(sprite->name, "cover");
    EXPECT_EQ(sprite->texture(), tex);
    EXPECT_EQ(sprite->pivot(), Vector2(32.0f, 0.0f));
    EXPECT_EQ(sprite->boundsSize(), Vector3(2.0f, 1.0f, 0.0f));
}

TEST(ScreenCapture, WritesAScreenSizedPng)
{
    orvex::testing::TempDir dir;
    Screen::SetResolution(8, 4, false);
    // The factor 2 scales the 8×4 screen to a 16×8 picture.
    ASSERT_TRUE(ScreenCapture::CaptureScreenshot(dir / "1.5_Screenshot.png", 2));
    std::string bytes = orvex::testing::readFile(dir / "1.5_Screenshot.png");
    Texture2D shot(1, 1);
    ASSERT_TRUE(shot.LoadImage(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size()));
    EXPECT_EQ(shot.width(), 16);
    EXPECT_EQ(shot.height(), 8);
    // Missing folders are not created; the call reports failure instead.
    EXPECT_FALSE(ScreenCapture::CaptureScreenshot(dir / "no" / "such" / "folder.png"));
    Screen::Reset();
}

}  // namespace
}  // namespace engine
