#pragma once

#include "editor/kit/HoldRepeat.h"
#include "engine/core/Behaviour.h"
#include "engine/ui/Selectable.h"

namespace orvex {

// Repeats a button's click while it is held (the button's own click on
// release comes in addition). Without a target it takes the button on its
// own object.
class ButtonDownHelper : public engine::Behaviour {
public:
    float buttonDownHoldDelta = 0.5f;
    engine::Button* m_TargetButton = nullptr;

    void OnButtonDown() { m_hold.Press(); }
    void OnButtonUp() { m_hold.Release(); }
    bool buttonIsDown() const { return m_hold.held; }

protected:
    void Start() override;
    void Update() override;

private:
    HoldRepeat m_hold;
    engine::Button* m_button = nullptr;
};

}  // namespace orvex
