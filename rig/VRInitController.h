#pragma once

#include <cstdint>
#include <string>

#include "engine/core/Behaviour.h"

namespace orvex {

// The standalone headset's start scene: once the application has the VR
// focus with the user wearing the headset, the first scene loads.
class VRInitController : public engine::Behaviour {
public:
    std::string sceneToLoad = "intro";

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void OnAppFocus();
    std::uint64_t m_focusToken = 0;
};

}  // namespace orvex
