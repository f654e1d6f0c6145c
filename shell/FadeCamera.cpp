/*
 * Fades the camera image towards a flat colour and back. Begin records a fade, the OnRenderImage
 * without arguments advances it and says whether blending is needed, and the other overload draws
 * the result. Progress comes from the clock, so the frame rate does not change its length.
 */
#include "shell/FadeCamera.h"

#include "engine/core/CensusEntry.h"
#include "engine/core/Time.h"
#include "engine/math/Mathf.h"
#include "engine/math/Vector4.h"
#include "engine/render/Graphics.h"

namespace orvex {

void FadeCamera::Awake() { material = std::make_shared<engine::Material>(SHADER_NAME); }

// Starts from the current opacity, so a new fade can interrupt another without a jump. Since
// opacity is clamped to 0..1, end must be 0 or 1.
void FadeCamera::Begin(float time, int end)
{
    duration = time;
    startTime = engine::Time::time();
    startOpacity = opacity;
    endOpacity = end;
    isFading = true;
}

bool FadeCamera::OnRenderImage()
{
    // A zero duration never moves: there is no span to interpolate over.
    if (isFading && duration > 0.0f) {
        // Fading from 1 to 0 over 2 seconds, after half a second t is 0.25 and opacity 0.75.
        float t = engine::Mathf::Clamp01((engine::Time::time() - startTime) / duration);
        opacity = engine::Mathf::Clamp01(engine::Mathf::Lerp(startOpacity, static_cast<float>(endOpacity), t));
        isFading = opacity != static_cast<float>(endOpacity);
    }
    if (opacity == 1.0f) return false;
    if (material) {
        material->SetColor("_Color", color);
        material->SetFloat("_opacity", opacity);
    }
    ++m_blendPasses;
    return true;
}

void FadeCamera::OnRenderImage(const std::shared_ptr<engine::RenderTexture>& source,
                               const std::shared_ptr<engine::RenderTexture>& destination)
{
    // The call must come first, since it also advances the fade.
    if (!OnRenderImage() || !material) {
        engine::Graphics::Blit(source, destination);
        return;
    }
    // The shader's look: the image at opacity 1, only the colour at 0.
    if (!engine::Graphics::HasImageProgram(SHADER_NAME))
        engine::Graphics::RegisterImageProgram(
            SHADER_NAME, [](const engine::Material& m, const engine::RenderTexture* src, engine::RenderTexture& dst) {
                // Values come from the material passed in, so one registered program serves every
                // FadeCamera.
                const float k = engine::Mathf::Clamp01(m.GetFloat("_opacity"));
                const engine::Vector4 colour(m.GetColor("_Color"));
                for (int y = 0; y < dst.height(); ++y)
                    for (int x = 0; x < dst.width(); ++x) {
                        const engine::Vector4 image =
                            src ? src->Sample((x + 0.5f) / dst.width(), (y + 0.5f) / dst.height()) : colour;
                        dst.SetTexel(x, y, 0, image * k + colour * (1.0f - k));
                    }
            });
    engine::Graphics::Blit(source, destination, material.get());
}

}  // namespace orvex

ENGINE_COMPONENT(orvex::FadeCamera);
