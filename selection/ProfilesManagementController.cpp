#include "selection/ProfilesManagementController.h"

#include "engine/core/Log.h"

namespace orvex {

void ProfilesManagementController::LoadProfiles()
{
    if (!usercustomProfilesList.profiles.empty()) return;
    CustomProfilesList::TryParsinFromString(CustomProfilesList::CUSTOM_PROFILES_SAVE_FOLDER,
                                            CustomProfilesList::CUSTOM_PROFILES_FILE_EXT, usercustomProfilesList);
}

void ProfilesManagementController::SaveProfiles()
{
    // A list whose read failed is never saved: the stored files stay.
    usercustomProfilesList.SerializeToJSON(CustomProfilesList::CUSTOM_PROFILES_SAVE_FOLDER,
                                           CustomProfilesList::CUSTOM_PROFILES_FILE_EXT);
}

void ProfilesManagementController::SelectCustomProfile(int index)
{
    if (index < 0 || index >= static_cast<int>(usercustomProfilesList.profiles.size())) return;
    currentCustomProfileIndex = index;
}

void ProfilesManagementController::TryParsinFromStringSingle(const std::string& profileString)
{
    ProfilesManagementController* panel = s_instance;
    if (!panel || !panel->usercustomProfilesList.readSucceeded) {
        engine::Log::Error("Controller.ProfilesManagementController is not instantiated");
        return;
    }
    const int index = panel->usercustomProfilesList.AddFromString(profileString);
    if (index < 0) return;
    panel->refreshProfilesList = true;
    panel->SelectCustomProfile(index);
}

}  // namespace orvex
