/*
 * Builds a widget's quad mesh and answers where the widget sits in draw order and whether a point
 * hits it. Rebuild drives the mesh path: OnPopulateMesh refills m_mesh, the object's modifiers
 * then edit it, and the dirty flags clear last. Image lets the base build the full quad, then
 * moves one edge for linear fills. The triangle indices and those cuts both rely on the corner
 * order bottom-left, top-left, top-right, bottom-right.
 */
#include "engine/ui/Graphic.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace engine {

void VertexHelper::AddUIVertexQuad(const UIVertex quad[4])
{
    // Taken before the vertices go in, so indices are offset past earlier quads: a second quad
    // gets 4-5-6 and 6-7-4.
    int start = currentVertCount();
    for (int i = 0; i < 4; ++i) AddVert(quad[i]);
    AddTriangle(start, start + 1, start + 2);
    AddTriangle(start + 2, start + 3, start);
}

void VertexHelper::AddUIVertexTriangleStream(const std::vector<UIVertex>& stream)
{
    Clear();
    for (size_t i = 0; i + 3 < stream.size(); i += 4) AddUIVertexQuad(&stream[i]);
}

RectTransform* Graphic::rectTransform() { return RectTransform::Of(gameObject()); }

const RectTransform* Graphic::rectTransform() const { return gameObject()->GetComponent<RectTransform>(); }

Canvas* Graphic::canvas() const
{
    // The nearest enabled canvas wins, starting at the widget's own object; a disabled one is
    // passed over and the search goes on upwards.
    for (Transform* t = transform(); t; t = t->parent())
        if (Canvas* c = t->gameObject()->GetComponent<Canvas>(); c && c->enabled()) return c;
    return nullptr;
}

int Graphic::depth() const
{
    Canvas* c = canvas();
    if (!c) return -1;
    // Counting from the root canvas gives nested canvases one shared numbering, the same one
    // GraphicRaycaster::Raycast uses.
    std::vector<Graphic*> all = c->rootCanvas()->GetComponentsInChildren<Graphic>(false);
    auto it = std::find(all.begin(), all.end(), this);
    return it == all.end() ? -1 : static_cast<int>(it - all.begin());
}

void Graphic::CrossFadeColor(const Color& target, float, bool, bool useAlpha, bool useRGB)
{
    Color c = m_tint;
    if (useRGB) {
        c.r = target.r;
        c.g = target.g;
        c.b = target.b;
    }
    if (useAlpha) c.a = target.a;
    m_tint = c;
}

void Graphic::CrossFadeAlpha(float alpha, float, bool) { m_tint.a = alpha; }

bool Graphic::ContainsLocalPoint(const Vector2& local) const
{
    const RectTransform* rt = rectTransform();
    if (!rt) return false;
    Rect r = rt->rect();
    // With x from 0 to 100, left padding 10 and right padding 20, hits run from 10 to 80, both
    // ends included.
    return local.x >= r.xMin() + raycastPadding.x && local.x <= r.xMax() - raycastPadding.z &&
           local.y >= r.yMin() + raycastPadding.y && local.y <= r.yMax() - raycastPadding.w;
}

void Graphic::OnPopulateMesh(VertexHelper& vh)
{
    vh.Clear();
    const RectTransform* rt = rectTransform();
    if (!rt) return;
    Rect r = rt->rect();
    Color32 c(m_color);
    UIVertex quad[4];
    const Vector2 uv[4] = {{0, 0}, {0, 1}, {1, 1}, {1, 0}};
    const Vector3 pos[4] = {
        {r.xMin(), r.yMin(), 0}, {r.xMin(), r.yMax(), 0}, {r.xMax(), r.yMax(), 0}, {r.xMax(), r.yMin(), 0}};
    for (int i = 0; i < 4; ++i) {
        quad[i].position = pos[i];
        quad[i].color = c;
        quad[i].uv0 = uv[i];
    }
    vh.AddUIVertexQuad(quad);
}

void Graphic::Rebuild()
{
    if (!gameObject()->GetComponent<RectTransform>()) RectTransform::Of(gameObject());
    OnPopulateMesh(m_mesh);
    for (Component* c : gameObject()->GetAllComponents()) {
        auto* modifier = dynamic_cast<IMeshModifier*>(c);
        auto* behaviour = dynamic_cast<Behaviour*>(c);
        if (modifier && (!behaviour || behaviour->enabled())) modifier->ModifyMesh(m_mesh);
    }
    // Cleared after the modifiers have run, so a dirty mark set during the rebuild does not last.
    m_verticesDirty = m_materialDirty = false;
    ++m_rebuildCount;
}

void Image::setFillAmount(float amount)
{
    m_fillAmount = std::clamp(amount, 0.0f, 1.0f);
    SetVerticesDirty();
}

void Image::OnPopulateMesh(VertexHelper& vh)
{
    Graphic::OnPopulateMesh(vh);
    if (type != ImageType::Filled || vh.currentVertCount() != 4) return;
    // Linear fills cut the quad; radial fills keep it (their shape is the shader's business headless).
    std::vector<UIVertex> q;
    vh.GetUIVertexStream(q);
    if (fillMethod == FillMethod::Horizontal) {
        float x0 = q[0].position.x, w = q[3].position.x - x0;
        // Moving uv with the edge crops the image instead of squeezing it. With x0 = 0, w = 200
        // and a fill of 0.25, origin 0 pulls the right corners to 50 (u 0.25); another origin
        // pushes the left corners to 150 (u 0.75).
        float cut = fillOrigin == 0 ? x0 + w * m_fillAmount : x0 + w * (1.0f - m_fillAmount);
        if (fillOrigin == 0)
            q[2].position.x = q[3].position.x = cut, q[2].uv0.x = q[3].uv0.x = m_fillAmount;
        else
            q[0].position.x = q[1].position.x = cut, q[0].uv0.x = q[1].uv0.x = 1.0f - m_fillAmount;
    } else if (fillMethod == FillMethod::Vertical) {
        float y0 = q[0].position.y, h = q[1].position.y - y0;
        float cut = fillOrigin == 0 ? y0 + h * m_fillAmount : y0 + h * (1.0f - m_fillAmount);
        if (fillOrigin == 0)
            q[1].position.y = q[2].position.y = cut, q[1].uv0.y = q[2].uv0.y = m_fillAmount;
        else
            q[0].position.y = q[3].position.y = cut, q[0].uv0.y = q[3].uv0.y = 1.0f - m_fillAmount;
    }
    vh.AddUIVertexTriangleStream(q);
}

}  // namespace engine
