/*
 * Declares a behaviour with a per-axis rate and a time-scale flag, hooked to the physics step.
 */
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/math/Vector3.h"

namespace orvex::Utils {

class AutoRotate : public engine::Behaviour {
public:
    engine::Vector3 rotateDegreesPerSecond;
    bool ignoreTimescale = false;

protected:
    void FixedUpdate() override;
};

}  // namespace orvex::Utils
