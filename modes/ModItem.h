#pragma once

#include "engine/core/Behaviour.h"

namespace engine {
class GameObject;
}

namespace orvex {

// One row of the modifiers panel: a border shows while the row's value is not
// its default.
class ModItem : public engine::Behaviour {
public:
    engine::GameObject* border = nullptr;  // scene value
    bool modified = false;

    void SetModified();
    void SetUnmodified();
};

}  // namespace orvex
