#pragma once

#include <memory>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/render/Material.h"
#include "engine/render/Texture.h"

namespace engine {
class GameObject;
}

namespace orvex {

// Sets a stage's lighting level for the device when the scene starts: on a
// mobile headset lighter shadows and a smaller screen buffer, then the
// probe textures and the shadow, ambient and fog keywords of its materials.
class LightingControl : public engine::Behaviour {
public:
    static inline bool EnableShadows = true;
    static inline bool EnableAdvancedAmbient = true;
    static inline bool EnableAdvancedFog = false;
    static void ResetStatics()
    {
        EnableShadows = true;
        EnableAdvancedAmbient = true;
        EnableAdvancedFog = false;
    }

    bool dynamicPerfAdjust = false;
    bool Shadows = false;
    bool AdvancedAmbient = true;
    bool AdvancedFog = true;
    std::shared_ptr<engine::Texture> LitProbe, AmbientProbe, EdgeLitProbe, SkyBoxMap;
    engine::GameObject* mainSceneLight = nullptr;
    std::vector<std::shared_ptr<engine::Material>> modifiedMaterials;
    std::shared_ptr<engine::Material> LitMat, AmbientMat, EdgeLitMat, SkyboxMat;

    void UpdateLighting();

protected:
    void Awake() override;
};

}  // namespace orvex
