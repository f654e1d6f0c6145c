/*
 * Draws the main camera once, stretches that picture to the screen's size times a scale, and can
 * write the result to disk as a PNG. The scale never reaches the camera, so a larger one repeats
 * pixels and adds no detail.
 */
#include "engine/render/ScreenCapture.h"

#include <algorithm>
#include <fstream>

#include "engine/core/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/CameraPicture.h"
#include "engine/render/Screen.h"

namespace engine {

std::shared_ptr<Texture2D> ScreenCapture::CaptureScreenshotAsTexture(int superSize)
{
    // Zero and negative values count as 1, and anything above 8 as 8.
    int scale = std::clamp(superSize, 1, 8);
    const int w = Screen::width * scale, h = Screen::height * scale;
    auto shot = std::make_shared<Texture2D>(w, h, TextureFormat::RGBA32, false);
    Camera* cam = Camera::main();
    if (!cam) {
        // Alpha is set to 255 because a new texture starts out fully transparent.
        shot->SetPixels32(std::vector<Color32>(static_cast<size_t>(w) * h, Color32(0, 0, 0, 255)));
        return shot;
    }
    // The main camera's picture at its own size, spread over the shot.
    std::shared_ptr<Texture2D> picture = PictureToTexture(*DrawCamera(*cam).color);
    if (picture->width() == w && picture->height() == h) return picture;  // nothing to spread
    std::vector<Color32> pixels(static_cast<size_t>(w) * h);
    // Picks the nearest source pixel with integer maths, multiplying before dividing: for a
    // picture 960 wide and a shot 1920 wide, x = 1919 reads column 959, the last one.
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            pixels[static_cast<size_t>(y) * w + x] =
                picture->GetPixel32(x * picture->width() / std::max(w, 1), y * picture->height() / std::max(h, 1));
    shot->SetPixels32(pixels);
    return shot;
}

bool ScreenCapture::CaptureScreenshot(const std::filesystem::path& file, int superSize)
{
    std::vector<uint8_t> png = CaptureScreenshotAsTexture(superSize)->EncodeToPNG();
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    if (out) out.write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
    if (!out) {
        Log::Warning("Could not write the screenshot " + file.string());
        return false;
    }
    return true;
}

}  // namespace engine
