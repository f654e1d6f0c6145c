#pragma once

#include <vector>

#include "engine/core/Behaviour.h"

namespace engine {
class GameObject;
}  // namespace engine

namespace orvex::Utils {

// Hides `target` while enabled; shows it again when disabled, unless another
// linked enabler is still active and so still wants it hidden.
class InverseEnabler : public engine::Behaviour {
public:
    engine::GameObject* target = nullptr;
    std::vector<engine::GameObject*> linkedEnablers;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace orvex::Utils
