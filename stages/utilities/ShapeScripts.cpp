// The particle, line and mesh scripts of stages and scenes, each declared in
// a header of its own.

#include "stages/utilities/Balloon_Ctrl.h"
#include "stages/utilities/BesselSpline.h"
#include "stages/utilities/DescendsTransformYRotationToShapeModuleRotation.h"
#include "stages/utilities/ExperimentRotationParticle.h"
#include "stages/utilities/MeshMerger.h"
#include "stages/utilities/ParticleColl.h"
#include "stages/utilities/ParticleRotation.h"
#include "stages/utilities/ShockwaveControl.h"
#include "stages/utilities/ShockwaveTest.h"

#include <algorithm>

#include "engine/core/CensusEntry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/physics/Collider.h"
#include "engine/physics/ConstantForce.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Renderer.h"
#include "engine/vr/Input.h"

namespace orvex {

namespace Particle {

// A rate per second applied in fixed steps: a rotateVector of (0, 1, 0) with speedRotation 90 and
// a step of 0.02 s turns Y by 1.8 each time. With Local and World both set the object gets both
// turns; with neither it stays still.
void ParticleRotation::FixedUpdate()
{
    const engine::Vector3 step = rotateVector * (engine::Time::fixedDeltaTime() * speedRotation);
    if (Local) transform()->Rotate(step, engine::Space::Self);
    if (World) transform()->Rotate(step, engine::Space::World);
}

void ParticleColl::FixedUpdate()
{
    if (!objectOne || !objectTwo) return;
    deltaX = objectOne->position().x - objectTwo->position().x;
    deltaY = objectOne->position().y - objectTwo->position().y;
    if (deltaX != 0.0f && deltaY != 0.0f) objectTwo->LookAt(*objectOne);
}

}  // namespace Particle

void DescendsTransformYRotationToShapeModuleRotation::PassRotation()
{
    if (!targetParticleSystem) return;
    // The shape's present rotation is copied into adjustedRotation on each call, so anything put
    // in that field beforehand is overwritten.
    adjustedRotation = targetParticleSystem->shape.rotation;
    adjustedRotation.y = transform()->eulerAngles().y;
    targetParticleSystem->shape.rotation = adjustedRotation;
}

// Reacts only to colliders tagged ContactPoint or EndPoint and moves the target, not this object.
// The position is set in world space and then read back as a local one, so the limits apply in the
// space of the target's parent.
void ExperimentRotationParticle::OnTriggerEnter(engine::Collider& other)
{
    if (!target) return;
    engine::GameObject* hit = other.gameObject();
    if (!hit || !(hit->CompareTag("ContactPoint") || hit->CompareTag("EndPoint"))) return;
    target->SetPosition(hit->transform()->position());
    engine::Vector3 local = target->localPosition();
    // With m_Max at 0.25, a local position of (0.4, -0.1, 3) becomes (0.25, -0.1, 1): sideways
    // offsets are held to the square and the depth is fixed.
    local.x = engine::Mathf::Clamp(local.x, -m_Max, m_Max);
    local.y = engine::Mathf::Clamp(local.y, -m_Max, m_Max);
    local.z = 1.0f;
    target->SetLocalPosition(local);
}

// Sizes this object from the given scale, (2, 1, 3) giving (3, 1.5, 1), and centres it on its
// parent's axis at the depth pushZ.
void ExperimentRotationParticle::InitColliderExperiment(const engine::Vector3& scale, float pushZ)
{
    transform()->SetLocalScale({1.5f * scale.x, 1.5f * scale.y, scale.z / 3.0f});
    engine::Vector3 world = transform()->position();
    world.z = pushZ;
    transform()->SetPosition(world);
    // The local position is read only after the world Z is set, because its Z is what carries
    // pushZ over into the parent's space. X and Y are then dropped.
    engine::Vector3 local = transform()->localPosition();
    transform()->SetLocalPosition({0.0f, 0.0f, local.z});
}

void Balloon_Ctrl::Start()
{
    // The reading at start is the rest value FixedUpdate compares with; a device whose reading
    // never changes from it is steered by the pointer.
    defaultPos = engine::Input::acceleration();
    constForce = GetComponent<engine::ConstantForce>();
}

// Picks the sideways push from tilt or pointer, then hands it with the vertical push to the
// ConstantForce. xForce is a field and keeps its last value in a step where neither source sets
// it, for example while the first button is held without the second and noRightClick is off.
void Balloon_Ctrl::FixedUpdate()
{
    const engine::Vector3 acceleration = engine::Input::acceleration();
    balloonPos = transform()->position();
    // The comparison is with the start reading, not with zero, so a device resting at an angle
    // does not count as tilted.
    if (!(acceleration == defaultPos)) {
        xForce = acceleration.x * sensitivity;
    } else if (engine::Camera* camera = engine::Camera::main()) {
        mousePos = engine::Input::mousePosition();
        // The pointer has no depth of its own. It borrows the balloon's screen depth, so the world
        // point found lies at the balloon's distance from the camera.
        mousePos.z = camera->WorldToScreenPoint(balloonPos).z;
        worldPoint = camera->ScreenToWorldPoint(mousePos);
        // Steering with the pointer while rising needs the second button, unless that is waived.
        const bool steer = !engine::Input::GetMouseButton(0) || engine::Input::GetMouseButton(1) || noRightClick;
        // At sensitivity 250, a pointer 2 units to the right gives a push of 50, the same as an
        // acceleration of 0.2 on X in the tilt branch.
        if (steer) xForce = (worldPoint - balloonPos).x * sensitivity / 10.0f;
    }
    const float vertical = engine::Input::GetMouseButton(0) ? upForce : dwnForce;
    newPos = engine::Vector3(xForce, vertical, 0.0f);
    if (constForce) constForce->force = newPos;
}

// -------------------------------------------------------------- BesselSpline

std::vector<engine::Vector3> BesselSpline::Sample(const std::vector<engine::Vector3>& points, int numberOfPoints)
{
    std::vector<engine::Vector3> line;
    if (points.size() <= 2) return line;
    // At least two samples per curve keep the last curve's divisor, numberOfPoints - 1, from
    // becoming zero.
    numberOfPoints = std::max(numberOfPoints, 2);
    // Each inner point is the middle of one curve: 4 points give 2 curves, and with 20 samples
    // each a line of 40 positions.
    const size_t triples = points.size() - 2;
    line.reserve(triples * static_cast<size_t>(numberOfPoints));
    for (size_t i = 0; i < triples; ++i) {
        // Neighbouring curves share a midpoint, which joins them without a gap. For points at x =
        // 0, 2, 4 the curve runs from 1 to 3, so the line touches neither the first nor the last
        // control point.
        const engine::Vector3 p0 = (points[i] + points[i + 1]) * 0.5f;
        const engine::Vector3& p1 = points[i + 1];
        const engine::Vector3 p2 = (points[i + 1] + points[i + 2]) * 0.5f;
        // The last curve reaches its end so the line ends on the last midpoint.
        const float divisor = static_cast<float>(i + 1 == triples ? numberOfPoints - 1 : numberOfPoints);
        // With 20 samples t stops at 0.95 on every curve but the last, since the next one begins
        // on the shared midpoint and would repeat it. On the last curve t goes from 0 to 1.
        for (int j = 0; j < numberOfPoints; ++j) {
            const float t = static_cast<float>(j) / divisor;
            const float u = 1.0f - t;
            line.push_back(p0 * (u * u) + p1 * (2.0f * u * t) + p2 * (t * t));
        }
    }
    return line;
}

void BesselSpline::Start()
{
    if (!lineRenderer) lineRenderer = GetComponent<engine::LineRenderer>();
    // Update feeds world positions of the control points, so the renderer must not apply its own
    // transform to them.
    if (lineRenderer) lineRenderer->useWorldSpace = true;
}

// Rebuilds the whole line each frame, so moved control points and changed width or sample count
// show at once.
void BesselSpline::Update()
{
    if (!lineRenderer || controlPoints.size() <= 2) return;
    std::vector<engine::Vector3> points;
    for (engine::Transform* point : controlPoints) {
        if (!point) break;  // a missing point ends the line there
        points.push_back(point->position());
    }
    lineRenderer->startWidth = lineRenderer->endWidth = width;
    numberOfPoints = std::max(numberOfPoints, 2);
    std::vector<engine::Vector3> line = Sample(points, numberOfPoints);
    // Reached when a null among the first three entries left too few points; the renderer then
    // keeps the positions it had.
    if (line.empty()) return;
    lineRenderer->setPositionCount(static_cast<int>(line.size()));
    lineRenderer->SetPositions(line);
}

// ----------------------------------------------------------------- Shockwave

void ShockwaveControl::Update()
{
    auto* renderer = GetComponent<engine::MeshRenderer>();
    if (!_shockOn) {
        if (renderer) renderer->SetEnabled(false);
        return;
    }
    if (renderer) renderer->SetEnabled(true);
    // Unscaled time keeps the wave growing while the game's time scale is zero.
    const float step = _speed * engine::Time::unscaledDeltaTime();
    const engine::Vector3 full(FULL_SCALE, FULL_SCALE, FULL_SCALE);
    // The step is a distance along the scale vector, not per axis. From 0.001 to 4 on three axes
    // is about 6.93, so at _speed 1 the growth takes nearly 7 seconds.
    transform()->SetLocalScale(engine::Vector3::MoveTowards(transform()->localScale(), full, step));
    // MoveTowards does not overshoot and lands on the full scale itself, so this test is met.
    // Going back to the rest scale readies the next shock; the renderer is switched off by the
    // following Update, which finds the flag cleared.
    if (transform()->localScale().x >= FULL_SCALE) {
        _shockOn = false;
        transform()->SetLocalScale({REST_SCALE, REST_SCALE, REST_SCALE});
    }
}

void ShockwaveTest::Start()
{
    // Without a main camera _shockwave keeps its value, which may be null; the two calls below
    // therefore test it.
    if (engine::Camera* camera = engine::Camera::main())
        _shockwave = camera->gameObject()->GetComponentInChildren<ShockwaveControl>();
}

void ShockwaveTest::ShockSpeed(float s)
{
    // Read by the wave on every Update, so a change also affects a wave already growing.
    if (_shockwave) _shockwave->_speed = s;
}

void ShockwaveTest::Shock()
{
    if (_shockwave) _shockwave->Shock();
}

// ---------------------------------------------------------------- MeshMerger

namespace Utils {

// Concatenates the source meshes and ties each one rigidly to its own object through a bone.
// Vertices stay in their source's local space.
void MeshMerger::Start()
{
    // A list filled beforehand is used as it stands; the search under this object runs only for an
    // empty one.
    if (meshFilters.empty()) meshFilters = gameObject()->GetComponentsInChildren<engine::MeshFilter>(false);
    auto merged = std::make_shared<engine::Mesh>();
    merged->name = gameObject()->name();
    std::vector<engine::Transform*> bones;
    std::shared_ptr<engine::Material> firstMaterial;
    for (engine::MeshFilter* filter : meshFilters) {
        if (!filter || !filter->sharedMesh) continue;
        const engine::Mesh& mesh = *filter->sharedMesh;
        // Taken before this mesh's vertices are appended, as its triangle indices must be shifted
        // by what is already there: after a first mesh of 24 vertices, index 5 of the second
        // becomes 29.
        const int base = merged->vertexCount();
        // The bone number is the place this object is about to take in bones. The bindposes and
        // bones lists grow together, and skipped filters add to neither, so the numbers match in
        // both.
        const int bone = static_cast<int>(bones.size());
        merged->vertices.insert(merged->vertices.end(), mesh.vertices.begin(), mesh.vertices.end());
        merged->normals.insert(merged->normals.end(), mesh.normals.begin(), mesh.normals.end());
        merged->uv.insert(merged->uv.end(), mesh.uv.begin(), mesh.uv.end());
        for (int index : mesh.triangles) merged->triangles.push_back(index + base);
        merged->boneWeights.insert(merged->boneWeights.end(), mesh.vertices.size(),
                                   engine::Mesh::BoneWeight{bone, 1.0f});
        // Identity fits because the vertices are already in the bone's own space; the bone's
        // transform alone brings them to where the piece stands.
        merged->bindposes.push_back(engine::Matrix4x4::identity);
        bones.push_back(filter->transform());
        if (auto* renderer = filter->GetComponent<engine::MeshRenderer>()) {
            // One material serves the whole merged mesh: the first one found, in list order.
            if (!firstMaterial) firstMaterial = renderer->sharedMaterial();
            // The merged mesh draws this piece from now on, so its own renderer would draw it a
            // second time.
            renderer->SetEnabled(false);
        }
        // The merger's own object may be among the sources and must stay active, since the merged
        // renderer is added to it.
        if (filter->gameObject() != gameObject()) filter->gameObject()->SetActive(false);
    }
    merged->RecalculateBounds();
    auto* skinned = gameObject()->AddComponent<engine::SkinnedMeshRenderer>();
    skinned->sharedMesh = merged;
    skinned->bones = bones;
    material = firstMaterial;
    skinned->setSharedMaterial(material);
}

}  // namespace Utils
}  // namespace orvex

