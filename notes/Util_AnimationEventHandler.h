#pragma once

#include "engine/core/Behaviour.h"

namespace orvex {

// Relays the end events of the multiplier and special-score animations to
// the scene's score manager; nothing happens without one.
class Util_AnimationEventHandler : public engine::Behaviour {
public:
    void OnAnimationEnd();
    void OnSpecialScoreAniEnd();
};

}  // namespace orvex
