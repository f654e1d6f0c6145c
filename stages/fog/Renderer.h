#pragma once

#include <memory>

#include "engine/math/Matrix4x4.h"
#include "engine/math/Vector3.h"
#include "engine/render/ComputeShader.h"
#include "engine/render/Material.h"
#include "engine/render/Texture.h"
#include "stages/fog/Buffers.h"
#include "stages/fog/VolumetricFog.h"

namespace engine {
class Camera;
}

namespace orvex::Nimbra {

// Filters the fog keeps slots for; no pass uses them.
class Filters {
public:
    Filters();
    std::shared_ptr<engine::RenderTexture> _LogBlurXTexture, _LogBlurYTexture;
    std::shared_ptr<engine::ComputeShader> _TemporalReprojectionCompute;
    void VolumeSpatialFilter() {}
    void GenExponentialShadowMap() {}
    std::shared_ptr<engine::RenderTexture> GetExponentialShadowMap() const { return _LogBlurYTexture; }
};

// The fog's passes for one camera: sun radiance through the cascaded shadow
// map, the medium and its lights injected into the froxel grid, one pass per
// shadowed spot light, the in-scatter integrated slice by slice, and the
// composition over the camera's picture.
class Renderer {
public:
    Renderer(VolumetricFog* fog, engine::Camera* camera);

    void Update();
    void Render(const std::shared_ptr<engine::RenderTexture>& source,
                const std::shared_ptr<engine::RenderTexture>& destination);
    void Rebuild();
    void ReleaseAll() { _Buffers->ReleaseAll(); }
    Buffers& GetBuffers() { return *_Buffers; }

    VolumetricFog* _VolumetricFog;
    std::unique_ptr<Buffers> _Buffers;
    std::unique_ptr<Filters> _Filters;
    engine::Camera* _Camera;

    std::shared_ptr<engine::ComputeShader> _NoiseCompute, _SunRadianceCompute, _PMInjectionCompute, _InscatterCompute;
    int _NoiseKernel = -1, _SunRadianceKernel = -1, _PMInjectionKernel = -1, _InjectShadowedKernel = -1,
        _InscatterKernel = -1;
    std::shared_ptr<engine::Material> _ShadowProjectionMaterial, _ComposeMaterial;

    int _CurrentFrame = 0;
    int _CurrentTAAFrame = 0;
    engine::Matrix4x4 _LastProjection = engine::Matrix4x4::identity;

    VOLUME_RESOLUTION _PVolumeResolution{};
    engine::Vector3 _PNoiseFrequency;
    float _PDensityScale = 0.0f;
    int _PCascades = 0;
    float _PRenderDistance = 0.0f;

    // How many times the noise lookup was computed.
    int NoisePasses = 0;

    // The cascade split vectors of the quality settings (near ends, far ends).
    static void CascadeSplits(engine::Vector4& nearEnds, engine::Vector4& farEnds);

private:
    void NoisePass();
    void SetCameraBasis(engine::ComputeShader& shader) const;
    void SetMediumTextures(int kernel, bool parity) const;
};

}  // namespace orvex::Nimbra
