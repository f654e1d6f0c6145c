#pragma once

#include <memory>

#include "engine/core/Behaviour.h"
#include "engine/math/Color.h"
#include "engine/render/ImageEffect.h"

namespace engine {
class Material;
}

namespace orvex {

// The glitch image effect of a screen camera. The menu room switches it on and
// off from the user's glitch setting; while its material is missing (before it
// starts, after it is disabled) the picture goes through unchanged.
class GlitchCameraShader : public engine::Behaviour, public engine::ImageEffect {
public:
    static constexpr const char* SHADER_NAME = "Custom/Glitchy Footage Shader";

    std::shared_ptr<engine::Material> material;
    float GlitchInterval = 5.0f;
    float GlitchRate = 0.9f;
    float HorizontalResolution = 640.0f;
    float VerticalResolution = 480.0f;
    float WhiteNoiseIntensity = 1.0f;
    float WaveNoiseIntensity = 1.0f;
    engine::Color GlitchTint = engine::Color::white;
    bool EnableScanlineGlitch = true;
    bool EnableBlockGlitch = true;
    bool EnableShakeGlitch = true;

    void OnRenderImage(const std::shared_ptr<engine::RenderTexture>& source,
                       const std::shared_ptr<engine::RenderTexture>& destination) override;

protected:
    void Start() override { MakeMaterial(); }
    void OnEnable() override { MakeMaterial(); }
    void OnDisable() override { material.reset(); }

private:
    void MakeMaterial();
};

}  // namespace orvex
