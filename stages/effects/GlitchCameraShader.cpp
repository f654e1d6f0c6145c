/*
 * Draws a camera's picture through a glitch material. MakeMaterial supplies the material on start
 * or enable, and OnRenderImage hands it the current settings before each blit, or copies the
 * picture plainly while there is none.
 */
#include "stages/effects/GlitchCameraShader.h"

#include "engine/core/CensusEntry.h"
#include "engine/render/Graphics.h"
#include "engine/render/Material.h"

namespace orvex {

void GlitchCameraShader::MakeMaterial()
{
    // Start and OnEnable both come here, so whichever runs second keeps the existing material.
    // After OnDisable the pointer is empty and a new one is built.
    if (material) return;
    // A run-time material of its own, never a saved asset.
    material = std::make_shared<engine::Material>(SHADER_NAME);
    material->name = "GlitchCameraShader (runtime)";
}

void GlitchCameraShader::OnRenderImage(const std::shared_ptr<engine::RenderTexture>& source,
                                       const std::shared_ptr<engine::RenderTexture>& destination)
{
    if (!material) {
        engine::Graphics::Blit(source, destination);
        return;
    }
    // Sent again for every picture, so a changed field takes effect with the next one.
    material->SetFloat("_GlitchInterval", GlitchInterval);
    material->SetFloat("_GlitchRate", GlitchRate);
    material->SetFloat("_ResHorizontal", HorizontalResolution);
    material->SetFloat("_ResVertical", VerticalResolution);
    material->SetFloat("_WhiteNoiseIntensity", WhiteNoiseIntensity);
    material->SetFloat("_WaveNoiseIntensity", WaveNoiseIntensity);
    material->SetColor("_GlitchColor", GlitchTint);
    material->SetFloat("_BlockGlitchEnabled", EnableBlockGlitch ? 1.0f : 0.0f);
    material->SetFloat("_ShakeGlitchEnabled", EnableShakeGlitch ? 1.0f : 0.0f);
    material->SetFloat("_ScanlineGlitchEnabled", EnableScanlineGlitch ? 1.0f : 0.0f);
    engine::Graphics::Blit(source, destination, material.get());
}

}  // namespace orvex

ENGINE_COMPONENT(orvex::GlitchCameraShader);
