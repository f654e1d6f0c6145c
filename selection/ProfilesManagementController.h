#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/SceneSingletons.h"
#include "state/ModifiersProfile.h"

namespace orvex {

// The modifier profiles panel of the menu. Its scene-wide instance is cleared
// by every scene change.
class ProfilesManagementController : public engine::Behaviour {
public:
    // Values a profile holds, one per modifier position.
    static constexpr int TOTAL_AMOUNT_MODIFIERS_SUPPORTED = ModifiersProfile::TOTAL_AMOUNT_MODIFIERS_SUPPORTED;

    static inline ProfilesManagementController* s_instance = nullptr;

protected:
    void Awake() override { engine::SceneSingletons::Register(&s_instance); }
};

}  // namespace orvex
