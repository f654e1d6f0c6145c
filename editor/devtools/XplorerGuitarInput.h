#pragma once

#include <string>

#include "engine/core/Behaviour.h"
#include "engine/ui/ImmediateGui.h"

namespace orvex {

// A guitar-shaped game controller read as button states.
class XplorerGuitarInput : public engine::Behaviour, public engine::GuiDrawer {
public:
    // 0 idle, 1 pressed (first frame down), 2 held, 3 released (first frame up).
    static int returnState(bool action, int state);

    bool green = false, red = false, yellow = false, blue = false, orange = false;
    int A = 0, B = 0, X = 0, Y = 0, START = 0, SELECT = 0, rightShoulder = 0, leftShoulder = 0;
    int DPadLeft = 0, DPadRight = 0, DPadUp = 0, DPadDown = 0;
    bool DebugController = false;

    // The debug label's text.
    std::string DebugText() const;
    void OnGUI() override;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
};

}  // namespace orvex
