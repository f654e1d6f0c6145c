#pragma once

#include "engine/core/Component.h"
#include "engine/math/Ray.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/render/Rect.h"

namespace engine {

class Camera;

// The rectangle of a widget, beside its Transform: anchors in the parent's
// rectangle, pivot, size delta and anchored position. The Transform stays the
// truth for placement: setting anchoredPosition moves the local position so
// that the pivot lands at the anchor reference point plus the offset, and
// reading it works back from the local position. Without a RectTransform on
// the parent, the parent's rectangle is a zero-size one at its origin.
class RectTransform : public Component {
public:
    Vector2 anchorMin{0.5f, 0.5f};
    Vector2 anchorMax{0.5f, 0.5f};
    Vector2 pivot{0.5f, 0.5f};
    Vector2 sizeDelta{100.0f, 100.0f};

    Vector2 anchoredPosition() const;
    void setAnchoredPosition(const Vector2& position);
    Vector3 anchoredPosition3D() const;
    void setAnchoredPosition3D(const Vector3& position);

    // The rectangle in its own local space (the pivot at the origin).
    Rect rect() const;
    Vector2 size() const { return rect().size(); }
    // Sets sizeDelta so the rect has this size along an axis (0 = x, 1 = y) with the current anchors.
    void SetSizeWithCurrentAnchors(int axis, float size);
    void SetSize(const Vector2& size);

    // Bottom-left, top-left, top-right, bottom-right.
    void GetLocalCorners(Vector3 corners[4]) const;
    void GetWorldCorners(Vector3 corners[4]) const;

    RectTransform* parentRect() const;

    // Where `ray` meets the rect's plane, in local coordinates; false when the
    // plane is parallel to the ray or behind its origin. `distance` is along the ray.
    bool RayToLocalPoint(const Ray& ray, Vector2& local, float& distance) const;
    // The local point is inside the rect (minimum edges included).
    bool ContainsLocalPoint(const Vector2& local) const;

    // The widget's RectTransform, added when it has none yet.
    static RectTransform* Of(GameObject* go);

private:
    Vector2 AnchorReference() const;
};

}  // namespace engine
