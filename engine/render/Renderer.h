#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/math/Bounds.h"
#include "engine/math/Color.h"
#include "engine/math/Gradient.h"
#include "engine/math/Matrix4x4.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/render/Material.h"
#include "engine/render/Sprite.h"

namespace engine {

enum class ShadowCastingMode { Off = 0, On = 1, TwoSided = 2, ShadowsOnly = 3 };

// Geometry as data: vertices, triangles (three indices each), normals, uvs and
// colours, with bounds that RecalculateBounds fits around the vertices.
class Mesh {
public:
    std::string name;
    std::vector<Vector3> vertices;
    std::vector<int> triangles;
    std::vector<Vector3> normals;
    std::vector<Vector2> uv;
    std::vector<Color> colors;
    // Skinning, as data: one weight record per vertex, one bind pose per bone.
    struct BoneWeight {
        int boneIndex0 = 0;
        float weight0 = 0.0f;
    };
    std::vector<BoneWeight> boneWeights;
    std::vector<Matrix4x4> bindposes;
    Bounds bounds;

    void RecalculateBounds();
    void Clear()
    {
        vertices.clear();
        triangles.clear();
        normals.clear();
        uv.clear();
        colors.clear();
        boneWeights.clear();
        bindposes.clear();
        bounds = {};
    }
    int vertexCount() const { return static_cast<int>(vertices.size()); }
};

// Anything drawn: enabled flag, its materials and bounds, kept as data.
//
// `sharedMaterial` is the asset the renderer was given. The first read of
// `material()` (or `materials()`) replaces it with a private copy named
// "<name> (Instance)" and returns that copy from then on, so a change through
// `material()` touches this renderer only; a change through `sharedMaterial`
// reaches every renderer that shares the asset.
class Renderer : public Behaviour {
public:
    std::shared_ptr<Material> sharedMaterial() const { return m_materials.empty() ? nullptr : m_materials[0]; }
    void setSharedMaterial(std::shared_ptr<Material> material);
    const std::vector<std::shared_ptr<Material>>& sharedMaterials() const { return m_materials; }
    void setSharedMaterials(std::vector<std::shared_ptr<Material>> materials);

    std::shared_ptr<Material> material();
    void setMaterial(std::shared_ptr<Material> material) { setSharedMaterial(std::move(material)); }
    std::vector<std::shared_ptr<Material>> materials();
    void setMaterials(std::vector<std::shared_ptr<Material>> materials) { setSharedMaterials(std::move(materials)); }
    // True while materials()[i] is this renderer's own copy.
    bool hasInstancedMaterial(size_t index = 0) const { return index < m_instanced.size() && m_instanced[index]; }

    // Bounds are data here: a renderer reports what it was given (or what its subclass computes).
    virtual Bounds bounds() const { return m_bounds; }
    void setBounds(const Bounds& b) { m_bounds = b; }
    bool isVisible() const { return enabled() && gameObject() && gameObject()->activeInHierarchy(); }

    ShadowCastingMode shadowCastingMode = ShadowCastingMode::On;
    bool receiveShadows = true;
    int sortingOrder = 0;
    int sortingLayerID = 0;
    std::string sortingLayerName = "Default";
    int rendererPriority = 0;

protected:
    Renderer() = default;
    Renderer(const Renderer&) = default;

private:
    std::vector<std::shared_ptr<Material>> m_materials;
    std::vector<bool> m_instanced;
    Bounds m_bounds;
};

// Holds the mesh a MeshRenderer draws. `sharedMesh` is the asset; `mesh()` makes
// a private copy on first access, like materials.
class MeshFilter : public Component {
public:
    std::shared_ptr<Mesh> sharedMesh;
    std::shared_ptr<Mesh> mesh();

private:
    bool m_instanced = false;
};

class MeshRenderer : public Renderer {
public:
    // World bounds of the mesh of the MeshFilter beside it (through the object's
    // transform), else the bounds that were set.
    Bounds bounds() const override;
};

class SkinnedMeshRenderer : public Renderer {
public:
    std::shared_ptr<Mesh> sharedMesh;
    std::vector<Transform*> bones;
    Transform* rootBone = nullptr;
    bool updateWhenOffscreen = false;
};

class SpriteRenderer : public Renderer {
public:
    std::shared_ptr<Sprite> sprite;
    Color color = Color::white;
    bool flipX = false;
    bool flipY = false;
    Vector2 size{1.0f, 1.0f};
};

enum class LineTextureMode { Stretch = 0, Tile = 1, DistributePerSegment = 2, RepeatPerSegment = 3 };

// A polyline as data: points, widths and colours along it, world or local space.
class LineRenderer : public Renderer {
public:
    int positionCount() const { return static_cast<int>(m_positions.size()); }
    // Growing keeps the points there are and adds (0, 0, 0)s; shrinking drops the last ones.
    void setPositionCount(int count);
    void SetPosition(int index, const Vector3& position);
    Vector3 GetPosition(int index) const;
    void SetPositions(const std::vector<Vector3>& positions) { m_positions = positions; }
    const std::vector<Vector3>& GetPositions() const { return m_positions; }
    // Points in world space (through the transform when not useWorldSpace).
    std::vector<Vector3> WorldPositions() const;

    bool useWorldSpace = true;
    bool loop = false;
    float startWidth = 1.0f;
    float endWidth = 1.0f;
    float widthMultiplier = 1.0f;
    Color startColor = Color::white;
    Color endColor = Color::white;
    // The colour along the line, when set (keys), over the ends' colours.
    Gradient colorGradient;
    int numCornerVertices = 0;
    int numCapVertices = 0;
    LineTextureMode textureMode = LineTextureMode::Stretch;

    // Width and colour at t in [0, 1] along the line (linear between the ends).
    float WidthAt(float t) const;
    Color ColorAt(float t) const;

private:
    std::vector<Vector3> m_positions{Vector3::zero, Vector3::forward};
};

// A trail as data: a point is recorded each frame the object has moved at least
// minVertexDistance, and points older than `time` seconds fade away.
class TrailRenderer : public Renderer {
public:
    float time = 5.0f;
    float minVertexDistance = 0.1f;
    float startWidth = 1.0f;
    float endWidth = 1.0f;
    Color startColor = Color::white;
    Color endColor = Color::white;
    bool emitting = true;
    bool autodestruct = false;

    int positionCount() const { return static_cast<int>(m_points.size()); }
    Vector3 GetPosition(int index) const;
    void Clear() { m_points.clear(); }
    // Records and ages points; the runtime calls it after each Update.
    void Advance(float deltaTime);

protected:
    void LateUpdate() override;

private:
    struct Point {
        Vector3 position;
        float age = 0.0f;
    };
    std::vector<Point> m_points;
};

}  // namespace engine
