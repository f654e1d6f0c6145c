/*
 * Seeds a play's generator from the fixed seed or the clock, folding the tick count's upper bits
 * into an int.
 */
#include "powerups/PowerupRandom.h"

#include <chrono>

namespace orvex {

engine::RandomGenerator PowerupRandom::ForPlay()
{
    if (fixedSeed) return engine::RandomGenerator(static_cast<int>(*fixedSeed));
    const auto ticks = std::chrono::system_clock::now().time_since_epoch().count();
    return engine::RandomGenerator(static_cast<int>(ticks ^ (ticks >> 32)));
}

}  // namespace orvex
