/*
 * Keeps a value within a range and mirrors it in the anchors of the fill and handle rects. Changes
 * from code, from the range setters and from the pointer all meet in Set, which clamps, stores,
 * updates the visuals and then notifies if asked. Pointer positions first become a 0 to 1 fraction
 * of the slider's area.
 */
#include "engine/ui/Slider.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/ui/RectTransform.h"

namespace engine {

// The ends are sorted first, so a minimum above the maximum still gives a usable range. With whole
// numbers on a 0 to 10 range, 3.6 becomes 4 and 12 becomes 10.
float Slider::ClampValue(float v) const
{
    float lo = std::min(m_min, m_max), hi = std::max(m_min, m_max);
    float c = Mathf::Clamp(v, lo, hi);
    return m_wholeNumbers ? std::round(c) : c;
}

void Slider::Set(float v, bool sendCallback)
{
    float c = ClampValue(v);
    // Compares after clamping: setting 12 on a 0 to 10 slider already at 10 raises no callback.
    if (m_value == c) return;
    m_value = c;
    UpdateVisuals();
    if (sendCallback) onValueChanged.Invoke(c);
}

// Changing the range re-clamps the value, with the callback, as the engine does.
void Slider::setMinValue(float v)
{
    m_min = v;
    Set(m_value, true);
    UpdateVisuals();
}

void Slider::setMaxValue(float v)
{
    m_max = v;
    Set(m_value, true);
    // Set returns early when the value is unchanged, yet its place in the range may have moved: at
    // value 5, raising the maximum from 10 to 20 takes the handle from 0.5 to 0.25.
    UpdateVisuals();
}

void Slider::setWholeNumbers(bool v)
{
    m_wholeNumbers = v;
    Set(m_value, true);
    UpdateVisuals();
}

float Slider::normalizedValue() const
{
    if (Mathf::Approximately(m_min, m_max)) return 0.0f;
    return Mathf::InverseLerp(m_min, m_max, m_value);
}

void Slider::setNormalizedValue(float v) { setValue(Mathf::Lerp(m_min, m_max, v)); }

void Slider::OnEnable()
{
    Selectable::OnEnable();
    Set(m_value, false);
    UpdateVisuals();
}

// Only the anchors along the slider's axis vary; across it they span 0 to 1. At 0.25 in
// RightToLeft, the fill runs from 0.75 to 1 and the handle's two anchors meet at 0.75.
void Slider::UpdateVisuals()
{
    float n = normalizedValue();
    bool reversed = direction == SliderDirection::RightToLeft || direction == SliderDirection::TopToBottom;
    int axis = (direction == SliderDirection::LeftToRight || direction == SliderDirection::RightToLeft) ? 0 : 1;
    if (RectTransform* fill = fillRect.get()) {
        Vector2 lo = Vector2::zero, hi = Vector2::one;
        if (reversed)
            lo[axis] = 1.0f - n;
        else
            hi[axis] = n;
        fill->anchorMin = lo;
        fill->anchorMax = hi;
    }
    if (RectTransform* handle = handleRect.get()) {
        Vector2 lo = Vector2::zero, hi = Vector2::one;
        lo[axis] = hi[axis] = reversed ? 1.0f - n : n;
        handle->anchorMin = lo;
        handle->anchorMax = hi;
    }
}

void Slider::UpdateFromPointer(const PointerEventData& eventData)
{
    RectTransform* area = nullptr;
    // Measures against the fill's parent, since the fill itself changes size with the value.
    if (RectTransform* fill = fillRect.get()) area = fill->parentRect();
    if (!area) area = RectTransform::Of(gameObject());
    std::optional<Ray> ray = eventData.PointerRay(eventData.pressEventCamera());
    if (!ray) return;
    Vector2 local;
    float distance = 0.0f;
    if (!area->RayToLocalPoint(*ray, local, distance)) return;
    Rect r = area->rect();
    int axis = (direction == SliderDirection::LeftToRight || direction == SliderDirection::RightToLeft) ? 0 : 1;
    float size = axis == 0 ? r.width : r.height;
    if (size <= 0.0f) return;
    // With xMin -50 and width 200, a local x of 0 gives 50 / 200 = 0.25, which a reversed
    // direction turns into 0.75. Points beyond the rect stop at 0 or 1.
    float t = Mathf::Clamp01(((axis == 0 ? local.x : local.y) - (axis == 0 ? r.xMin() : r.yMin())) / size);
    if (direction == SliderDirection::RightToLeft || direction == SliderDirection::TopToBottom) t = 1.0f - t;
    setNormalizedValue(t);
}

void Slider::OnPointerDown(PointerEventData& eventData)
{
    Selectable::OnPointerDown(eventData);
    if (eventData.button == InputButton::Left && IsInteractable()) UpdateFromPointer(eventData);
}

void Slider::OnDrag(PointerEventData& eventData)
{
    if (eventData.button == InputButton::Left && isActiveAndEnabled() && IsInteractable()) UpdateFromPointer(eventData);
}

}  // namespace engine
