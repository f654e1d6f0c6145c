#pragma once

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"

namespace orvex {

// Steps through pairs of controller models with Space.
class ToggleControllerVisuals : public engine::Behaviour {
public:
    std::vector<engine::Handle<engine::GameObject>> theControllersL;
    std::vector<engine::Handle<engine::GameObject>> theControllersR;
    int curIndex = 3;

    void ToggleVisuals();
    void ChangeIndex(int index);

protected:
    void Start() override;
    void Update() override;
};

}  // namespace orvex
