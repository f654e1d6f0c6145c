#pragma once

namespace orvex {

// Spiral mode's tuning. Only the step angle is here so far; the per-intensity
// tables come with spiral mode itself.
struct SpiralConfig {
    // Degrees of roll per spin interval of the spiral.
    static inline float DegreesPerInterval = 15.0f;
};

}  // namespace orvex
