#pragma once

#include "state/ModifiersProfile.h"
#include "state/UserItemFiles.h"

#include <string>
#include <vector>

namespace orvex {

// The player's custom modifier profiles in display order, one
// ".orvexprofile" file each. The default profiles belong to the panel and are
// never stored.
struct CustomProfilesList {
    static inline const std::string CUSTOM_PROFILES_SAVE_FOLDER = "CustomProfiles";
    static inline const std::string CUSTOM_PROFILES_FILE_EXT = "orvexprofile";
    // Files read from each folder, and custom profiles a folder may hold.
    static constexpr int MAX_CUSTOM_PROFILES = 30;
    // Names keep 19 characters.
    static constexpr int MAX_CUSTOM_PROFILE_TITLE_LENGHT = 20;
    static constexpr int TOTAL_AMOUNT_MODIFIERS_SUPPORTED = ModifiersProfile::TOTAL_AMOUNT_MODIFIERS_SUPPORTED;
    static constexpr int TOTAL_AMOUNT_TEXTURES_SUPPORTED = 11;
    static constexpr int TOTAL_AMOUNT_ICONS_SUPPORTED = 21;

    std::vector<ModifiersProfile> profiles;

    // Set by a read that succeeded; only such a list is ever saved.
    bool readSucceeded = false;
    UserItemFolder internalFolder;
    UserItemFolder externalFolder;

    // Reads both folders; a missing one reads as empty. False, with an empty
    // list, when a folder cannot be listed.
    static bool TryParsinFromString(const std::string& targetFolder, const std::string& fileExtension,
                                    CustomProfilesList& customProfilesList);
    bool SerializeToJSON(const std::string& targetFolder, const std::string& fileExtension);

    // Adds the profile of one file's text, or finds the equal one (same name,
    // values and gameplay type). Returns its position, or -1 when the text
    // holds no profile (logged) or the internal folder is full.
    int AddFromString(const std::string& profileString);

    int InternalCount() const;
    bool CanAddProfile() const { return InternalCount() < MAX_CUSTOM_PROFILES; }

    static std::string SanitizeString(std::string_view dirtyString) { return useritems::SanitizeString(dirtyString); }
    // Cuts the name, clamps the cover, brings the values to eleven, clears
    // the edit flag and marks it a custom profile.
    static void Normalise(ModifiersProfile& profile, int position);
};

struct PS4ProfilesList {
    std::vector<ModifiersProfile> UserProfiles;
    ORVEX_JSON_FIELDS(UserProfiles)
    std::string SerializeToJSON() const { return engine::json::write(*this); }
};

}  // namespace orvex
