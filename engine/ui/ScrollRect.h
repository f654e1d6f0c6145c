#pragma once

#include "engine/core/Handle.h"
#include "engine/math/Vector2.h"
#include "engine/render/Rect.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/WidgetEvent.h"

namespace engine {

class RectTransform;

enum class ScrollMovementType { Unrestricted = 0, Elastic = 1, Clamped = 2 };

// A viewport over a larger content rect. normalizedPosition is (0, 0) at the
// content's bottom-left shown and (1, 1) at its top-right, per axis; setting it
// moves the content. Pointer drags move the content with the pointer (its ray
// met with the viewport), scrolls move it by scrollDelta × scrollSensitivity,
// and after a drag the content glides on with `velocity`, slowing by
// decelerationRate per second. Elastic movement is kept in bounds like
// Clamped here (there is no spring headless).
class ScrollRect : public Behaviour,
                   public IInitializePotentialDragHandler,
                   public IBeginDragHandler,
                   public IDragHandler,
                   public IEndDragHandler,
                   public IScrollHandler {
public:
    Handle<RectTransform> content;
    Handle<RectTransform> viewport;  // none: the scroll rect's own rect
    bool horizontal = true;
    bool vertical = true;
    ScrollMovementType movementType = ScrollMovementType::Elastic;
    float elasticity = 0.1f;
    bool inertia = true;
    float decelerationRate = 0.135f;
    float scrollSensitivity = 1.0f;
    Vector2 velocity;
    WidgetEvent<Vector2> onValueChanged;

    Vector2 normalizedPosition() const { return {horizontalNormalizedPosition(), verticalNormalizedPosition()}; }
    void setNormalizedPosition(const Vector2& v);
    float horizontalNormalizedPosition() const { return NormalizedOn(0); }
    void setHorizontalNormalizedPosition(float v) { SetNormalizedOn(0, v); }
    float verticalNormalizedPosition() const { return NormalizedOn(1); }
    void setVerticalNormalizedPosition(float v) { SetNormalizedOn(1, v); }
    void StopMovement() { velocity = Vector2::zero; }
    bool isDragging() const { return m_dragging; }

    // The content's rectangle and the view's, both in the view's local space.
    Rect contentBounds() const;
    Rect viewBounds() const;

    // Moves the content by `delta` in the view's local space, kept in bounds unless unrestricted.
    void MoveContent(const Vector2& delta);
    // Glides with the velocity for `deltaTime` seconds (what LateUpdate does with the frame time).
    void Advance(float deltaTime);

    void OnInitializePotentialDrag(PointerEventData& eventData) override;
    void OnBeginDrag(PointerEventData& eventData) override;
    void OnDrag(PointerEventData& eventData) override;
    void OnEndDrag(PointerEventData& eventData) override;
    void OnScroll(PointerEventData& eventData) override;

protected:
    void LateUpdate() override;

private:
    RectTransform* view() const;
    float NormalizedOn(int axis) const;
    void SetNormalizedOn(int axis, float value);
    bool PointerOnView(const PointerEventData& eventData, Vector2& local) const;

    bool m_dragging = false;
    Vector2 m_pointerStart;
    Vector2 m_lastPointer;
    Vector2 m_dragMoved;
};

}  // namespace engine
