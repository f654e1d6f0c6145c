#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/SceneSingletons.h"
#include "state/CustomProfilesList.h"
#include "state/ModifiersProfile.h"

#include <string>

namespace orvex {

// The modifier profiles panel of the menu. Its scene-wide instance is cleared
// by every scene change.
class ProfilesManagementController : public engine::Behaviour {
public:
    // Values a profile holds, one per modifier position.
    static constexpr int TOTAL_AMOUNT_MODIFIERS_SUPPORTED = ModifiersProfile::TOTAL_AMOUNT_MODIFIERS_SUPPORTED;

    static inline ProfilesManagementController* s_instance = nullptr;

    // The player's custom profiles, read when the panel is made and written
    // when it goes (the menu scene ends).
    CustomProfilesList usercustomProfilesList;
    bool refreshProfilesList = false;
    // The custom profile the player last picked (-1 none).
    int currentCustomProfileIndex = -1;

    // Adds (or finds) the profile of a shared text and selects it.
    static void TryParsinFromStringSingle(const std::string& profileString);
    void SelectCustomProfile(int index);

protected:
    void Awake() override
    {
        s_instance = this;
        engine::SceneSingletons::Register(&s_instance);
        LoadProfiles();
    }
    void OnDestroy() override
    {
        SaveProfiles();
        if (s_instance == this) s_instance = nullptr;
    }
    void LoadProfiles();
    void SaveProfiles();
};

}  // namespace orvex
