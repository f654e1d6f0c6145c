#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/render/Material.h"
#include "engine/render/Texture.h"

namespace engine {

// An image program: what a material's shader does when it is blitted, run on
// the render device's back-end. `source` may be null (a material that draws
// onto its target without reading one).
using ImageProgram =
    std::function<void(const Material& material, const RenderTexture* source, RenderTexture& destination)>;

struct Graphics {
    // Registers the program of a shader name (replacing one there was).
    static void RegisterImageProgram(const std::string& shaderName, ImageProgram program);
    static bool HasImageProgram(const std::string& shaderName);

    // Draws `source` into `destination` through the material's program; with
    // no material, or a shader without a program, copies the texels (resampled
    // when the sizes differ). Logged as a blit.
    static void Blit(const std::shared_ptr<RenderTexture>& source, const std::shared_ptr<RenderTexture>& destination,
                     const Material* material = nullptr);

    static void ResetPrograms();
};

}  // namespace engine
