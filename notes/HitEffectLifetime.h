#pragma once

#include "engine/core/Behaviour.h"

namespace orvex {

// Puts a pooled effect back in its pool once it has played: each time the
// effect is shown its particles start over, and `lifetime` seconds later
// (scaled game time) the effect deactivates itself, which frees its slot.
class HitEffectLifetime : public engine::Behaviour {
public:
    float lifetime = 1.0f;
    float elapsed = 0;

protected:
    void OnEnable() override;
    void Update() override;
    void OnDisable() override;
};

}  // namespace orvex
