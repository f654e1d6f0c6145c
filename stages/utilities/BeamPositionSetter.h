/*
 * Declares a behaviour that keeps a line renderer pointer, null until assigned, and a Set call
 * taking two points.
 */
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/math/Vector3.h"

namespace engine {
class LineRenderer;
}  // namespace engine

namespace orvex::Assets::Scripts {

class BeamPositionSetter : public engine::Behaviour {
public:
    engine::LineRenderer* lineRenderer = nullptr;

    void Set(const engine::Vector3& start, const engine::Vector3& end);
};

}  // namespace orvex::Assets::Scripts
