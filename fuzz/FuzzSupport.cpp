/*
 * Keeps one scratch folder per process and rebuilds the engine's state inside it. The data folder,
 * storage root and packaged assets are paths below Scratch(), so asking for one of them also makes
 * the folder. FreshEngine empties those three and points the engine at them, while files put
 * straight into Scratch() stay there between calls.
 */
#include "fuzz/FuzzSupport.h"

#include "engine/core/Application.h"
#include "engine/core/BackgroundTask.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "state/InfoProviderStatics.h"

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <system_error>
#include <unistd.h>

namespace orvex::fuzz {

namespace fs = std::filesystem;

namespace {

struct ScratchFolder {
    fs::path path;
    ScratchFolder()
    {
        // Memory-backed when there is such a folder: the record targets save
        // every file on each run, and disk syncs would cost most of the time.
        std::error_code ec;
        const fs::path base = fs::is_directory("/dev/shm", ec) ? fs::path("/dev/shm") : fs::temp_directory_path();
        std::string pattern = (base / "orvex-fuzz-XXXXXX").string();
        // mkdtemp replaces the X's in the string itself, so the path is taken from pattern only
        // afterwards.
        if (!mkdtemp(pattern.data())) Fail("cannot make a scratch folder");
        path = pattern;
    }
    ~ScratchFolder()
    {
        std::error_code ec;
        fs::remove_all(path, ec);
    }
};

}  // namespace

const fs::path& Scratch()
{
    // Built on the first call and destroyed at normal exit; an abort through Fail skips the
    // destructor, so the folder then stays.
    static ScratchFolder folder;
    return folder.path;
}

fs::path DataFolder() { return Scratch() / "data"; }
fs::path StorageRoot() { return Scratch() / "root"; }

void FreshEngine()
{
    // Wait first, so that no background task is still running while state is reset and folders are
    // deleted.
    engine::WaitForBackgroundWork();
    engine::ResetEngine();
    InfoProviderStatics::ResetStatics();
    engine::Log::SetConsoleEnabled(false);
    engine::Log::AddCallback([](const std::string& message, const std::string& stack, engine::LogType type) {
        if (type == engine::LogType::Exception) Fail("an exception reached the engine (" + stack + "): " + message);
    });
    std::error_code ec;
    for (const auto& folder : {DataFolder(), StorageRoot(), Scratch() / "assets"}) {
        fs::remove_all(folder, ec);
        fs::create_directories(folder, ec);
    }
    engine::Application::Settings s;
    s.persistentDataPath = DataFolder().string();
    s.streamingAssetsPath = (Scratch() / "assets").string();
    s.storageRoots.push_back(StorageRoot().string());
    s.platform = engine::RuntimePlatform::Android;
    engine::Application::Configure(s);
}

void WriteFile(const fs::path& file, std::string_view bytes)
{
    std::error_code ec;
    fs::create_directories(file.parent_path(), ec);
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    // Catches a failed open as well, since writing to an unopened stream sets its error state.
    if (!out) Fail("cannot write " + file.string());
}

void Fail(const std::string& what)
{
    std::fprintf(stderr, "fuzz check failed: %s\n", what.c_str());
    std::abort();
}

}  // namespace orvex::fuzz
