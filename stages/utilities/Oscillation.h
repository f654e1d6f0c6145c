/*
 * Declares a behaviour that holds wave parameters and a stored position, with a start hook and a
 * per-frame update.
 */
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/math/Vector3.h"

namespace orvex {

class Oscillation : public engine::Behaviour {
public:
    float amplitude = 0.0f;
    float phase_deg = 0.0f;
    float period = 1.0f;
    float w = 0.0f;
    float phase = 0.0f;
    engine::Vector3 pos;

protected:
    void Start() override;
    void Update() override;
};

}  // namespace orvex
