// One volumetric fog frame on the render device's CPU back-end: every pass
// with 2 shadowed spot lights, 4 point lights and 2 fog volumes in view, over
// a 960 x 540 picture. Goals on 6 threads: the cheap grid in 6 ms, the
// default one in 25 ms (scripts/bench.sh reads the median of the repetitions).
#include <benchmark/benchmark.h>

#include <bit>
#include <cstdint>
#include <initializer_list>

#include "engine/core/GameObject.h"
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

namespace {

using namespace orvex;

engine::Light* AddLight(engine::LightType type, const engine::Vector3& at, bool shadowed)
{
    engine::GameObject* go = engine::GameObject::Create("Light");
    go->transform()->SetPosition(at);
    auto* light = go->AddComponent<engine::Light>();
    light->type = type;
    light->range = 8.0f;
    light->spotAngle = 45.0f;
    light->shadows = engine::LightShadows::Hard;
    auto* v = go->AddComponent<Nimbra::VolumetricLight>();
    v->CastShadow = shadowed;
    if (shadowed) {
        v->BufferDepth();
        v->ComputePVMatrix();
    }
    return light;
}

// The fog camera and its scene; returns the fog, started.
Nimbra::VolumetricFog* BuildScene(int resolution)
{
    engine::ResetEngine();
    engine::RenderDevice::SetLogging(false);
    engine::Screen::SetResolution(960, 540, false);
    engine::GameObject* cameraObject = engine::GameObject::Create("FogCamera");
    auto* camera = cameraObject->AddComponent<engine::Camera>();
    camera->farClipPlane = 300.0f;
    auto* fog = cameraObject->AddComponent<Nimbra::VolumetricFog>();
    fog->VolumeResolution = static_cast<Nimbra::VOLUME_RESOLUTION>(resolution);
    fog->Clouds = true;
    engine::Light* sun = AddLight(engine::LightType::Directional, {0, 20, 0}, false);
    sun->transform()->SetEulerAngles({50, 30, 0});
    for (int i = 0; i < 2; ++i)
        AddLight(engine::LightType::Spot, {-3.0f + 6.0f * i, 2, 12}, true)->transform()->SetEulerAngles({20, 0, 0});
    for (int i = 0; i < 4; ++i) AddLight(engine::LightType::Point, {-6.0f + 4.0f * i, 0, 8.0f + 3.0f * i}, false);
    for (int i = 0; i < 2; ++i) {
        engine::GameObject* go = engine::GameObject::Create("Volume");
        go->transform()->SetPosition({-4.0f + 8.0f * i, 0, 15});
        go->transform()->SetLocalScale({4, 4, 4});
        auto* volume = go->AddComponent<Nimbra::FogVolume>();
        volume->VolumeType = i == 0 ? Nimbra::VOLUME_TYPE::Opaque : Nimbra::VOLUME_TYPE::CutEverything;
        volume->VolumeShape = i == 0 ? Nimbra::VOLUME_SHAPE::Ellipsoid : Nimbra::VOLUME_SHAPE::Box;
    }
    engine::Runtime::StepFrames(2, 1.0 / 72.0);
    return fog;
}

std::shared_ptr<engine::RenderTexture> Picture(const char* name)
{
    auto t = std::make_shared<engine::RenderTexture>(960, 540, 0);
    t->name = name;
    t->format = engine::RenderTextureFormat::ARGBFloat;
    t->Create();
    for (float& texel : t->texels()) texel = 0.5f;
    return t;
}

// Textures' float bits folded into 52 bits (exact as a counter's double).
std::uint64_t TexelHash(std::initializer_list<engine::RenderTexture*> textures)
{
    std::uint64_t hash = 1469598103934665603ull;
    for (engine::RenderTexture* t : textures)
        for (const float texel : t->texels()) hash = (hash ^ std::bit_cast<std::uint32_t>(texel)) * 1099511628211ull;
    return hash >> 12;
}

void BM_VolumetricFogRender(benchmark::State& state)
{
    Nimbra::VolumetricFog* fog = BuildScene(static_cast<int>(state.range(0)));
    engine::RenderDevice::SetThreadCount(static_cast<int>(state.range(1)));
    Nimbra::Renderer& renderer = *fog->FogRenderer();
    auto source = Picture("source"), destination = Picture("destination");
    // The bits of the third frame's picture, folded: a change meant to keep
    // the pixels keeps this figure.
    for (int frame = 0; frame < 3; ++frame) renderer.Render(source, destination);
    state.counters["picture_hash"] = static_cast<double>(TexelHash({destination.get()}));
    // The grid's own textures too (both members of each pair, the sun's
    // light, the in-scatter), so that a change shows even where the picture
    // would hide it.
    const Nimbra::Buffers& b = renderer.GetBuffers();
    state.counters["grid_hash"] =
        static_cast<double>(TexelHash({b.PMVolume.get(), b.PMVolume2.get(), b.PMRadiance.get(), b.PMRadiance2.get(),
                                       b.RadianceMap.get(), b.VolumeShadingMap.get(), b.VolumeShadingMap2.get()}));
    for (auto _ : state) renderer.Render(source, destination);
    state.counters["shadowed_spots"] = static_cast<double>(renderer.GetBuffers().ShadowedSpotLights.size());
    state.counters["point_lights"] = renderer.GetBuffers().PointLightCount;
    engine::ResetEngine();
}
BENCHMARK(BM_VolumetricFogRender)
    ->ArgNames({"grid", "threads"})
    ->Args({0, 1})
    ->Args({0, 6})
    ->Args({7, 1})
    ->Args({7, 6})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Repetitions(3);

void BM_VolumetricFogNoisePass(benchmark::State& state)
{
    Nimbra::VolumetricFog* fog = BuildScene(0);
    engine::RenderDevice::SetThreadCount(static_cast<int>(state.range(0)));
    Nimbra::Renderer& renderer = *fog->FogRenderer();
    for (auto _ : state) renderer._NoiseCompute->Dispatch(renderer._NoiseKernel, 19, 19, 19);
    engine::ResetEngine();
}
BENCHMARK(BM_VolumetricFogNoisePass)->ArgName("threads")->Arg(1)->Arg(6)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
