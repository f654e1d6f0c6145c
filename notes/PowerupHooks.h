#pragma once

#include <functional>

namespace engine {
class GameObject;
}

namespace orvex {

// What the orbs hand to the power-ups, which sit above the notes: a hit on a
// note that hosts a power-up collects it, a touch of the power-up platform
// fires the held one. Empty outside a play with power-ups.
struct PowerupHooks {
    static inline std::function<void(engine::GameObject* powerup)> collect;
    static inline std::function<void()> activate;
};

}  // namespace orvex
