#pragma once

#include "engine/core/Behaviour.h"

namespace orvex {

// The onboarding screens. Its scene-wide instance is cleared by every
// scene change, so a scene never sees the one of the scene before it.
class OnboardingManagementController : public engine::Behaviour {
public:
    static inline OnboardingManagementController* s_instance = nullptr;
};

}  // namespace orvex
