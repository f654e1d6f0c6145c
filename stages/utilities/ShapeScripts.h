#pragma once

#include <memory>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/math/Vector3.h"

namespace engine {
class ConstantForce;
class LineRenderer;
class Material;
class MeshFilter;
class ParticleSystem;
class Transform;
}  // namespace engine

// Particle, line and mesh scripts of effect objects.
namespace orvex {

namespace Particle {

class ParticleRotation : public engine::Behaviour {
public:
    engine::Vector3 rotateVector;
    float speedRotation = 0.0f;
    bool Local = false;
    bool World = false;

protected:
    void FixedUpdate() override;
};

// Keeps objectTwo facing objectOne.
class ParticleColl : public engine::Behaviour {
public:
    engine::Transform* objectOne = nullptr;
    engine::Transform* objectTwo = nullptr;
    float deltaX = 0.0f;
    float deltaY = 0.0f;
    float degree_temp = 0.0f;
    float degre_final = 0.0f;

protected:
    void FixedUpdate() override;
};

}  // namespace Particle

class DescendsTransformYRotationToShapeModuleRotation : public engine::Behaviour {
public:
    engine::ParticleSystem* targetParticleSystem = nullptr;
    engine::Vector3 adjustedRotation;

    // The emitter shape takes the object's world heading; its X and Z stay.
    void PassRotation();
};

// Follows the note collider it touches, within a small square before the player.
class ExperimentRotationParticle : public engine::Behaviour {
public:
    engine::Transform* target = nullptr;
    engine::Behaviour* script_gameControll = nullptr;
    float m_Max = 0.25f;

    void InitColliderExperiment(const engine::Vector3& scale, float pushZ);

protected:
    void OnTriggerEnter(engine::Collider& other) override;
};

// A balloon pushed sideways by the device's tilt or the pointer, up while the
// primary button is held.
class Balloon_Ctrl : public engine::Behaviour {
public:
    float sensitivity = 250.0f;
    float upForce = 100.0f;
    bool noRightClick = false;
    float dwnForce = 0.0f;
    float xForce = 0.0f;
    engine::Vector3 defaultPos;  // the device acceleration when started
    engine::Vector3 balloonPos;
    engine::ConstantForce* constForce = nullptr;
    engine::Vector3 worldPoint;
    engine::Vector3 mousePos;
    engine::Vector3 newPos;

protected:
    void Start() override;
    void FixedUpdate() override;
};

// A smooth line through control points: a quadratic curve for each three
// points in a row, from midpoint to midpoint.
class BesselSpline : public engine::Behaviour {
public:
    std::vector<engine::Transform*> controlPoints;
    float width = 0.2f;
    int numberOfPoints = 20;
    engine::LineRenderer* lineRenderer = nullptr;

    // The samples the line takes for these points (fewer than three: none).
    static std::vector<engine::Vector3> Sample(const std::vector<engine::Vector3>& points, int numberOfPoints);

protected:
    void Start() override;
    void Update() override;
};

class ShockwaveControl : public engine::Behaviour {
public:
    static constexpr float FULL_SCALE = 4.0f;
    static constexpr float REST_SCALE = 0.001f;
    float _speed = 1.0f;
    bool _shockOn = false;

    void Shock() { _shockOn = true; }

protected:
    void Update() override;
};

class ShockwaveTest : public engine::Behaviour {
public:
    ShockwaveControl* _shockwave = nullptr;

    void ShockSpeed(float s);
    void Shock();

protected:
    void Start() override;
};

namespace Utils {

// Merges the meshes under it into one skinned mesh, one bone per source
// object, so the pieces draw in one call and still move with their objects.
class MeshMerger : public engine::Behaviour {
public:
    std::vector<engine::MeshFilter*> meshFilters;
    std::shared_ptr<engine::Material> material;

protected:
    void Start() override;
};

}  // namespace Utils
}  // namespace orvex
