#include "engine/render/ScreenCapture.h"

#include <algorithm>
#include <fstream>

#include "engine/core/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"

namespace engine {

std::shared_ptr<Texture2D> ScreenCapture::CaptureScreenshotAsTexture(int superSize) {
    int scale = std::clamp(superSize, 1, 8);
    auto shot = std::make_shared<Texture2D>(Screen::width * scale, Screen::height * scale, TextureFormat::RGBA32, false);
    Color32 fill(0, 0, 0, 255);
    if (Camera* cam = Camera::main(); cam && cam->clearFlags == CameraClearFlags::SolidColor) {
        fill = Color32(cam->backgroundColor);
        fill.a = 255;
    }
    shot->SetPixels32(std::vector<Color32>(static_cast<size_t>(shot->width()) * shot->height(), fill));
    return shot;
}

bool ScreenCapture::CaptureScreenshot(const std::filesystem::path& file, int superSize) {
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
