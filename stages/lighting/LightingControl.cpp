/*
 * Applies the lighting set-up at Awake and again on each call of UpdateLighting: device limits
 * first, then the probe textures, then the keywords of each listed material. Shadows and ambient
 * follow the static switches that all instances share, while fog follows this component's own
 * AdvancedFog.
 */
#include "stages/lighting/LightingControl.h"

#include "engine/core/Application.h"
#include "engine/core/CensusEntry.h"
#include "engine/core/GameObject.h"
#include "engine/render/Light.h"
#include "engine/render/QualitySettings.h"
#include "engine/render/Screen.h"

namespace orvex {

void LightingControl::Awake()
{
    engine::Screen::sleepTimeout = -1;  // never sleeps
    UpdateLighting();
}

void LightingControl::UpdateLighting()
{
    if (engine::Application::isMobilePlatform()) {
        if (mainSceneLight)
            if (auto* light = mainSceneLight->GetComponent<engine::Light>()) light->shadowBias = 0.125f;
        // Halving both sides leaves a quarter of the pixels: 2000 by 1000 becomes 1000 by 500.
        if (engine::Screen::height > 800)
            engine::Screen::SetResolution(engine::Screen::width / 2, engine::Screen::height / 2, true);
        engine::QualitySettings::shadowCascades = 1;
        engine::QualitySettings::shadowDistance = 100.0f;
    }
    if (LitMat) LitMat->setMainTexture(LitProbe);
    if (AmbientMat) AmbientMat->setMainTexture(AmbientProbe);
    if (EdgeLitMat) EdgeLitMat->setMainTexture(EdgeLitProbe);
    if (SkyboxMat) SkyboxMat->SetTexture("_Tex", SkyBoxMap);
    for (const auto& material : modifiedMaterials) {
        if (!material) continue;
        if (EnableShadows)
            material->EnableKeyword("SHADOW_ON");
        else
            material->DisableKeyword("SHADOW_ON");
        if (EnableAdvancedAmbient)
            material->EnableKeyword("ADVAMBIENT_ON");
        else
            material->DisableKeyword("ADVAMBIENT_ON");
        if (AdvancedFog) {
            // Both fog keywords are written in either case, so a material never ends up with the
            // two on together.
            material->EnableKeyword("ADVFOG_ON");
            material->DisableKeyword("ADVFOG_OFF");
        } else {
            material->EnableKeyword("ADVFOG_OFF");
            material->DisableKeyword("ADVFOG_ON");
        }
    }
    // Without shadows the light's whole object goes inactive, so its light is lost too.
    if (mainSceneLight) mainSceneLight->SetActive(EnableShadows);
}

}  // namespace orvex

ENGINE_COMPONENT(orvex::LightingControl);
