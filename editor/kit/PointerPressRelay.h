#pragma once

#include <functional>

#include "engine/core/Behaviour.h"
#include "engine/ui/EventSystem.h"

namespace orvex {

// Hands a widget's pointer down and up to whoever holds the widget, as the
// scene wires press-and-hold buttons.
class PointerPressRelay : public engine::Behaviour,
                          public engine::IPointerDownHandler,
                          public engine::IPointerUpHandler {
public:
    std::function<void(engine::PointerEventData&)> onDown;
    std::function<void(engine::PointerEventData&)> onUp;

    void OnPointerDown(engine::PointerEventData& data) override
    {
        if (onDown) onDown(data);
    }
    void OnPointerUp(engine::PointerEventData& data) override
    {
        if (onUp) onUp(data);
    }
};

}  // namespace orvex
