#include "state/OrvexFileManager.h"

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/util/Files.h"
#include "engine/util/Json.h"
#include "state/ErrorLogWriter.h"
#include "state/InfoProviderRecords.h"
#include "state/OrvexDefaultFiles.h"
#include "state/Strings.h"

#include <exception>
#include <filesystem>
#include <optional>
#include <stdexcept>

namespace orvex {

namespace files = engine::files;
namespace fs = std::filesystem;

OrvexDefaultFiles OrvexDefaultFiles::BuiltIn()
{
    OrvexDefaultFiles record;
    record.LastUpdate = BUILT_IN_LAST_UPDATE;
    record.Settings = {"strings.bin"};
    return record;
}

namespace {

const std::string& InternalDataFolder() { return engine::Application::persistentDataPath(); }

// A file step that failed; it stops the default-files procedure with its log line.
void Require(const engine::Status& status)
{
    if (!status) throw std::runtime_error(status.message());
}

void EmptyFolder(const std::string& folder)
{
    for (const fs::path& file : files::listFiles(folder)) Require(files::removeFile(file));
}

// The stored record's stamp, or nothing when the file cannot be read or is not
// a record whose stamp is a number.
std::optional<std::int64_t> StoredLastUpdate(const std::string& path, std::string& problem)
{
    auto text = files::readText(path);
    if (!text) {
        problem = text.message();
        return std::nullopt;
    }
    OrvexDefaultFiles stored;
    engine::json::ReadReport report;
    if (!engine::json::read(*text, stored, &report)) {
        problem = "defaults.bin is not a JSON object";
        return std::nullopt;
    }
    if (!report.problems.empty()) {
        problem = "defaults.bin has a bad value: " + report.problems.front();
        return std::nullopt;
    }
    return stored.LastUpdate;
}

}  // namespace

const std::vector<std::string>& OrvexFileManager::DEFAULT_STORAGE_ROOTS()
{
    static const std::vector<std::string> roots = {
        "/sdcard", "/mnt/sdcard", "/storage", "/storage/emulated/0", "/storage/sdcard0", "/storage/sdcard1"};
    return roots;
}

std::string OrvexFileManager::GetAndroidInternalFilesDir()
{
    for (const std::string& root : engine::Application::storageRoots())
        if (files::isFolder(root)) return root;
    return {};
}

std::string OrvexFileManager::GetUserContentSaveFolder(const std::string& targetFolder, bool forceInternalSave)
{
    const std::string internalForm = InternalDataFolder() + "/" + targetFolder;
    if (forceInternalSave) return internalForm;

    const std::string root = GetAndroidInternalFilesDir();
    if (root.empty()) return internalForm;

    const std::string folder = root + "/" + UserContentFolderName + "/";
    if (engine::Status made = files::createFolders(folder); !made) {
        ErrorLogWriter::WriteToLogFile("There was a error accessing/creating the " + root + " directories " +
                                       made.message());
        return internalForm;
    }
    return folder + "/" + targetFolder;
}

void OrvexFileManager::InitDefaultFiles()
{
    try {
        const OrvexDefaultFiles record = OrvexDefaultFiles::BuiltIn();
        const std::string internal = GetUserContentSaveFolder("/", true);
        const std::string external = GetUserContentSaveFolder("/", false);
        const std::string recordPath = internal + "defaults.bin";

        for (const std::string& folder :
             {internal + "/Songs", external + "/CustomSongs", external + "/CustomStages", internal + "/Avatars",
              external + "/Mods", external + "/IndicatorTex", internal + "/Songs/tutorial", external + "/Playlist",
              external + "/CustomDecal"})
            Require(files::createFolders(folder));

        bool refresh = true;
        if (files::isFile(recordPath)) {
            std::string problem;
            std::optional<std::int64_t> stored = StoredLastUpdate(recordPath, problem);
            if (!stored) {
                // A broken record is treated as missing: nothing is deleted on
                // its word, and rewriting it ends the failure instead of
                // repeating it (and skipping the string table) on every start.
                ErrorLogWriter::WriteToLogFile("There was a error getting files from Streaming Assets " + problem);
            } else if (*stored >= record.LastUpdate) {
                engine::Log::Info("No files update where found");
                refresh = false;
            } else {
                EmptyFolder(internal + "/Songs");
                EmptyFolder(internal + "/Avatars");
                EmptyFolder(internal + "/Songs/tutorial");
            }
        }
        // This build lists no avatar or mod files, so there is nothing to copy for them.
        if (refresh) Require(files::writeAtomic(recordPath, engine::json::write(record, engine::json::Indent::Four)));

        // The string table is refreshed on every start, updated build or not.
        for (const std::string& name : record.Settings) {
            const std::string copied = ReadFile(name, "/");
            // The info provider read its table before this copy was in place:
            // on a first start it had none, and the menu would show string ids.
            InfoProviderRecords* info = InfoProviderRecords::Current();
            if (name != "strings.bin" || !info) continue;
            Strings fresh;
            if (auto text = files::readText(copied); text && engine::json::read(*text, fresh))
                info->orvexStrings = std::make_unique<Strings>(std::move(fresh));
        }
    } catch (const std::exception& e) {
        ErrorLogWriter::WriteToLogFile(std::string("There was a error getting files from Streaming Assets ") +
                                       e.what());
    }
}

std::string OrvexFileManager::ReadFile(const std::string& fileName, const std::string& subfolder)
{
    const std::string destination = (fs::path(InternalDataFolder() + subfolder) / fileName).string();
    const fs::path source = fs::path(engine::Application::streamingAssetsPath()) / fileName;
    // A start killed in the middle of this copy leaves its temporary beside
    // the file; every start copies again, so they would pile up.
    files::removeStaleTemporaries(destination);

    auto bytes = files::readBytes(source);
    if (!bytes) {
        engine::Log::Info("ERROR: the file DB named " + fileName +
                          " doesn't exist in the StreamingAssets Folder, please copy it there.");
        return destination;
    }
    Require(files::writeAtomic(destination, engine::ByteView(*bytes)));
    return destination;
}

}  // namespace orvex
