#pragma once

#include <filesystem>
#include <memory>

#include "engine/render/Texture.h"

namespace engine {

// Screenshots of the headless screen: a Screen-sized picture (times
// superSize) of what the main camera draws (see CameraPicture.h), black
// without one. The file is a PNG; a relative path is taken from the working folder.
struct ScreenCapture {
    static bool CaptureScreenshot(const std::filesystem::path& file, int superSize = 1);
    static std::shared_ptr<Texture2D> CaptureScreenshotAsTexture(int superSize = 1);
};

}  // namespace engine
