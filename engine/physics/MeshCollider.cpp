/*
 * Stores a triangle mesh, offers its world-space bounding box as the shape, and answers ray casts
 * against the triangles themselves. Setting the mesh filters the indices once, which the ray cast
 * relies on when it reads vertices without checks. Vertices stay local and are transformed on each
 * query.
 */
#include "engine/physics/MeshCollider.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

namespace engine {

void MeshCollider::SetSharedMesh(std::vector<Vector3> vertices, std::vector<int> triangles)
{
    m_vertices = std::move(vertices);
    m_triangles.clear();
    const int count = static_cast<int>(m_vertices.size());
    // Writing i + 2 < size avoids unsigned underflow on short lists and ignores an incomplete last
    // triple: 7 indices give two triangles.
    for (size_t i = 0; i + 2 < triangles.size(); i += 3) {
        const int a = triangles[i], b = triangles[i + 1], c = triangles[i + 2];
        if (a < 0 || b < 0 || c < 0 || a >= count || b >= count || c >= count) continue;
        m_triangles.insert(m_triangles.end(), {a, b, c});
    }
    SettingsChanged();
}

Shape MeshCollider::worldShape() const
{
    const Transform* t = transform();
    // Without vertices there is no first corner to start from, so the box has zero size at the
    // object's position.
    if (m_vertices.empty()) return BoxShape{t->position(), Quaternion::identity, Vector3::zero};
    Vector3 lo = t->TransformPoint(m_vertices[0]), hi = lo;
    for (const Vector3& v : m_vertices) {
        const Vector3 w = t->TransformPoint(v);
        lo = Vector3::Min(lo, w);
        hi = Vector3::Max(hi, w);
    }
    return BoxShape{(lo + hi) * 0.5f, Quaternion::identity, (hi - lo) * 0.5f};
}

bool MeshCollider::RaycastSurface(const Ray& ray, float maxDistance, ShapeHit& hit) const
{
    const Transform* t = transform();
    // Unit length makes d below a world distance comparable with maxDistance. A zero direction
    // makes every det 0, so nothing is hit.
    const Vector3 dir = ray.direction.normalized();
    bool found = false;
    float best = maxDistance;
    for (size_t i = 0; i + 2 < m_triangles.size(); i += 3) {
        const Vector3 a = t->TransformPoint(m_vertices[static_cast<size_t>(m_triangles[i])]);
        const Vector3 b = t->TransformPoint(m_vertices[static_cast<size_t>(m_triangles[i + 1])]);
        const Vector3 c = t->TransformPoint(m_vertices[static_cast<size_t>(m_triangles[i + 2])]);
        // Moller-Trumbore: where the ray meets the triangle's plane, in barycentric terms.
        const Vector3 e1 = b - a, e2 = c - a;
        const Vector3 p = Vector3::Cross(dir, e2);
        const float det = Vector3::Dot(e1, p);
        // A tiny determinant means the ray is parallel to the triangle or the triangle has no
        // area. Only the magnitude counts, so both faces can be hit.
        if (std::fabs(det) < 1e-12f) continue;
        const float inv = 1.0f / det;
        const Vector3 s = ray.origin - a;
        const float u = Vector3::Dot(s, p) * inv;
        if (u < 0.0f || u > 1.0f) continue;
        const Vector3 q = Vector3::Cross(s, e1);
        const float v = Vector3::Dot(dir, q) * inv;
        if (v < 0.0f || u + v > 1.0f) continue;
        const float d = Vector3::Dot(e2, q) * inv;
        // best shrinks with each hit, leaving the nearest one in hit, which stays untouched on a
        // miss. For corners (0, 0, 0), (1, 0, 0), (0, 1, 0) and a ray from (0.25, 0.25, -2) along
        // +z, u and v are 0.25 and d is 2.
        if (d < 0.0f || d > best) continue;
        Vector3 n = Vector3::Cross(e1, e2).normalized();
        // Turns the normal against the ray, whatever the winding.
        if (Vector3::Dot(n, dir) > 0.0f) n = -n;
        best = d;
        hit.distance = d;
        hit.point = ray.origin + dir * d;
        hit.normal = n;
        found = true;
    }
    return found;
}

}  // namespace engine
