#pragma once

#include <memory>

#include "engine/core/Behaviour.h"
#include "engine/math/Color.h"
#include "engine/math/Matrix4x4.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/render/Texture.h"

namespace engine {
class Light;
}

namespace orvex::Nimbra {

class Buffers;

// A light that lights the volumetric fog. Directional: the fog's sun. Point
// and spot lights light the froxels within their range (and cone); a spot
// light with CastShadow gets its own shadow map and a pass of its own.
class VolumetricLight : public engine::Behaviour {
public:
    // "Light intensity scalar"
    float Intensity = 0.5f;
    // "Casting shadows from non directional light creates an aditional render pass, which might negatively affect the
    // performance. Lowering shadow resolution will increase the performance."
    bool CastShadow = false;

    engine::Light* LightComponent = nullptr;
    std::shared_ptr<engine::RenderTexture> ShadowMap;
    engine::Matrix4x4 PVMatrix = engine::Matrix4x4::identity;
    Buffers* _Buffers = nullptr;

    // Last-seen copies, to notice edits.
    float _PRange = 0.0f;
    float _PSpotAngle = 0.0f;
    engine::Color _PColor;
    float _PIntensity = 0.0f;
    float _PNearPlane = 0.0f;
    bool _PCastShadow = false;
    int _PResolution = 0;

    void BufferDepth();
    void ComputePVMatrix();
    // The shadow map's side in texels: 256 x (level + 1), the level taken from
    // the quality settings for the sun and for a spot light left at -1.
    int ShadowResolution() const;

    // Marks the buffer set's light buffers for regeneration (a change seen in the editor).
    void OnValidate();

protected:
    void Awake() override;
    void Update() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void MarkLights();
    void FindBuffers();
    bool m_awake = false;
    engine::Vector3 m_lastPosition;
    engine::Quaternion m_lastRotation;
};

}  // namespace orvex::Nimbra
