/*
 * Computes what the renderers report from the data they hold: bounds, private copies of materials
 * and meshes, and the points of lines and trails. Each material slot has a flag of the same index
 * in m_instanced, and the setters change both lists together so that a getter knows whether its
 * slot still needs copying. MeshRenderer reads the mesh through the MeshFilter on the same object,
 * and a trail advances once per LateUpdate.
 */
#include "engine/render/Renderer.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"

namespace engine {

void Mesh::RecalculateBounds()
{
    if (vertices.empty()) {
        bounds = {};
        return;
    }
    // Starting from the first vertex keeps the origin out of the box: x values of 5 and 8 give 5
    // to 8, not 0 to 8.
    Vector3 lo = vertices[0], hi = vertices[0];
    for (const Vector3& v : vertices) {
        lo = Vector3::Min(lo, v);
        hi = Vector3::Max(hi, v);
    }
    bounds.SetMinMax(lo, hi);
}

// Touches slot 0 only; further slots keep their materials. Clearing the flag makes the next
// material() call copy the new asset. setMaterial() comes through here too, so the object passed
// to it is also copied on that call.
void Renderer::setSharedMaterial(std::shared_ptr<Material> material)
{
    if (m_materials.empty()) {
        m_materials.push_back(std::move(material));
        m_instanced.push_back(false);
    } else {
        m_materials[0] = std::move(material);
        m_instanced[0] = false;
    }
}

void Renderer::setSharedMaterials(std::vector<std::shared_ptr<Material>> materials)
{
    m_materials = std::move(materials);
    m_instanced.assign(m_materials.size(), false);
}

namespace {
std::shared_ptr<Material> MakeInstance(const std::shared_ptr<Material>& shared)
{
    if (!shared) return nullptr;
    auto copy = std::make_shared<Material>(*shared);
    copy->name = shared->name + " (Instance)";
    return copy;
}
}  // namespace

std::shared_ptr<Material> Renderer::material()
{
    if (m_materials.empty()) return nullptr;
    // A null slot is returned as it is and stays unflagged. The copy takes the slot's place, so
    // sharedMaterial() returns the copy from here on as well.
    if (!m_instanced[0] && m_materials[0]) {
        m_materials[0] = MakeInstance(m_materials[0]);
        m_instanced[0] = true;
    }
    return m_materials[0];
}

std::vector<std::shared_ptr<Material>> Renderer::materials()
{
    for (size_t i = 0; i < m_materials.size(); ++i) {
        if (!m_instanced[i] && m_materials[i]) {
            m_materials[i] = MakeInstance(m_materials[i]);
            m_instanced[i] = true;
        }
    }
    return m_materials;
}

// The private copy is stored back in sharedMesh, which is where MeshRenderer::bounds() looks, so
// bounds follow edits made to the copy once RecalculateBounds() has run. With no mesh set, an
// empty one is created and already counts as private.
std::shared_ptr<Mesh> MeshFilter::mesh()
{
    if (!m_instanced && sharedMesh) {
        auto copy = std::make_shared<Mesh>(*sharedMesh);
        copy->name = sharedMesh->name + " Instance";
        sharedMesh = copy;
        m_instanced = true;
    }
    if (!sharedMesh) {
        sharedMesh = std::make_shared<Mesh>();
        m_instanced = true;
    }
    return sharedMesh;
}

Bounds MeshRenderer::bounds() const
{
    MeshFilter* filter = gameObject() ? gameObject()->GetComponent<MeshFilter>() : nullptr;
    if (!filter || !filter->sharedMesh) return Renderer::bounds();
    const Bounds& local = filter->sharedMesh->bounds;
    // The box grows from the transformed centre, not from the world origin, which might lie far
    // outside the mesh.
    Bounds world(transform()->TransformPoint(local.center), Vector3::zero);
    // The three low bits of i choose the sign on each axis: i = 5 (binary 101) is the corner +x,
    // -y, +z. All eight are needed because rotation can make any of them the outermost.
    for (int i = 0; i < 8; ++i) {
        Vector3 corner = local.center + Vector3((i & 1) ? local.extents.x : -local.extents.x,
                                                (i & 2) ? local.extents.y : -local.extents.y,
                                                (i & 4) ? local.extents.z : -local.extents.z);
        world.Encapsulate(transform()->TransformPoint(corner));
    }
    return world;
}

void LineRenderer::setPositionCount(int count)
{
    m_positions.resize(static_cast<size_t>(std::max(0, count)), Vector3::zero);
}

void LineRenderer::SetPosition(int index, const Vector3& position)
{
    if (index < 0 || index >= positionCount()) return;  // the engine refuses (and logs) an index past the count
    m_positions[static_cast<size_t>(index)] = position;
}

Vector3 LineRenderer::GetPosition(int index) const
{
    if (index < 0 || index >= positionCount()) return Vector3::zero;
    return m_positions[static_cast<size_t>(index)];
}

std::vector<Vector3> LineRenderer::WorldPositions() const
{
    if (useWorldSpace || !gameObject()) return m_positions;
    std::vector<Vector3> out;
    out.reserve(m_positions.size());
    for (const Vector3& p : m_positions) out.push_back(transform()->TransformPoint(p));
    return out;
}

// The multiplier applies after the blend: widths 1 and 3 with multiplier 2 give 4 at t = 0.5.
float LineRenderer::WidthAt(float t) const { return Mathf::Lerp(startWidth, endWidth, t) * widthMultiplier; }

Color LineRenderer::ColorAt(float t) const { return Color::Lerp(startColor, endColor, t); }

Vector3 TrailRenderer::GetPosition(int index) const
{
    if (index < 0 || index >= positionCount()) return Vector3::zero;
    return m_points[static_cast<size_t>(index)].position;
}

// Ageing and removal come before recording, so a new point enters with age 0. Old points keep
// expiring while emitting is off.
void TrailRenderer::Advance(float deltaTime)
{
    for (Point& p : m_points) p.age += deltaTime;
    m_points.erase(std::remove_if(m_points.begin(), m_points.end(), [&](const Point& p) { return p.age > time; }),
                   m_points.end());
    if (!emitting || !gameObject()) return;
    Vector3 here = transform()->position();
    // Distance is measured from the last recorded point, not from the last frame, so slow movement
    // adds up: at 0.04 a frame and a minimum of 0.1, every third frame records a point.
    if (m_points.empty() || Vector3::Distance(m_points.back().position, here) >= minVertexDistance)
        m_points.push_back({here, 0.0f});
}

void TrailRenderer::LateUpdate() { Advance(Time::deltaTime()); }

}  // namespace engine
