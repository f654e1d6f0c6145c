#pragma once

#include <string>
#include <vector>

namespace orvex {

// Where the game's files live. The user content folder "OrvexTullasUC" sits on
// the device's shared storage, under the first storage root that exists, and
// holds what the user brings (songs, stages, mods, textures, playlists, badge
// images) plus the song caches. The application's internal data folder holds
// the user's settings and records, the error log, the copied string table and
// "defaults.bin". Without any storage root, everything external falls back to
// the internal folder under the same sub-paths.
//
// The storage roots and the internal folder come from engine::Application
// (settings), so tests and headless runs never touch a real device path. On
// the headset the roots are DEFAULT_STORAGE_ROOTS, in that order.
//
// Paths are joined by plain concatenation, as callers expect them: the doubled
// separators that result ("…/OrvexTullasUC///CustomSongs") are harmless.
class OrvexFileManager {
public:
    static inline const std::string UserContentFolderName = "OrvexTullasUC";
    static const std::vector<std::string>& DEFAULT_STORAGE_ROOTS();

    // The first storage root that exists as a folder, or "" when none does.
    static std::string GetAndroidInternalFilesDir();

    // With forceInternalSave: internal folder + "/" + targetFolder. Otherwise
    // the user content folder (made when missing) + "/" + targetFolder, or the
    // internal form when there is no storage root or the folder cannot be
    // made (logged).
    static std::string GetUserContentSaveFolder(const std::string& targetFolder = "/", bool forceInternalSave = false);

    // Makes the folder tree, refreshes the internal default files when this
    // build's record is newer than the stored one, and copies the packaged
    // string table into the internal folder. Called once when the song
    // library starts.
    static void InitDefaultFiles();

    // Copies one packaged asset into internal folder + subfolder and returns
    // the destination path, which does not exist when the asset is missing.
    // Throws std::runtime_error when the copy cannot be written.
    static std::string ReadFile(const std::string& fileName, const std::string& subfolder = "/");
};

}  // namespace orvex
