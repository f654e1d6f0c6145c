#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/SceneSingletons.h"

namespace orvex {

// The onboarding screens. Its scene-wide instance is cleared by every
// scene change, so a scene never sees the one of the scene before it.
class OnboardingManagementController : public engine::Behaviour {
public:
    static inline OnboardingManagementController* s_instance = nullptr;

protected:
    void Awake() override { engine::SceneSingletons::Register(&s_instance); }
};

}  // namespace orvex
