#pragma once

#include <memory>

#include "engine/core/Behaviour.h"
#include "engine/math/Color.h"
#include "engine/math/Vector3.h"
#include "engine/render/ImageEffect.h"

namespace engine {
class Camera;
}

namespace orvex::Nimbra {

class Renderer;

// Grid width x height x depth slices.
enum class VOLUME_RESOLUTION {
    _96x56x64Cheap = 0,
    _112x64x64Cheap = 1,
    _128x72x64Cheap = 2,
    _128x88x64Cheap = 3,
    _160x96x64Optimal = 4,
    _192x112x64Optimal = 5,
    _160x96x72Optimal = 6,
    _160x96x92Optimal = 7,
    _160x96x128High = 8,
    _192x112x128High = 9,
    _256x144x64High = 10,
    _256x144x96High = 11,
    _320x184x64Cinematic = 12,
    _320x184x92Cinematic = 13,
    _256x144x128Cinematic = 14,
    _320x184x128Cinematic = 15,
};
// The length of the temporal jitter cycle, in frames.
enum class TEMPORAL_AA { Off = 0, Weak = 8, Strong = 16 };
enum class VOLUME_SHAPE { Box = 0, Ellipsoid = 1 };
enum class VOLUME_TYPE { Opaque = 0, CutEverything = 1, CutClouds = 2, CutDensity = 3, FillWithClouds = 4 };
// Declared for stage settings that nothing reads.
enum class LOG_BLUR { _Off = 0, _Weak = 1, _Medium = 2, _Strong = 3 };
enum class SUPER_SAMPLING { Off = 1, _2X = 2, _4X = 4 };
enum class SPATIAL_FILTERING { Disabled = 0, Weak = 1, Avarage = 2, Strong = 3 };
enum class VOLUME_FILTERING { Disabled = 0, Enabled = 1 };
enum class VOLUME_ZONE_MODE { Disabled = 0, CutOut = 1, Fill = 2, Additive = 3 };
enum class NOISE_TYPE { HashBased = 0 };
enum class CLOUDS_FILL_MODE { WholeScene = 0, OnlyVolumes = 1, SceneAndVolumes = 2 };
enum class DENSITY_MODE { Linear = 0, Exponential = 1, ExponentialSquared = 2 };
enum class VOLUME_COMPUTATION_RESOLUTION { Disabled = 0 };

// The volumetric fog and light of a stage camera: an image effect that
// lights a low-resolution froxel grid with the sun, the volumetric lights and
// the fog volumes, and composes it over the camera's picture. It only costs
// anything when the camera draws a picture; each frame it keeps the grid's
// light and volume lists current.
class VolumetricFog : public engine::Behaviour, public engine::ImageEffect {
public:
    VolumetricFog();
    ~VolumetricFog() override;

    // --- quality ---
    // "3D Volume texture used to store fog data resolution."
    VOLUME_RESOLUTION VolumeResolution = VOLUME_RESOLUTION::_160x96x92Optimal;
    bool DebugPerformance = false;
    // "Filters fog volume using multiple frame samples. This is always on, because it is neccasery to avoid sharp
    // stepping artifacts."
    TEMPORAL_AA TemporalFilter = TEMPORAL_AA::Strong;

    // --- general ---
    bool AnalyticalFog = true;
    // "Where volumetric fog should stop being rendered. Smaller the distance, less aliasing occurs." (a factor on the
    // shadow distance)
    float RenderDistance = 1.0f;
    // "Clamps final volumetric fog contribution to image allowing to show skybox and other objects that are far away
    // from camera."
    float VolumetricFogClamp = 1.0f;
    float AnalyticalFogClamp = 0.05f;
    float VolumetricFogSkyClamp = 1.0f;
    // "Clamps final analytical fog contribution to image only on sky where depth is 1."
    float AnalyticalFogSkyClamp = 1.0f;
    // "Offsets direcetional light shadow depth to create more light leaking(subsurface scattering effect) or to remove
    // it. 0 = default."
    float ShadowBias = 0.0f;
    float Shadow = 1.0f;

    // --- sun and atmosphere ---
    // "Defines how much light will be absorbed per layer."
    float Absorption = 0.5f;
    // "Defines how much light will be scattered per layer."
    float Scattering = 1.0f;
    engine::Color AmbientColor{0.0f, 0.258f, 0.345f, 1.0f};
    engine::Color AtmosphereColor{1.0f, 0.0f, 0.435f, 1.0f};
    engine::Color ShadowColor = engine::Color::black;
    float AnisotropyAtmosphere = 0.58f;
    // "Radial lobe for atmosphere. 0 = uniformal, 1 = ReyLeigh phase function."
    float RadialLobe = 0.96f;
    float AnisotropySun = 0.585f;
    // "Blends atmosphere with sun radial contribution. 0 = full atmosphere contribution, 1 = full sun contribution."
    float RadialBlend = 0.4f;

    // --- distribution ---
    float GlobalDensity = 50.0f;
    float HeightBottom = -10.0f;
    float HeightTop = 500.0f;
    float DensityBottom = 1.0f;
    float DensityTop = 1.0f;
    // "How much ramp should influence density."
    float RampInfluence = 0.0f;
    float RampStart = 0.0f;
    float RampEnd = 1.0f;
    float RampStartDensity = 1.0f;
    float RampEndDensity = 1.0f;

    // --- clouds ---
    // "Should fog have cloud like noise."
    bool Clouds = false;
    // "Occludes noise with directional light. Doubles the total noise sample count."
    bool CloudsOcclusion = false;
    float OcclusionRayDistance = 0.01f;
    float OcclusionStrength = 10.0f;
    float OutlineStrength = 1.0f;
    float OutlineRadius = 1.0f;
    engine::Color CloudDirectColor = engine::Color::white;
    float CloudsSize = 0.01f;
    engine::Vector3 CloudsFrequency{1.0f, 1.0f, 1.0f};
    float CloudsDensityScale = 1.0f;
    bool EnableCloudSpacing = false;
    float CloudsSpacing = 0.5f;
    engine::Vector3 CloudsSpacingFrequency{1.0f, 1.0f, 1.0f};
    float CloudsHeightBottom = 20.0f;
    float CloudsHeightTop = 100.0f;
    float CloudsInfluenceBottom = 0.5f;
    float CloudsInfluenceTop = 0.5f;
    float CloudsFadeBottomHeight = 20.0f;
    float CloudsFadeTopHeight = 20.0f;
    // "The direction of wind that will affect fog noise clouds."
    engine::Vector3 WindVelocity{1.0f, 0.0f, 0.0f};

    // --- run time ---
    Renderer* FogRenderer() const { return m_renderer.get(); }
    bool _Initialized = false;
    engine::Camera* _Camera = nullptr;

    void OnRenderImage(const std::shared_ptr<engine::RenderTexture>& source,
                       const std::shared_ptr<engine::RenderTexture>& destination) override;

protected:
    void Start() override;
    void Update() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    std::unique_ptr<Renderer> m_renderer;
};

}  // namespace orvex::Nimbra
