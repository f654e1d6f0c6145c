#pragma once

#include "engine/core/Behaviour.h"

namespace orvex {

namespace Utils {
class VRTKButtonHelper;
}

// The modifier panel's two sub-mode keys: the one of the sub-mode now chosen
// is greyed out, so only the other can be pressed. Checked whenever the panel
// shows.
class AutoEnablerButtons : public engine::Behaviour {
public:
    Utils::VRTKButtonHelper* normal = nullptr;
    Utils::VRTKButtonHelper* challenge = nullptr;

protected:
    void OnEnable() override;
};

}  // namespace orvex
