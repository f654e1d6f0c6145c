/*
 * Derives a widget's rectangle from its anchors and its parent's rectangle, and converts between
 * anchored offsets and the Transform's local position. Nothing is cached: each query climbs the
 * chain of parents, so a changed anchor or size shows at once in the rectangles below it.
 */
#include "engine/ui/RectTransform.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

namespace engine {

RectTransform* RectTransform::Of(GameObject* go)
{
    if (!go) return nullptr;
    if (auto* rt = go->GetComponent<RectTransform>()) return rt;
    return go->AddComponent<RectTransform>();
}

RectTransform* RectTransform::parentRect() const
{
    Transform* parent = transform()->parent();
    // Looks at the direct parent only; a plain object in between ends the chain.
    return parent ? parent->gameObject()->GetComponent<RectTransform>() : nullptr;
}

Rect RectTransform::rect() const
{
    Vector2 parentSize = Vector2::zero;
    if (RectTransform* p = parentRect()) parentSize = p->rect().size();
    // With equal anchors sizeDelta is the size itself; otherwise it is added to the anchored span.
    // Anchors 0 to 1 in a 200 wide parent with sizeDelta -20 give 180, and pivot 0.5 puts xMin at
    // -90.
    Vector2 size = parentSize * (anchorMax - anchorMin) + sizeDelta;
    return {-pivot.x * size.x, -pivot.y * size.y, size.x, size.y};
}

Vector2 RectTransform::AnchorReference() const
{
    RectTransform* p = parentRect();
    if (!p) return Vector2::zero;
    Rect pr = p->rect();
    // The pivot picks the point between the anchors. Both anchors at (1, 1) in a centred 200 by
    // 100 parent give (100, 50).
    Vector2 a = anchorMin + (anchorMax - anchorMin) * pivot;
    return pr.min() + pr.size() * a;
}

Vector2 RectTransform::anchoredPosition() const
{
    Vector3 local = transform()->localPosition();
    return Vector2(local.x, local.y) - AnchorReference();
}

void RectTransform::setAnchoredPosition(const Vector2& position)
{
    Vector3 local = transform()->localPosition();
    Vector2 p = AnchorReference() + position;
    // Keeps the depth; only setAnchoredPosition3D replaces z.
    transform()->SetLocalPosition({p.x, p.y, local.z});
}

Vector3 RectTransform::anchoredPosition3D() const
{
    Vector2 p = anchoredPosition();
    return {p.x, p.y, transform()->localPosition().z};
}

void RectTransform::setAnchoredPosition3D(const Vector3& position)
{
    Vector2 p = AnchorReference() + Vector2(position.x, position.y);
    transform()->SetLocalPosition({p.x, p.y, position.z});
}

void RectTransform::SetSizeWithCurrentAnchors(int axis, float size)
{
    Vector2 parentSize = Vector2::zero;
    if (RectTransform* p = parentRect()) parentSize = p->rect().size();
    // Solves the formula in rect() for sizeDelta: size 150 across a full 200 wide parent stores
    // -50.
    if (axis == 0)
        sizeDelta.x = size - parentSize.x * (anchorMax.x - anchorMin.x);
    else
        sizeDelta.y = size - parentSize.y * (anchorMax.y - anchorMin.y);
}

void RectTransform::SetSize(const Vector2& size)
{
    SetSizeWithCurrentAnchors(0, size.x);
    SetSizeWithCurrentAnchors(1, size.y);
}

void RectTransform::GetLocalCorners(Vector3 corners[4]) const
{
    Rect r = rect();
    corners[0] = {r.xMin(), r.yMin(), 0.0f};
    corners[1] = {r.xMin(), r.yMax(), 0.0f};
    corners[2] = {r.xMax(), r.yMax(), 0.0f};
    corners[3] = {r.xMax(), r.yMin(), 0.0f};
}

void RectTransform::GetWorldCorners(Vector3 corners[4]) const
{
    GetLocalCorners(corners);
    for (int i = 0; i < 4; ++i) corners[i] = transform()->TransformPoint(corners[i]);
}

bool RectTransform::RayToLocalPoint(const Ray& ray, Vector2& local, float& distance) const
{
    Vector3 normal = transform()->forward();
    Vector3 origin = transform()->position();
    float denom = Vector3::Dot(ray.direction, normal);
    // A ray almost parallel to the plane would make the division below blow up.
    if (std::fabs(denom) < 1e-6f) return false;
    float t = Vector3::Dot(origin - ray.origin, normal) / denom;
    if (t < 0.0f) return false;
    Vector3 hit = transform()->InverseTransformPoint(ray.GetPoint(t));
    local = {hit.x, hit.y};
    distance = t;
    // The outputs are written only on success, and a hit may lie outside the rect;
    // ContainsLocalPoint decides that.
    return true;
}

bool RectTransform::ContainsLocalPoint(const Vector2& local) const
{
    Rect r = rect();
    // All four edges count as inside, so two rects that share an edge both contain a point on it.
    return local.x >= r.xMin() && local.x <= r.xMax() && local.y >= r.yMin() && local.y <= r.yMax();
}

}  // namespace engine
