/*
 * Reads, checks, extends and saves the list of playlists, which starts with two fixed entries
 * followed by one entry per user file. A read fills a local list from the internal folder and then
 * the external one, normalises the entries by position and replaces the caller's list only at the
 * end. Saving uses the folders and the readSucceeded flag left by that read, so a successful read
 * has to come first. AddFromString changes the list in memory only; SerializeToJSON has to follow
 * for the new entry to reach a file.
 */
#include "state/CustomPlaylist.h"

#include "engine/util/Files.h"
#include "state/ErrorLogWriter.h"

#include <filesystem>

namespace orvex {

namespace fs = std::filesystem;

namespace {

// contains comes first because operator[] on a const json must not be given a missing key. It also
// returns false for a value that is not an object.
bool HasString(const nlohmann::json& j, const char* key) { return j.contains(key) && j[key].is_string(); }

// Reads the first MAX_PLAYLIST files of one folder into `out`. False when the
// folder is there but is not a folder that can be listed.
bool ReadFolder(UserItemFolder& folder, const std::string& extension, bool external, std::vector<PlaylistItem>& out)
{
    folder.readNames.clear();
    std::error_code ec;
    // A folder that does not exist counts as a successful read with no entries, so a first start
    // without saved playlists still yields a list that can be saved.
    if (!fs::exists(folder.path, ec)) return true;
    if (!fs::is_directory(folder.path, ec)) {
        ErrorLogWriter::WriteToLogFile("There was a error parsing user Playlist file\n" + folder.path.string() +
                                       " is not a folder");
        return false;
    }
    for (const fs::path& file : useritems::ListForRead(folder.path, extension, CustomPlaylist::MAX_PLAYLIST)) {
        std::string error;
        std::optional<nlohmann::json> j = useritems::ReadObject(file, error);
        PlaylistItem item;
        // The name and description are checked on the json itself, so a file lacking either is
        // refused whatever fromJson would accept.
        if (j && (!HasString(*j, "Name") || !HasString(*j, "Description")))
            error = "the playlist has no name or description";
        // One unreadable file is logged and skipped while the rest of the folder is still read.
        // Its name stays out of readNames, which lists only files that became entries.
        if (!j || !error.empty() || !engine::json::fromJson(*j, item)) {
            ErrorLogWriter::WriteToLogFile("There was a error parsing the " + file.string() + " Playlist file\n" +
                                           error);
            continue;
        }
        // Taken from the folder being read. SerializeToJSON later uses this flag to send the
        // playlist back to the same folder.
        item.InExternalDrive = external;
        out.push_back(std::move(item));
        folder.readNames.push_back(file.filename().string());
    }
    return true;
}

}  // namespace

// FixedPlaylist keeps this entry out of the saved files and out of InternalUserCount. Only the
// colour strings are set here; Normalise turns them into colours once the entry is in a list.
PlaylistItem CustomPlaylist::AllSongs()
{
    PlaylistItem item;
    item.Name = item.Description = "All Songs";
    item.GradientColor1String = "#00DFFF";
    item.GradientColor2String = "#00D4F3";
    item.FixedPlaylist = true;
    item.ShowAllSongs = true;
    return item;
}

PlaylistItem CustomPlaylist::Favorites()
{
    PlaylistItem item;
    item.Name = item.Description = "Favorites";
    item.SelectedIconIndex = 4;
    item.GradientColor1String = "#FF6400";
    item.GradientColor2String = "#FFF400";
    item.FixedPlaylist = true;
    item.ShowFavorites = true;
    return item;
}

void CustomPlaylist::Normalise(PlaylistItem& item, int position)
{
    item.Name = useritems::Cut(item.Name, MAX_PLAYLIST_TITLE_LENGHT - 1);
    item.Description = useritems::Cut(item.Description, MAX_PLAYLIST_DESCRIPTION_LENGHT - 1);
    // An index out of range goes to 0, not to the nearest valid one: with 21 icons, 20 stays and
    // 21 becomes 0.
    if (item.SelectedIconIndex < 0 || item.SelectedIconIndex >= TOTAL_AMOUNT_ICONS_SUPPORTED)
        item.SelectedIconIndex = 0;
    if (item.SelectedTexture < 0 || item.SelectedTexture >= TOTAL_AMOUNT_TEXTURES_SUPPORTED) item.SelectedTexture = 0;
    // From here on the colour fields are the ones that count: SerializeToJSON rebuilds the strings
    // from them, so a change made only to a string is lost on saving.
    item.GradientColor1 = useritems::ParseColor(item.GradientColor1String, engine::Color::white);
    item.GradientColor2 = useritems::ParseColor(item.GradientColor2String, engine::Color::white);
    item.TextColor = useritems::ParseColor(item.TextColorString, engine::Color::black);
    item.TextureColor = useritems::ParseColor(item.TextureColorString, engine::Color::white);
    item.CurrentIndex = position;
}

bool CustomPlaylist::TryParsinFromString(const std::string& targetFolder, const std::string& fileExtension,
                                         CustomPlaylist& customPlaylist)
{
    CustomPlaylist list;
    const useritems::Folders folders = useritems::Resolve(targetFolder);
    list.internalFolder.path = folders.internal;
    list.externalFolder.path = folders.external;
    // The fixed entries go in before any file is read, which is what gives them positions 0 and 1.
    list.playlists = {AllSongs(), Favorites()};
    bool ok = ReadFolder(list.internalFolder, fileExtension, false, list.playlists);
    if (ok && !folders.external.empty()) ok = ReadFolder(list.externalFolder, fileExtension, true, list.playlists);
    if (!ok) {
        // The caller's old list is dropped on failure as well. The fresh one has readSucceeded
        // false, so a later save is refused.
        customPlaylist = CustomPlaylist{};
        return false;
    }
    // Runs after both folders because positions count through the whole list. With three internal
    // and two external files, the internal ones get 2 to 4 and the external ones 5 and 6.
    for (std::size_t k = 0; k < list.playlists.size(); ++k) Normalise(list.playlists[k], static_cast<int>(k));
    list.readSucceeded = true;
    customPlaylist = std::move(list);
    return true;
}

bool CustomPlaylist::SerializeToJSON(const std::string& /*targetFolder*/, const std::string& fileExtension)
{
    // The folders are the ones this list was read from.
    if (!readSucceeded) return false;
    std::vector<useritems::PendingFile> internal;
    std::vector<useritems::PendingFile> external;
    for (std::size_t i = 0; i < playlists.size(); ++i) {
        PlaylistItem& item = playlists[i];
        if (item.FixedPlaylist) continue;
        // Left out and not moved to the internal folder, where it would count against that
        // folder's limit.
        if (item.InExternalDrive && externalFolder.path.empty()) continue;
        item.GradientColor1String = useritems::ColorString(item.GradientColor1);
        item.GradientColor2String = useritems::ColorString(item.GradientColor2);
        item.TextColorString = useritems::ColorString(item.TextColor);
        item.TextureColorString = useritems::ColorString(item.TextureColor);
        (item.InExternalDrive ? external : internal)
            .push_back({useritems::FileName(static_cast<int>(i), item.Name, fileExtension), engine::json::write(item)});
    }
    // Both batches are complete before the first write. The internal folder goes first, and if it
    // fails the external one is not touched. A folder without playlists still gets its Save call,
    // with an empty batch.
    for (auto [folder, files] : {std::pair{&internalFolder, &internal}, std::pair{&externalFolder, &external}}) {
        if (folder->path.empty()) continue;
        if (auto error = useritems::Save(*folder, *files)) {
            ErrorLogWriter::WriteToLogFile("Saving playlist to disk error " + *error);
            return false;
        }
    }
    return true;
}

int CustomPlaylist::InternalUserCount() const
{
    int count = 0;
    // Each comparison adds 0 or 1: two fixed, four internal and one external playlist give 4.
    for (const PlaylistItem& item : playlists) count += !item.FixedPlaylist && !item.InExternalDrive;
    return count;
}

int CustomPlaylist::AddFromString(const std::string& playlistString)
{
    // Empty text returns -1 without a log entry, unlike text that fails to parse.
    if (playlistString.empty()) return -1;
    auto j = engine::json::parse(playlistString);
    PlaylistItem item;
    if (!j || !j->is_object() || !HasString(*j, "Name") || !HasString(*j, "Description") ||
        !engine::json::fromJson(*j, item)) {
        ErrorLogWriter::WriteToLogFile("There was a error parsing Custom Playlist file\n"
                                       "the text holds no playlist with a name and a description");
        return -1;
    }
    // Cut before the comparison because listed names are already cut. Otherwise importing a
    // playlist with a 40-character name twice would compare 40 characters with the stored 29.
    item.Name = useritems::Cut(item.Name, MAX_PLAYLIST_TITLE_LENGHT - 1);
    item.Description = useritems::Cut(item.Description, MAX_PLAYLIST_DESCRIPTION_LENGHT - 1);
    // Searched before the limit is checked, so a playlist that is already listed is found even
    // when the internal folder is full. Fixed and external entries are compared too.
    for (std::size_t i = 0; i < playlists.size(); ++i) {
        if (playlists[i].IsEqual(item)) return static_cast<int>(i);
    }
    // The folder holds as many as a read takes back.
    if (!CanAddPlaylist()) return -1;
    // The size before push_back is the index the new entry will have, and the same number is
    // returned below.
    Normalise(item, static_cast<int>(playlists.size()));
    item.InExternalDrive = false;
    playlists.push_back(std::move(item));
    return static_cast<int>(playlists.size()) - 1;
}

}  // namespace orvex
