#pragma once

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"

namespace engine {
class GameObject;
class Selectable;
}  // namespace engine

namespace orvex {

// Moves the selection of a flat interface with the Tab key of a desktop
// keyboard: Tab to the next field, Shift+Tab to the one before, in reading
// order (top to bottom, then left to right), without wrapping round. It
// orders the selectable elements below its own object.
class UITabNavigator : public engine::Behaviour {
public:
    std::vector<engine::Handle<engine::Selectable>> _orderedSelectables;

protected:
    void Start() override;
    void Update() override;

private:
    int IndexOf(const engine::GameObject* selected) const;
};

}  // namespace orvex
