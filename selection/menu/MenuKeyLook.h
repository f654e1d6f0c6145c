#pragma once

namespace orvex {

// The look of a 3D key as the menu controller sets it: shown as the chosen
// one (inactive: the laser passes through) or back to normal. The interface
// library's key helper is one.
class MenuKeyLook {
public:
    virtual ~MenuKeyLook() = default;
    virtual void SetInactive() = 0;
    // Back to normal.
    virtual void SetActive() = 0;
    // Back to normal, with one more check of its look a moment later.
    virtual void SetActiveAndCheck() = 0;
};

}  // namespace orvex
