/*
 * Copies the configured particle scale into oldScale when the component starts.
 */
#pragma once

#include "engine/core/Behaviour.h"

namespace orvex {

class ExplosionsParticleSystemScaler : public engine::Behaviour {
public:
    float particlesScale = 1.0f;
    float oldScale = 0.0f;

protected:
    void Start() override { oldScale = particlesScale; }
};

}  // namespace orvex
