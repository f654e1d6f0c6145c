/*
 * Applies three kinds of fog to the scene: the engine's global distance fog and two mesh-based
 * ones, each drawn by an object with its own material. EditValuesFog is the central step: it fills
 * unset records with defaults and pushes all three into the render settings, materials and
 * transforms. Depth textures are switched on the cameras gathered beforehand. FogControl is a
 * simpler component that writes the same global fog settings, so the last writer wins.
 */
#include "stages/fog/ControlFog.h"

#include "engine/core/CensusEntry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/Renderer.h"

namespace orvex {

using engine::RenderSettings;

void ControlFog::Start()
{
    speed = 500.0f;
    EditValuesFog();
    // EditValuesFog sets the depth mode just when it gathers cameras, so this call covers a list
    // that was already filled.
    SetDepthTexture(enableDepth);
}

// The default linear fog begins at 600 units and is complete at 1500, so an object 1050 away is
// half fogged.
valueFogDistance ControlFog::ConstructFogSettings() { return {true, {0, 0, 1, 1}, 600.0f, 1500.0f}; }

ControlFog::valueFogVolume ControlFog::ConstructFogVolume()
{
    return {false, engine::Color::white, engine::Color::black, 4.0f, 5.0f, 7.0f, 10.0f, 0.0f};
}

ControlFog::valueFogDeep ControlFog::ConstructFogDeep()
{
    return {false, engine::Color::blue, 0.0008f, 7.0f, 10.0f, 0.0f};
}

void ControlFog::EditValuesFog()
{
    if (getAllCameras) {
        GetAllCameras();
        SetDepthTexture(enableDepth);
        getAllCameras = false;
    }
    // A zero in this one field marks the whole record as unset. A record with start at exactly 0
    // is therefore replaced entirely, its colour and enable flag included.
    if (fogDistance.start == 0.0f) fogDistance = ConstructFogSettings();
    if (fogVolume.depth == 0.0f) fogVolume = ConstructFogVolume();
    if (fogDeep.strenght == 0.0f) fogDeep = ConstructFogDeep();
    SetFogDistance(fogDistance);
    SetFogVolume(fogVolume);
    SetFogDeep(fogDeep);
    // A scene that left a material empty gets the mesh's own from the next edit on.
    auto adopt = [](engine::GameObject* object, std::shared_ptr<engine::Material>& material) {
        if (!object || material) return;
        if (auto* renderer = object->GetComponent<engine::MeshRenderer>()) material = renderer->sharedMaterial();
    };
    adopt(fogTransformVolume, fogMaterial);
    adopt(fogTransformDeep, fogMaterialDeep);
}

void ControlFog::SetFogDistance(const valueFogDistance& record)
{
    if (!record.enable) {
        RenderSettings::fog = false;
        return;
    }
    if (!RenderSettings::fog) RenderSettings::fog = true;
    RenderSettings::fogColor = record.fogColor;
    // Start and end distances have an effect in linear mode, so the mode is set along with them.
    RenderSettings::fogMode = engine::FogMode::Linear;
    RenderSettings::fogStartDistance = record.start;
    RenderSettings::fogEndDistance = record.end;
}

namespace {
// One radius serves x and z, which keeps the footprint even. The object's local x and z position
// stay as placed; just the height is set.
void PlaceFogMesh(engine::GameObject& object, float radius, float scaleY, float offsetY)
{
    engine::Transform* t = object.transform();
    t->SetLocalScale({radius, scaleY, radius});
    const engine::Vector3 p = t->localPosition();
    t->SetLocalPosition({p.x, offsetY, p.z});
}
}  // namespace

void ControlFog::SetFogVolume(const valueFogVolume& record)
{
    // Without both the object and its material nothing happens, not even hiding the mesh for a
    // disabled record.
    if (!fogTransformVolume || !fogMaterial) return;
    if (!record.enable) {
        fogTransformVolume->SetActive(false);
        return;
    }
    if (!fogTransformVolume->activeSelf()) fogTransformVolume->SetActive(true);
    fogMaterial->SetColor("_Top", record.topColor);
    fogMaterial->SetColor("_Bottom", record.bottomColor);
    fogMaterial->SetFloat("_Depth", record.depth);
    fogMaterial->SetFloat("_Falloff", record.fallOff);
    PlaceFogMesh(*fogTransformVolume, record.radius, record.scaleY, record.offsetY);
}

void ControlFog::SetFogDeep(const valueFogDeep& record)
{
    if (!fogTransformDeep || !fogMaterialDeep) return;
    if (!record.enable) {
        fogTransformDeep->SetActive(false);
        return;
    }
    if (!fogTransformDeep->activeSelf()) fogTransformDeep->SetActive(true);
    fogMaterialDeep->SetColor("_Tint", record.color);
    fogMaterialDeep->SetFloat("_Strength", record.strenght);
    PlaceFogMesh(*fogTransformDeep, record.radius, record.scaleY, record.offsetY);
}

// Switches the live state without touching the stored records, so the next EditValuesFog puts each
// record's own enable value back. A name outside these three does nothing.
void ControlFog::EnableEffect(const std::string& nameEffect, bool band)
{
    if (nameEffect == "unityFog")
        RenderSettings::fog = band;
    else if (nameEffect == "volumeFog") {
        if (fogTransformVolume) fogTransformVolume->SetActive(band);
    } else if (nameEffect == "deepFog") {
        if (fogTransformDeep) fogTransformDeep->SetActive(band);
    }
}

void ControlFog::GetAllCameras()
{
    allCameras.clear();
    for (engine::Camera* camera : engine::Object::FindObjectsOfType<engine::Camera>(true))
        allCameras.emplace_back(camera);
}

void ControlFog::SetDepthTexture(bool on)
{
    for (const auto& handle : allCameras) {
        engine::Camera* camera = handle.get();
        // A camera may have been destroyed since the list was gathered, in which case its handle
        // yields null.
        if (!camera) continue;
        if (!on)
            camera->depthTextureMode = engine::DepthTextureMode::None;
        else if (camera->depthTextureMode == engine::DepthTextureMode::None)
            camera->depthTextureMode = engine::DepthTextureMode::Depth;
    }
}

void FogControl::EnableFog() { RenderSettings::fog = true; }
void FogControl::DisableFog() { RenderSettings::fog = false; }
void FogControl::SetFogColor() { RenderSettings::fogColor = fogcolor; }
// The fog mode is left as it is, so these distances show when linear fog is already selected.
void FogControl::SetDistance()
{
    RenderSettings::fogStartDistance = startdistance;
    RenderSettings::fogEndDistance = enddistance;
}

void FogControl::Update()
{
    DinamicColor = true;
    // The colour is written every frame, so one set elsewhere, as by ControlFog, lasts until this
    // component's next Update.
    RenderSettings::fogColor = fogcolor;
}

}  // namespace orvex

ENGINE_COMPONENT(orvex::ControlFog);
ENGINE_COMPONENT(orvex::FogControl);
