#pragma once

#include "engine/math/Vector3.h"

#include <vector>

namespace orvex {

// Smooths a rail path: every input point stays, and each stretch of at least
// twice `segmentSize` gains k - 1 points (k = its length / segmentSize,
// truncated) on smooth per-axis curves through the points; shorter stretches
// stay straight.
class LineSmoother {
public:
    static std::vector<engine::Vector3> SmoothLine(const std::vector<engine::Vector3>& points, float segmentSize);
};

}  // namespace orvex
