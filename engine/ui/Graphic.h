#pragma once

#include <memory>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/math/Color.h"
#include "engine/math/Color32.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/math/Vector4.h"
#include "engine/render/Material.h"
#include "engine/render/Rect.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"

namespace engine {

class Camera;
class Canvas;
class RectTransform;

// One vertex of a widget's mesh.
struct UIVertex {
    Vector3 position;
    Vector3 normal{0.0f, 0.0f, -1.0f};
    Vector4 tangent{1.0f, 0.0f, 0.0f, -1.0f};
    Color32 color{255, 255, 255, 255};
    Vector2 uv0, uv1, uv2, uv3;
};

// The vertex stream a widget builds: quads of four vertices in the order
// bottom-left, top-left, top-right, bottom-right, with triangles 0-1-2, 2-3-0.
class VertexHelper {
public:
    void Clear()
    {
        m_vertices.clear();
        m_indices.clear();
    }
    int currentVertCount() const { return static_cast<int>(m_vertices.size()); }
    int currentIndexCount() const { return static_cast<int>(m_indices.size()); }
    void AddVert(const UIVertex& v) { m_vertices.push_back(v); }
    void AddTriangle(int a, int b, int c) { m_indices.insert(m_indices.end(), {a, b, c}); }
    void AddUIVertexQuad(const UIVertex quad[4]);
    // All vertices in order, as a flat stream of whole quads (ModifyMesh works on this).
    void GetUIVertexStream(std::vector<UIVertex>& stream) const { stream = m_vertices; }
    // Replaces the mesh with the quads of `stream` (its size must be a multiple of 4).
    void AddUIVertexTriangleStream(const std::vector<UIVertex>& stream);
    void PopulateUIVertex(UIVertex& v, int index) const { v = m_vertices.at(static_cast<size_t>(index)); }
    void SetUIVertex(const UIVertex& v, int index) { m_vertices.at(static_cast<size_t>(index)) = v; }
    const std::vector<UIVertex>& vertices() const { return m_vertices; }
    const std::vector<int>& indices() const { return m_indices; }

private:
    std::vector<UIVertex> m_vertices;
    std::vector<int> m_indices;
};

// A component that changes the mesh of the widget on its object after the widget builds it.
class IMeshModifier {
public:
    virtual ~IMeshModifier() = default;
    virtual void ModifyMesh(VertexHelper& vh) = 0;
};

// A component that can make a pointer pass through a widget: the widget on
// its object (or under it) is hit only where every filter above says valid.
class ICanvasRaycastFilter {
public:
    virtual ~ICanvasRaycastFilter() = default;
    virtual bool IsRaycastLocationValid(const Vector2& screenPoint, Camera* eventCamera) = 0;
};

// Base of everything drawn on a canvas: colour, material, raycast target.
// Rebuild() makes the mesh (OnPopulateMesh, then the object's IMeshModifiers);
// setting values marks it dirty and the canvas rebuilds dirty widgets when asked.
// The rect is the RectTransform beside it (added when missing).
class Graphic : public Behaviour {
public:
    Color color() const { return m_color; }
    void setColor(const Color& c)
    {
        m_color = c;
        SetVerticesDirty();
    }
    bool raycastTarget = true;
    Vector4 raycastPadding;  // left, bottom, right, top, shrinking the hit area
    std::shared_ptr<Material> material;

    RectTransform* rectTransform();
    const RectTransform* rectTransform() const;
    Canvas* canvas() const;
    // Draw order among the widgets of its canvas (hierarchy order); -1 when not on a canvas.
    int depth() const;

    // The colour the engine would draw with after a selectable's transition
    // (CrossFadeColor/CrossFadeAlpha apply at once headless).
    const Color& canvasRendererColor() const { return m_tint; }
    void CrossFadeColor(const Color& target, float duration, bool ignoreTimeScale, bool useAlpha, bool useRGB = true);
    void CrossFadeAlpha(float alpha, float duration, bool ignoreTimeScale);

    void SetAllDirty()
    {
        SetVerticesDirty();
        SetMaterialDirty();
    }
    void SetVerticesDirty() { m_verticesDirty = true; }
    void SetMaterialDirty() { m_materialDirty = true; }
    bool isDirty() const { return m_verticesDirty || m_materialDirty; }
    void Rebuild();
    int rebuildCount() const { return m_rebuildCount; }
    const VertexHelper& mesh() const { return m_mesh; }

    // Whether a local point of its rect is a hit, padding applied.
    virtual bool ContainsLocalPoint(const Vector2& local) const;

protected:
    Graphic() = default;
    Graphic(const Graphic&) = default;
    virtual void OnPopulateMesh(VertexHelper& vh);
    void OnEnable() override { SetAllDirty(); }

    Color m_color = Color::white;
    Color m_tint = Color::white;
    VertexHelper m_mesh;
    bool m_verticesDirty = true;
    bool m_materialDirty = true;
    int m_rebuildCount = 0;
};

enum class ImageType { Simple = 0, Sliced = 1, Tiled = 2, Filled = 3 };
enum class FillMethod { Horizontal = 0, Vertical = 1, Radial90 = 2, Radial180 = 3, Radial360 = 4 };

// A sprite on a canvas; Filled images cut their quad to fillAmount.
class Image : public Graphic {
public:
    std::shared_ptr<Sprite> sprite() const { return m_sprite; }
    void setSprite(std::shared_ptr<Sprite> s)
    {
        m_sprite = std::move(s);
        SetAllDirty();
    }
    std::shared_ptr<Sprite> overrideSprite;
    ImageType type = ImageType::Simple;
    FillMethod fillMethod = FillMethod::Radial360;
    int fillOrigin = 0;
    bool fillClockwise = true;
    bool preserveAspect = false;
    float fillAmount() const { return m_fillAmount; }
    // Clamped to [0, 1].
    void setFillAmount(float amount);
    float alphaHitTestMinimumThreshold = 0.0f;

protected:
    void OnPopulateMesh(VertexHelper& vh) override;

private:
    std::shared_ptr<Sprite> m_sprite;
    float m_fillAmount = 1.0f;
};

// A texture on a canvas, showing the uvRect part of it.
class RawImage : public Graphic {
public:
    std::shared_ptr<Texture> texture() const { return m_texture; }
    void setTexture(std::shared_ptr<Texture> t)
    {
        m_texture = std::move(t);
        SetAllDirty();
    }
    Rect uvRect{0.0f, 0.0f, 1.0f, 1.0f};

private:
    std::shared_ptr<Texture> m_texture;
};

}  // namespace engine
