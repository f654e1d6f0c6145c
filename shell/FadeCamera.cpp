#include "shell/FadeCamera.h"

#include "engine/core/CensusEntry.h"
#include "engine/core/Time.h"
#include "engine/math/Mathf.h"

namespace orvex {

void FadeCamera::Awake() { material = std::make_shared<engine::Material>(SHADER_NAME); }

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

}  // namespace orvex

ENGINE_COMPONENT(orvex::FadeCamera);
