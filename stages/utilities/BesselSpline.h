#pragma once

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/math/Vector3.h"

namespace engine {
class LineRenderer;
class Transform;
}  // namespace engine

namespace orvex {

// A smooth line through control points: a quadratic curve for each three
// points in a row, from midpoint to midpoint.
class BesselSpline : public engine::Behaviour {
public:
    std::vector<engine::Transform*> controlPoints;
    float width = 0.2f;
    int numberOfPoints = 20;
    engine::LineRenderer* lineRenderer = nullptr;

    // The samples the line takes for these points (fewer than three: none).
    static std::vector<engine::Vector3> Sample(const std::vector<engine::Vector3>& points, int numberOfPoints);

protected:
    void Start() override;
    void Update() override;
};

}  // namespace orvex
