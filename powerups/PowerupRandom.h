#pragma once

#include "engine/math/Random.h"

#include <cstdint>
#include <optional>

namespace orvex {

// Where the power-ups' random draws come from. A play seeds from the clock,
// so each play places its hosts and draws its types anew; tests and seeded
// headless runs fix the seed so the same inputs give the same play.
struct PowerupRandom {
    static inline std::optional<std::uint32_t> fixedSeed;

    // A generator for one play: from the fixed seed when there is one, else
    // from the clock.
    static engine::RandomGenerator ForPlay();
};

}  // namespace orvex
