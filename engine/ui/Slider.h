#pragma once

#include "engine/core/Handle.h"
#include "engine/ui/Selectable.h"

namespace engine {

class RectTransform;

enum class SliderDirection { LeftToRight = 0, RightToLeft = 1, BottomToTop = 2, TopToBottom = 3 };

// A value between minValue and maxValue, clamped, and rounded to whole
// numbers when wholeNumbers is set. Setting value raises onValueChanged when
// the stored value changes; SetValueWithoutNotify does not. A pointer pressed
// or dragged on it sets the value from where its ray meets the slider's rect
// (the fill rect's parent, when there is a fill).
class Slider : public Selectable, public IDragHandler, public IInitializePotentialDragHandler {
public:
    WidgetEvent<float> onValueChanged;
    SliderDirection direction = SliderDirection::LeftToRight;
    Handle<RectTransform> fillRect;
    Handle<RectTransform> handleRect;

    float minValue() const { return m_min; }
    float maxValue() const { return m_max; }
    void setMinValue(float v);
    void setMaxValue(float v);
    bool wholeNumbers() const { return m_wholeNumbers; }
    void setWholeNumbers(bool v);

    float value() const { return m_value; }
    void setValue(float v) { Set(v, true); }
    void SetValueWithoutNotify(float v) { Set(v, false); }
    float normalizedValue() const;
    void setNormalizedValue(float v);

    void OnPointerDown(PointerEventData& eventData) override;
    void OnDrag(PointerEventData& eventData) override;
    void OnInitializePotentialDrag(PointerEventData& eventData) override { eventData.useDragThreshold = false; }

protected:
    void OnEnable() override;

private:
    void Set(float v, bool sendCallback);
    float ClampValue(float v) const;
    void UpdateVisuals();
    void UpdateFromPointer(const PointerEventData& eventData);

    float m_min = 0.0f;
    float m_max = 1.0f;
    bool m_wholeNumbers = false;
    float m_value = 0.0f;
};

}  // namespace engine
