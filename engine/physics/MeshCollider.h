#pragma once

#include <vector>

#include "engine/physics/Collider.h"

namespace engine {

// A surface of triangles (three vertex indices each), in the object's local
// space. Ray casts meet the triangles themselves, from either side, and report
// the face normal turned towards the ray; contacts use the box around them,
// as a surface has no inside to overlap.
class MeshCollider : public Collider {
public:
    const std::vector<Vector3>& vertices() const { return m_vertices; }
    const std::vector<int>& triangles() const { return m_triangles; }
    // Triangles that name a vertex out of range are left out.
    void SetSharedMesh(std::vector<Vector3> vertices, std::vector<int> triangles);
    int triangleCount() const { return static_cast<int>(m_triangles.size() / 3); }

    Shape worldShape() const override;
    bool hasOwnSurface() const override { return true; }
    bool RaycastSurface(const Ray& ray, float maxDistance, ShapeHit& hit) const override;

private:
    std::vector<Vector3> m_vertices;
    std::vector<int> m_triangles;
};

}  // namespace engine
