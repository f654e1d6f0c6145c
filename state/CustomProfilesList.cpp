/*
 * Reads, checks, extends and saves the player's modifier profiles, one file per profile, from an
 * internal and an external folder. Loading collects both folders into a local list, brings each
 * profile into a uniform shape with Normalise and hands the list over only when both reads
 * succeed. Saving depends on that load, which supplies the folder paths and sets readSucceeded. An
 * imported profile is added in memory and reaches a file with the next SerializeToJSON. There are
 * no built-in entries, so positions start at 0 and every profile counts as the player's.
 */
#include "state/CustomProfilesList.h"

#include "state/ErrorLogWriter.h"

#include <filesystem>

namespace orvex {

namespace fs = std::filesystem;

namespace {

const char* const PARSE_ERROR = "There was a error parsing Custom Profiles file\n";

// Checks only that the values are an array, not what it holds or how long it is. fromJson handles
// the elements, and Normalise settles the length.
bool HasProfileMembers(const nlohmann::json& j)
{
    return j.contains("Name") && j["Name"].is_string() && j.contains("ModIndexValue") && j["ModIndexValue"].is_array();
}

bool ReadFolder(UserItemFolder& folder, const std::string& extension, bool external, std::vector<ModifiersProfile>& out)
{
    folder.readNames.clear();
    std::error_code ec;
    // An empty path is accepted like a missing folder, so the loader can pass the external folder
    // without checking whether there is one.
    if (folder.path.empty() || !fs::exists(folder.path, ec)) return true;
    if (!fs::is_directory(folder.path, ec)) {
        ErrorLogWriter::WriteToLogFile(PARSE_ERROR + folder.path.string() + " is not a folder");
        return false;
    }
    for (const fs::path& file :
         useritems::ListForRead(folder.path, extension, CustomProfilesList::MAX_CUSTOM_PROFILES)) {
        std::string error;
        std::optional<nlohmann::json> j = useritems::ReadObject(file, error);
        ModifiersProfile profile;
        if (j && !HasProfileMembers(*j)) error = file.string() + " has no name or no values";
        // A file that fails any of the three checks is logged and skipped without ending the read.
        // An error text counts as failure even when json was returned, which is how the missing
        // members noted above are caught.
        if (!j || !error.empty() || !engine::json::fromJson(*j, profile)) {
            ErrorLogWriter::WriteToLogFile(PARSE_ERROR + error);
            continue;
        }
        // Records which folder the profile came from, so that saving puts it back there.
        profile.InExternalDrive = external;
        out.push_back(std::move(profile));
        folder.readNames.push_back(file.filename().string());
    }
    return true;
}

}  // namespace

// Called for each loaded profile and for each import that is added, so both end up with the same
// limits, colours and number of values.
void CustomProfilesList::Normalise(ModifiersProfile& profile, int position)
{
    if (profile.Name) profile.Name = useritems::Cut(*profile.Name, MAX_CUSTOM_PROFILE_TITLE_LENGHT - 1);
    // An index out of range falls back to 0, the first icon; the texture below is treated the same
    // way.
    if (profile.SelectedIconIndex < 0 || profile.SelectedIconIndex >= TOTAL_AMOUNT_ICONS_SUPPORTED) {
        profile.SelectedIconIndex = 0;
    }
    if (profile.SelectedTexture < 0 || profile.SelectedTexture >= TOTAL_AMOUNT_TEXTURES_SUPPORTED) {
        profile.SelectedTexture = 0;
    }
    profile.InEditMode = false;
    // Every profile of this list is the player's, whatever a shared text says.
    profile.OwnershipLevel = OwnershipLevel::CUSTOM;
    // The strings are only read here. Before saving they are rebuilt from these colour fields, so
    // later edits have to be made to the colours.
    profile.GradientColor1 = useritems::ParseColor(profile.GradientColor1String, engine::Color::white);
    profile.GradientColor2 = useritems::ParseColor(profile.GradientColor2String, engine::Color::white);
    profile.TextColor = useritems::ParseColor(profile.TextColorString, engine::Color::black);
    profile.TextureColor = useritems::ParseColor(profile.TextureColorString, engine::Color::white);
    profile.CurrentIndex = position;
    // Starts from zeros and copies what fits. Three values 2, 0, 1 become those three followed by
    // eight zeros, and of fourteen values the last three are dropped. A profile without values
    // gets eleven zeros, so ModIndexValue is set for every listed profile.
    std::vector<std::int32_t> values(TOTAL_AMOUNT_MODIFIERS_SUPPORTED, 0);
    if (profile.ModIndexValue) {
        for (std::size_t i = 0; i < values.size() && i < profile.ModIndexValue->size(); ++i) {
            values[i] = (*profile.ModIndexValue)[i];
        }
    }
    profile.ModIndexValue = std::move(values);
}

bool CustomProfilesList::TryParsinFromString(const std::string& targetFolder, const std::string& fileExtension,
                                             CustomProfilesList& customProfilesList)
{
    CustomProfilesList list;
    const useritems::Folders folders = useritems::Resolve(targetFolder);
    list.internalFolder.path = folders.internal;
    list.externalFolder.path = folders.external;
    // The external folder is read whether or not the internal one exists, so
    // its profiles are never missing from a list that is later saved.
    bool ok = ReadFolder(list.internalFolder, fileExtension, false, list.profiles);
    // Skipped once the internal read has failed, since the whole load is then given up.
    if (ok) ok = ReadFolder(list.externalFolder, fileExtension, true, list.profiles);
    if (!ok) {
        // Replaces whatever the caller held with an empty, unread list, which SerializeToJSON
        // refuses to write.
        customProfilesList = CustomProfilesList{};
        return false;
    }
    // Numbered after both reads, so external profiles follow the internal ones: with two internal
    // and one external, the external one gets position 2.
    for (std::size_t k = 0; k < list.profiles.size(); ++k) Normalise(list.profiles[k], static_cast<int>(k));
    list.readSucceeded = true;
    customProfilesList = std::move(list);
    return true;
}

bool CustomProfilesList::SerializeToJSON(const std::string& /*targetFolder*/, const std::string& fileExtension)
{
    if (!readSucceeded) return false;
    std::vector<useritems::PendingFile> internal;
    std::vector<useritems::PendingFile> external;
    for (std::size_t i = 0; i < profiles.size(); ++i) {
        ModifiersProfile& profile = profiles[i];
        // Without an external folder the profile is skipped, not written to the internal one.
        if (profile.InExternalDrive && externalFolder.path.empty()) continue;
        profile.GradientColor1String = useritems::ColorString(profile.GradientColor1);
        profile.GradientColor2String = useritems::ColorString(profile.GradientColor2);
        profile.TextColorString = useritems::ColorString(profile.TextColor);
        profile.TextureColorString = useritems::ColorString(profile.TextureColor);
        (profile.InExternalDrive ? external : internal)
            .push_back({useritems::FileName(static_cast<int>(i), profile.Name.value_or(""), fileExtension),
                        engine::json::write(profile)});
    }
    // Writing starts only after every profile has been turned into text. A failure in the internal
    // folder ends the save before the external folder is reached, while a failure in the external
    // one leaves the internal files already written.
    for (auto [folder, files] : {std::pair{&internalFolder, &internal}, std::pair{&externalFolder, &external}}) {
        if (folder->path.empty()) continue;
        if (auto error = useritems::Save(*folder, *files)) {
            ErrorLogWriter::WriteToLogFile("Saving custom profile to disk error " + *error);
            return false;
        }
    }
    return true;
}

// External profiles do not count, so the limit on adding concerns the internal folder alone, where
// additions go.
int CustomProfilesList::InternalCount() const
{
    int count = 0;
    for (const ModifiersProfile& profile : profiles) count += !profile.InExternalDrive;
    return count;
}

int CustomProfilesList::AddFromString(const std::string& profileString)
{
    if (profileString.empty()) return -1;
    auto j = engine::json::parse(profileString);
    ModifiersProfile profile;
    if (!j || !j->is_object() || !HasProfileMembers(*j) || !engine::json::fromJson(*j, profile)) {
        ErrorLogWriter::WriteToLogFile("There was a error parsing Custom Single Profile file\n"
                                       "the text holds no profile with a name and values");
        return -1;
    }
    // Listed names are already cut, so the new one has to be cut as well before the two can match.
    if (profile.Name) profile.Name = useritems::Cut(*profile.Name, MAX_CUSTOM_PROFILE_TITLE_LENGHT - 1);
    // Compared before the values are brought to eleven: a text of another
    // length is a profile of its own.
    for (std::size_t i = 0; i < profiles.size(); ++i) {
        if (profiles[i].IsEqual(profile, true)) return static_cast<int>(i);
    }
    // Placed after the search so that a profile already in the list still returns its position
    // when the folder is full. Unlike a parse failure, a full folder is not logged.
    if (!CanAddProfile()) return -1;
    Normalise(profile, static_cast<int>(profiles.size()));
    // An addition belongs to the internal folder, which is the one CanAddProfile has just checked
    // for room.
    profile.InExternalDrive = false;
    profiles.push_back(std::move(profile));
    return static_cast<int>(profiles.size()) - 1;
}

}  // namespace orvex
