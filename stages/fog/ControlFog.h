#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/math/Color.h"
#include "engine/render/Material.h"

namespace engine {
class Camera;
class GameObject;
}  // namespace engine

namespace orvex {

// The engine's distance fog of a stage.
struct valueFogDistance {
    bool enable = false;
    engine::Color fogColor;
    float start = 0.0f;
    float end = 0.0f;
};

// A stage's three fog layers, applied when the scene starts: the engine's
// distance fog, a height-fog volume mesh and a "deep" fog mesh. A layer left
// empty takes its defaults; scene events switch each layer by name.
class ControlFog : public engine::Behaviour {
public:
    struct valueFogVolume {
        bool enable = false;
        engine::Color topColor, bottomColor;
        float fallOff = 0.0f, depth = 0.0f, radius = 0.0f, scaleY = 0.0f, offsetY = 0.0f;
    };
    struct valueFogDeep {
        bool enable = false;
        engine::Color color;
        float strenght = 0.0f, radius = 0.0f, scaleY = 0.0f, offsetY = 0.0f;
    };

    // --- scene values ---
    bool enableDepth = true;
    valueFogDistance fogDistance;
    valueFogVolume fogVolume;
    valueFogDeep fogDeep;
    engine::GameObject* fogTransformVolume = nullptr;
    std::shared_ptr<engine::Material> fogMaterial;
    engine::GameObject* fogTransformDeep = nullptr;
    std::shared_ptr<engine::Material> fogMaterialDeep;
    float speed = 1.0f;
    bool getAllCameras = false;
    std::vector<engine::Handle<engine::Camera>> allCameras;

    void EditValuesFog();
    // "unityFog", "volumeFog" or "deepFog" on or off; any other name does nothing.
    void EnableEffect(const std::string& nameEffect, bool band);
    void SetDepthTexture(bool on);
    void GetAllCameras();
    void SetFogDistance(const valueFogDistance& record);
    void SetFogVolume(const valueFogVolume& record);
    void SetFogDeep(const valueFogDeep& record);
    static valueFogDistance ConstructFogSettings();
    static valueFogVolume ConstructFogVolume();
    static valueFogDeep ConstructFogDeep();

protected:
    void Start() override;
};

// Plain switches of the engine's distance fog, keeping its colour each frame.
class FogControl : public engine::Behaviour {
public:
    engine::Color fogcolor;
    float startdistance = 0.0f;
    float enddistance = 0.0f;
    bool DinamicColor = false;

    void EnableFog();
    void DisableFog();
    void SetFogColor();
    void SetDistance();

protected:
    void Update() override;
};

}  // namespace orvex
