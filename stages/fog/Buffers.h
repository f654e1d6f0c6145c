#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Matrix4x4.h"
#include "engine/math/Vector3.h"
#include "engine/math/Vector4.h"
#include "engine/render/ComputeBuffer.h"
#include "engine/render/CullingGroup.h"
#include "engine/render/Texture.h"
#include "stages/fog/VolumetricFog.h"

namespace engine {
class Camera;
class Light;
}  // namespace engine

namespace orvex::Nimbra {

class VolumetricLight;
class FogVolume;

// The records the kernels read, tightly packed floats.
struct POINT_LIGHT_DATA {
    engine::Vector4 PositionRange;   // xyz position, w range
    engine::Vector4 ColorIntensity;  // rgb colour, w intensity x the volumetric light's Intensity
};
struct SPOT_LIGHT_DATA {
    engine::Vector4 PositionRange;
    engine::Vector4 ColorIntensity;
    engine::Vector4 DirectionAngle;  // xyz forward, w cos(spot angle / 2)
};
struct BOX_VOLUME_DATA {
    engine::Vector3 Position;
    engine::Color Emission;
    engine::Color Albedo;
    int Mode = 0;  // VOLUME_TYPE
    float Absorption = 0.0f;
    float Scattering = 0.0f;
    float SoftEdges = 0.0f;
    engine::Matrix4x4 PV;  // world to the volume's unit shape
};
using ELLIPSOID_VOLUME_DATA = BOX_VOLUME_DATA;
struct DEPTH_STEPS {
    float Step = 0.0f;
};
struct SH_9 {
    engine::Vector3 Position;
    engine::Vector3 R1, R2, R3, G1, G2, G3, B1, B2, B3;
};
static_assert(sizeof(POINT_LIGHT_DATA) == 32);
static_assert(sizeof(SPOT_LIGHT_DATA) == 48);
static_assert(sizeof(BOX_VOLUME_DATA) == 124);
static_assert(sizeof(DEPTH_STEPS) == 4);
static_assert(sizeof(SH_9) == 120);

// The grid size a resolution setting names, or `held` for a value past the table.
engine::Vector3 GridSize(VOLUME_RESOLUTION resolution, const engine::Vector3& held);

// Everything the fog's passes read and write: the grid textures (ping-pong
// pairs by frame parity), the noise lookup, the sun's cascade matrices, the
// light and volume buffers of what the camera sees, and the depth steps.
class Buffers {
public:
    Buffers(VolumetricFog* fog, engine::Camera* camera);
    ~Buffers();
    Buffers(const Buffers&) = delete;
    Buffers& operator=(const Buffers&) = delete;

    engine::Vector3 VolumeResolution{0, 0, 0};
    float DepthScaledGlobalDensity = 0.0f;
    engine::Light* Sun = nullptr;
    VolumetricLight* SunVolumetricLight = nullptr;
    VolumetricFog* _VolumetricFog;
    engine::Camera* _Camera;

    std::vector<VolumetricLight*> Lights;
    std::vector<FogVolume*> Volumes;
    std::vector<VolumetricLight*> VisibleLights;
    std::vector<FogVolume*> VisibleVolumes;
    std::vector<VolumetricLight*> ShadowedSpotLights;
    std::vector<SPOT_LIGHT_DATA> ShadowedSpotLightsData;

    std::shared_ptr<engine::ComputeBuffer> PointLightBuffer, SpotLightBuffer, BoxVolumeBuffer, EllipsoidVolumeBuffer,
        SH9Buffer, DepthSteps;
    int PointLightCount = 0, SpotLightCount = 0, BoxVolumeCount = 0, EllipsoidVolumeCount = 0;

    std::shared_ptr<engine::RenderTexture> DirLightMatricesTexture, VolumeNoiseLUT, PMVolume, PMVolume2, PMRadiance,
        PMRadiance2, VolumeShadingMap, VolumeShadingMap2, RadianceMap, RadianceMap2;
    std::vector<std::shared_ptr<engine::RenderTexture>> RadianceMaps;

    bool UpdateLightBuffers = false;
    bool UpdateVolumeBuffers = false;

    // How often each buffer kind was rebuilt (a moved light must cost one rebuild, not one a frame).
    int LightBufferGenerations = 0;
    int VolumeBufferGenerations = 0;

    void CreateSunProjectionTexture();
    void ComputeVolumeTextures();
    void ExtractLights();
    void ExtractVolumes();
    void _StartCullingGroup();
    void LightBufferGenerate();
    void VolumeBufferGenerate();
    void GenerateDepthSteps();
    void Update();
    void ReleaseAll();
    bool cullingStarted() const { return m_lightGroup != nullptr; }
    // A light or volume going away leaves every list (the set holds no dangling pointer).
    void Forget(VolumetricLight* light);
    void Forget(FogVolume* volume);

    // The grid's dimensions as whole numbers.
    int width() const { return static_cast<int>(VolumeResolution.x); }
    int height() const { return static_cast<int>(VolumeResolution.y); }
    int depth() const { return static_cast<int>(VolumeResolution.z); }

    static std::string CalculateTextureMemory(const engine::RenderTexture& texture);

private:
    std::shared_ptr<engine::RenderTexture> GridTexture(const char* name, engine::RenderTextureFormat format) const;
    void UpdateSpheres();
    std::unique_ptr<engine::CullingGroup> m_volumeGroup, m_lightGroup;
    std::vector<VolumetricLight*> m_groupLights;  // the light of each sphere of the light group (null once gone)
    std::vector<FogVolume*> m_groupVolumes;
};

}  // namespace orvex::Nimbra
