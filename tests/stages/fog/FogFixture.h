#pragma once

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/RenderDevice.h"
#include "engine/render/Screen.h"
#include "stages/fog/Buffers.h"
#include "stages/fog/FogVolume.h"
#include "stages/fog/Renderer.h"
#include "stages/fog/VolumetricFog.h"
#include "stages/fog/VolumetricLight.h"

namespace orvex::testing {

// A fog camera at the origin looking along +Z, a sun, and lights and volumes
// made on demand. The grid can be shrunk to `smallGrid` for the kernels' physics.
class FogTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        engine::ResetEngine();
        engine::Log::SetConsoleEnabled(false);
        engine::Screen::SetResolution(64, 36, false);
        cameraObject = engine::GameObject::Create("FogCamera");
        camera = cameraObject->AddComponent<engine::Camera>();
        camera->farClipPlane = 200.0f;
        fog = cameraObject->AddComponent<Nimbra::VolumetricFog>();
        sun = MakeLight("Sun", engine::LightType::Directional, {0, 10, 0});
        sun->transform()->SetEulerAngles({90, 0, 0});  // straight down
    }
    void TearDown() override { engine::ResetEngine(); }

    engine::Light* MakeLight(const char* name, engine::LightType type, const engine::Vector3& at, bool shadowed = false,
                             float range = 5.0f)
    {
        engine::GameObject* go = engine::GameObject::Create(name);
        go->transform()->SetPosition(at);
        auto* light = go->AddComponent<engine::Light>();
        light->type = type;
        light->range = range;
        light->shadows = engine::LightShadows::Hard;
        auto* v = go->AddComponent<Nimbra::VolumetricLight>();
        v->CastShadow = shadowed;
        if (shadowed) {
            // Awake ran before CastShadow was set: as a scene sets it, before the first frame.
            v->BufferDepth();
            v->ComputePVMatrix();
            v->_PCastShadow = true;
        }
        return light;
    }
    Nimbra::FogVolume* MakeVolume(Nimbra::VOLUME_TYPE type, const engine::Vector3& at, const engine::Vector3& size)
    {
        engine::GameObject* go = engine::GameObject::Create("Volume");
        go->transform()->SetPosition(at);
        go->transform()->SetLocalScale(size);
        auto* v = go->AddComponent<Nimbra::FogVolume>();
        v->VolumeType = type;
        return v;
    }
    static void Frame() { engine::Runtime::Step(1.0 / 60.0); }
    Nimbra::Renderer& renderer() { return *fog->FogRenderer(); }
    Nimbra::Buffers& buffers() { return renderer().GetBuffers(); }

    // Starts the fog (first frame), then shrinks its grid to w x h x d: a
    // resolution past the table keeps the size the set holds.
    void StartSmall(int w = 16, int h = 16, int d = 16)
    {
        Frame();
        buffers().VolumeResolution = {static_cast<float>(w), static_cast<float>(h), static_cast<float>(d)};
        fog->VolumeResolution = static_cast<Nimbra::VOLUME_RESOLUTION>(99);
        Frame();
    }
    std::shared_ptr<engine::RenderTexture> Image(float value = 0.5f) const
    {
        auto t = std::make_shared<engine::RenderTexture>(camera->pixelWidth(), camera->pixelHeight(), 0);
        t->format = engine::RenderTextureFormat::ARGBFloat;
        t->Create();
        for (float& texel : t->texels()) texel = value;
        return t;
    }
    std::shared_ptr<engine::RenderTexture> Render(const std::shared_ptr<engine::RenderTexture>& source)
    {
        auto out = std::make_shared<engine::RenderTexture>(source->width(), source->height(), 0);
        out->format = engine::RenderTextureFormat::ARGBFloat;
        out->Create();
        renderer().Render(source, out);
        return out;
    }
    // The current members of the pairs, after a Render (the counter has moved on by one).
    engine::RenderTexture& CurrentVolume()
    {
        return (renderer()._CurrentFrame - 1) & 1 ? *buffers().PMVolume2 : *buffers().PMVolume;
    }
    engine::RenderTexture& CurrentShading()
    {
        return (renderer()._CurrentFrame - 1) & 1 ? *buffers().VolumeShadingMap2 : *buffers().VolumeShadingMap;
    }

    engine::GameObject* cameraObject = nullptr;
    engine::Camera* camera = nullptr;
    Nimbra::VolumetricFog* fog = nullptr;
    engine::Light* sun = nullptr;
};

}  // namespace orvex::testing
