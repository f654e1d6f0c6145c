#pragma once

#include <vector>

#include "engine/core/Behaviour.h"

namespace engine {
class Animator;
}  // namespace engine

namespace orvex::Utils {

// Stage animations hold still while the song does not play.
class AutoPauseAnimation : public engine::Behaviour {
public:
    std::vector<engine::Animator*> targetAnimator;
    float prevSpeed = 0.0f;

protected:
    void Start() override;
    void LateUpdate() override;
};

}  // namespace orvex::Utils