ENGINE_DORMANT_COMPONENT(orvex::Balloon_Ctrl, "the tilt- and mouse-driven balloon of a demo scene we do not have");
ENGINE_DORMANT_COMPONENT(orvex::BesselSpline, "the line and control points it draws are scene data we do not have");
ENGINE_DORMANT_COMPONENT(orvex::DescendsTransformYRotationToShapeModuleRotation,
                         "nothing in the game calls it; its particle emitter is scene data we do not have");
ENGINE_DORMANT_COMPONENT(
    orvex::ExperimentRotationParticle,
    "nothing in the game calls its set-up; the note-following effect it steers is scene data we do not have");
ENGINE_DORMANT_COMPONENT(orvex::Particle::ParticleColl, "the two effect objects it aims are scene data we do not have");
ENGINE_DORMANT_COMPONENT(
    orvex::Particle::ParticleRotation,
    "the particle effects it turns are scene data we do not have (the drones use the power-ups' own)");
ENGINE_DORMANT_COMPONENT(orvex::ShockwaveControl, "the shockwave mesh it grows is scene data we do not have");
ENGINE_DORMANT_COMPONENT(orvex::ShockwaveTest, "the shockwave under the camera it starts is scene data we do not have");
ENGINE_DORMANT_COMPONENT(orvex::Utils::MeshMerger, "the meshes it merges are scene data we do not have");
