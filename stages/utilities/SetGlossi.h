/*
 * Declares a behaviour that writes one smoothness value to a material at start.
 */
#pragma once

#include "engine/core/Behaviour.h"

namespace orvex {

class SetGlossi : public engine::Behaviour {
public:
    float Smothness = 0.8f;

protected:
    void Start() override;
};

}  // namespace orvex
