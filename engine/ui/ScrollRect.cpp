/*
 * Scrolls a content rectangle inside a view by changing the content's local position. Drags, the
 * wheel and leftover velocity go through MoveContent, which applies the axis switches and limits,
 * while the normalized setters place the content directly. Bounds are worked out afresh from the
 * transforms on each call, so nothing cached can go stale. During a drag LateUpdate measures the
 * velocity, and after it the same method lets the content glide on.
 */
#include "engine/ui/ScrollRect.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/ui/RectTransform.h"

namespace engine {

RectTransform* ScrollRect::view() const
{
    if (RectTransform* v = viewport.get()) return v;
    return gameObject()->GetComponent<RectTransform>();
}

Rect ScrollRect::viewBounds() const
{
    RectTransform* v = view();
    return v ? v->rect() : Rect();
}

Rect ScrollRect::contentBounds() const
{
    RectTransform* c = content.get();
    RectTransform* v = view();
    if (!c || !v) return {};
    Vector3 corners[4];
    c->GetWorldCorners(corners);
    // Corners are taken into the view's local space so that both rectangles can be compared
    // directly. The extreme starting values are replaced by the first corner.
    Vector2 lo(1e30f, 1e30f), hi(-1e30f, -1e30f);
    for (const Vector3& w : corners) {
        Vector3 p = v->transform()->InverseTransformPoint(w);
        lo = Vector2::Min(lo, {p.x, p.y});
        hi = Vector2::Max(hi, {p.x, p.y});
    }
    return Rect::MinMaxRect(lo.x, lo.y, hi.x, hi.y);
}

float ScrollRect::NormalizedOn(int axis) const
{
    Rect c = contentBounds(), v = viewBounds();
    float contentMin = axis == 0 ? c.xMin() : c.yMin();
    float viewMin = axis == 0 ? v.xMin() : v.yMin();
    float hidden = (axis == 0 ? c.width - v.width : c.height - v.height);
    // With nothing hidden there is no range to divide by, so the answer is just one end or the
    // other.
    if (hidden <= 0.0f) return viewMin > contentMin ? 1.0f : 0.0f;
    // With the view at 0 to 100 and the content at -50 to 250, 200 units are hidden and the result
    // is 50 / 200 = 0.25.
    return (viewMin - contentMin) / hidden;
}

void ScrollRect::SetNormalizedOn(int axis, float value)
{
    RectTransform* c = content.get();
    if (!c) return;
    Rect cb = contentBounds(), vb = viewBounds();
    float hidden = axis == 0 ? cb.width - vb.width : cb.height - vb.height;
    float contentMin = axis == 0 ? cb.xMin() : cb.yMin();
    float viewMin = axis == 0 ? vb.xMin() : vb.yMin();
    // The inverse of NormalizedOn: 0.25 with 200 hidden and a view starting at 0 puts the
    // content's start at -50. The value is not clamped here.
    float wanted = viewMin - value * hidden;
    float delta = wanted - contentMin;
    if (std::fabs(delta) < 1e-6f) return;
    Vector3 local = c->transform()->localPosition();
    (axis == 0 ? local.x : local.y) += delta;
    c->transform()->SetLocalPosition(local);
    onValueChanged.Invoke(normalizedPosition());
}

void ScrollRect::setNormalizedPosition(const Vector2& v)
{
    // Each axis reads the bounds and raises onValueChanged on its own, so changing both notifies
    // twice.
    SetNormalizedOn(0, v.x);
    SetNormalizedOn(1, v.y);
}

void ScrollRect::MoveContent(const Vector2& requested)
{
    RectTransform* c = content.get();
    if (!c) return;
    Vector2 delta(horizontal ? requested.x : 0.0f, vertical ? requested.y : 0.0f);
    if (movementType != ScrollMovementType::Unrestricted) {
        Rect cb = contentBounds(), vb = viewBounds();
        for (int axis = 0; axis < 2; ++axis) {
            float cMin = axis == 0 ? cb.xMin() : cb.yMin(), cMax = axis == 0 ? cb.xMax() : cb.yMax();
            float vMin = axis == 0 ? vb.xMin() : vb.yMin(), vMax = axis == 0 ? vb.xMax() : vb.yMax();
            // Content larger than the view stays covering it; smaller content stays inside it.
            float lo = 0.0f, hi = 0.0f;
            // A view of 0 to 100 over content from -50 to 250 allows moves from -150 to 50.
            // Content already outside its limits is brought back by any call, even along an axis
            // that is switched off.
            if (cMax - cMin > vMax - vMin) {
                lo = vMax - cMax;
                hi = vMin - cMin;
            } else {
                lo = vMin - cMin;
                hi = vMax - cMax;
            }
            float& d = axis == 0 ? delta.x : delta.y;
            if (d < lo) d = lo;
            if (d > hi) d = hi;
        }
    }
    if (delta.sqrMagnitude() == 0.0f) return;
    Vector3 local = c->transform()->localPosition();
    c->transform()->SetLocalPosition({local.x + delta.x, local.y + delta.y, local.z});
    onValueChanged.Invoke(normalizedPosition());
}

void ScrollRect::Advance(float deltaTime)
{
    if (m_dragging || deltaTime <= 0.0f) return;
    if (!inertia) {
        velocity = Vector2::zero;
        return;
    }
    if (velocity.sqrMagnitude() == 0.0f) return;
    // MoveContent runs listeners that may change velocity; the decay below starts from this saved
    // value regardless.
    Vector2 before = velocity;
    MoveContent(velocity * deltaTime);
    // The rate is the share of speed left after one second, so the decay does not depend on frame
    // length: two half-second steps equal a single full one.
    velocity = before * std::pow(decelerationRate, deltaTime);
    // Decay alone only approaches zero, so a tiny speed is cut off to end the movement.
    if (velocity.magnitude() < 1e-3f) velocity = Vector2::zero;
}

void ScrollRect::LateUpdate()
{
    if (m_dragging) {
        float dt = Time::unscaledDeltaTime();
        // Sums every drag event of the frame: 3 units in 0.02 seconds give 150 a second. The sum
        // is then cleared, so a pointer held still before release leaves no glide.
        if (dt > 0.0f) velocity = m_dragMoved / dt;
        m_dragMoved = Vector2::zero;
        return;
    }
    Advance(Time::unscaledDeltaTime());
}

bool ScrollRect::PointerOnView(const PointerEventData& eventData, Vector2& local) const
{
    RectTransform* v = view();
    if (!v) return false;
    std::optional<Ray> ray = eventData.PointerRay(eventData.pressEventCamera());
    float distance = 0.0f;
    return ray && v->RayToLocalPoint(*ray, local, distance);
}

// Pressing stops a glide at once, even if no drag follows.
void ScrollRect::OnInitializePotentialDrag(PointerEventData&) { velocity = Vector2::zero; }

void ScrollRect::OnBeginDrag(PointerEventData& eventData)
{
    if (eventData.button != InputButton::Left || !isActiveAndEnabled()) return;
    if (!PointerOnView(eventData, m_pointerStart)) return;
    // Start from the press point, so the move that crossed the drag threshold counts too.
    if (eventData.pointerPressRaycast.isValid() && view()) {
        Vector3 p = view()->transform()->InverseTransformPoint(eventData.pointerPressRaycast.worldPosition);
        m_pointerStart = {p.x, p.y};
    }
    m_lastPointer = m_pointerStart;
    m_dragMoved = Vector2::zero;
    m_dragging = true;
}

void ScrollRect::OnDrag(PointerEventData& eventData)
{
    if (!m_dragging) return;
    Vector2 now;
    if (!PointerOnView(eventData, now)) return;
    Vector2 step = now - m_lastPointer;
    m_lastPointer = now;
    // Records the pointer's movement rather than the content's, which MoveContent may cut short.
    m_dragMoved += step;
    MoveContent(step);
}

// Velocity is kept, so Advance carries the movement on from the next LateUpdate.
void ScrollRect::OnEndDrag(PointerEventData&) { m_dragging = false; }

void ScrollRect::OnScroll(PointerEventData& eventData)
{
    if (!isActiveAndEnabled()) return;
    Vector2 delta = eventData.scrollDelta;
    // Wheel up is positive, and shows what lies above: the content moves down.
    delta.y *= -1.0f;
    // A list that scrolls one way also obeys a wheel that mostly turns the other: a vertical list
    // given (5, 1) moves by 5.
    if (vertical && !horizontal && std::fabs(delta.x) > std::fabs(delta.y)) delta.y = delta.x;
    if (horizontal && !vertical && std::fabs(delta.y) > std::fabs(delta.x)) delta.x = delta.y;
    MoveContent(delta * scrollSensitivity);
}

}  // namespace engine
