#pragma once

#include "engine/core/Behaviour.h"
#include "engine/math/Color.h"
#include "engine/math/Matrix4x4.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "stages/fog/VolumetricFog.h"

namespace orvex::Nimbra {

class Buffers;

// A local fog volume: a unit box ([-0.5, 0.5] on each axis) or a unit sphere
// (radius 0.5) under its object's transform, that adds, cuts or fills fog.
class FogVolume : public engine::Behaviour {
public:
    VOLUME_TYPE VolumeType = VOLUME_TYPE::Opaque;
    VOLUME_SHAPE VolumeShape = VOLUME_SHAPE::Box;
    engine::Color Emission = engine::Color::red;
    engine::Color Albedo = engine::Color::green;
    float Absorption = 0.5f;

    Buffers* _Buffers = nullptr;
    engine::Matrix4x4 PVMatrix = engine::Matrix4x4::identity;  // world to local
    bool _Active = false;

    void OnValidate();

protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    void FindBuffers();
    engine::Vector3 m_lastPosition;
    engine::Quaternion m_lastRotation;
    engine::Vector3 m_lastScale;
};

}  // namespace orvex::Nimbra
