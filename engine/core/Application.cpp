/*
 * Holds the process-wide settings, the frame rate target and the quit guards in one static state.
 * Settings are built on first use: an accessor goes through Current, which reads the environment,
 * fills the gaps and makes the data folders, unless Configure has already stored a set. Quitting
 * is separate: Quit polls the guards and passes the request to Runtime only if none refuses.
 */
#include "engine/core/Application.h"

#include "engine/core/Runtime.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <mutex>
#include <optional>
#include <unistd.h>
#include <vector>

namespace engine {

namespace fs = std::filesystem;

namespace {

struct AppState {
    // Empty until the first accessor or Configure, and again after Reset; empty means the
    // environment is still to be read.
    std::optional<Application::Settings> settings;
    int targetFrameRate = -1;
    std::vector<std::pair<int, std::function<bool()>>> quitGuards;
    // Not set back when the guards are cleared, so an old token cannot remove a guard added later.
    int nextQuitGuard = 1;
};

AppState& state()
{
    static AppState s;
    return s;
}

std::string Env(const char* name)
{
    // An unset variable and an empty one look the same to callers, and both lead to the default.
    const char* v = std::getenv(name);
    return v ? std::string(v) : std::string();
}

std::string DefaultDataDir()
{
    // The numeric user id gives each account its own folder: user 1000 gets "orvex-1000/data".
    return (fs::temp_directory_path() / ("orvex-" + std::to_string(::getuid())) / "data").string();
}

std::string DefaultContentDir() { return ORVEX_DEFAULT_CONTENT_DIR; }

std::vector<std::string> SplitRoots(const std::string& text)
{
    std::vector<std::string> out;
    std::size_t start = 0;
    // Empty pieces are dropped: "/a::/b:" gives "/a" and "/b", and empty text gives no roots,
    // which lets FillDefaults supply one.
    while (start <= text.size()) {
        std::size_t end = text.find(':', start);
        if (end == std::string::npos) end = text.size();
        if (end > start) out.push_back(text.substr(start, end - start));
        start = end + 1;
    }
    return out;
}

void FillDefaults(Application::Settings& s)
{
    // Must come first, since two of the defaults below are built from it: "/data" leads to
    // "/data/app" and "/data/storage".
    if (s.persistentDataPath.empty()) s.persistentDataPath = DefaultDataDir();
    if (s.dataPath.empty()) s.dataPath = (fs::path(s.persistentDataPath) / "app").string();
    if (s.streamingAssetsPath.empty()) s.streamingAssetsPath = DefaultContentDir();
    if (s.storageRoots.empty()) s.storageRoots.push_back((fs::path(s.persistentDataPath) / "storage").string());
}

void MakeFolders(const Application::Settings& s)
{
    // The error code overloads do not throw when a folder cannot be made, and the result is not
    // passed on. Asset and storage folders are not created here.
    std::error_code ec;
    fs::create_directories(s.persistentDataPath, ec);
    fs::create_directories(s.dataPath, ec);
}

// The result refers into the static state, so do not hold it across Configure, which overwrites
// it, or Reset, which destroys it.
const Application::Settings& Current()
{
    auto& st = state();
    if (!st.settings) {
        st.settings = Application::FromEnvironment();
        MakeFolders(*st.settings);
    }
    return *st.settings;
}

}  // namespace

const char* RuntimePlatformName(RuntimePlatform platform)
{
    switch (platform) {
    case RuntimePlatform::Android: return "Android";
    case RuntimePlatform::LinuxPlayer: return "LinuxPlayer";
    case RuntimePlatform::WindowsPlayer: return "WindowsPlayer";
    case RuntimePlatform::OSXPlayer: return "OSXPlayer";
    case RuntimePlatform::PS4: return "PS4";
    }
    // Reached only by a value outside the enum.
    return "Android";
}

bool ParseRuntimePlatform(const std::string& text, RuntimePlatform& out)
{
    auto lower = [](std::string s) {
        // The unsigned char parameter matters: tolower is undefined for negative values, which
        // plain char can hold.
        std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return std::tolower(c); });
        return s;
    };
    // Names come from RuntimePlatformName, so printing and parsing agree. A new platform must be
    // added to this list too, or it will not parse.
    for (RuntimePlatform p : {RuntimePlatform::Android, RuntimePlatform::LinuxPlayer, RuntimePlatform::WindowsPlayer,
                              RuntimePlatform::OSXPlayer, RuntimePlatform::PS4}) {
        if (lower(RuntimePlatformName(p)) == lower(text)) {
            out = p;
            return true;
        }
    }
    return false;
}

Application::Settings Application::FromEnvironment()
{
    Settings s;
    s.persistentDataPath = Env("ORVEX_DATA_DIR");
    s.dataPath = Env("ORVEX_APP_DATA_DIR");
    s.streamingAssetsPath = Env("ORVEX_CONTENT_DIR");
    s.storageRoots = SplitRoots(Env("ORVEX_STORAGE_ROOTS"));
    RuntimePlatform p;
    // p has no value unless parsing succeeds; an unset or unknown name leaves the platform at its
    // default.
    if (ParseRuntimePlatform(Env("ORVEX_PLATFORM"), p)) s.platform = p;
    FillDefaults(s);
    return s;
}

void Application::Configure(const Settings& settings)
{
    // Works on a copy, so the caller's settings keep their empty paths. The stored set changes
    // only once the folders have been attempted.
    Settings s = settings;
    FillDefaults(s);
    MakeFolders(s);
    state().settings = std::move(s);
}

const Application::Settings& Application::settings() { return Current(); }
const std::string& Application::persistentDataPath() { return Current().persistentDataPath; }
const std::string& Application::dataPath() { return Current().dataPath; }
const std::string& Application::streamingAssetsPath() { return Current().streamingAssetsPath; }
const std::vector<std::string>& Application::storageRoots() { return Current().storageRoots; }
RuntimePlatform Application::platform() { return Current().platform; }
const std::string& Application::version() { return Current().version; }
const std::string& Application::productName() { return Current().productName; }
const std::string& Application::companyName() { return Current().companyName; }
const std::string& Application::identifier() { return Current().identifier; }
bool Application::isMobilePlatform() { return platform() == RuntimePlatform::Android; }
bool Application::isFocused() { return Runtime::hasFocus(); }
int Application::targetFrameRate() { return state().targetFrameRate; }
void Application::SetTargetFrameRate(int fps) { state().targetFrameRate = fps; }
void Application::Quit()
{
    bool refused = false;
    // A copy: a guard may add or remove guards.
    auto guards = state().quitGuards;
    for (auto& [token, wantsToQuit] : guards) {
        // Keeps going after a refusal: if the second of three guards says no, the third is still
        // called. An empty function counts as consent.
        if (wantsToQuit && !wantsToQuit()) refused = true;
    }
    if (!refused) Runtime::RequestQuit();
}

int Application::AddQuitGuard(std::function<bool()> wantsToQuit)
{
    static std::once_flag resettable;
    // Registers the reset handler with the first guard, and only once per process however many
    // follow.
    std::call_once(resettable, [] { Runtime::AddResetHandler([] { state().quitGuards.clear(); }); });
    int token = state().nextQuitGuard++;
    state().quitGuards.emplace_back(token, std::move(wantsToQuit));
    return token;
}

void Application::RemoveQuitGuard(int token)
{
    auto& guards = state().quitGuards;
    // An unknown or already removed token matches nothing and is harmless.
    std::erase_if(guards, [token](const auto& g) { return g.first == token; });
}

void Application::Reset()
{
    // The environment is read again at the next access, not here. Quit guards stay, since only the
    // Runtime reset handler clears them.
    state().settings.reset();
    state().targetFrameRate = -1;
}

}  // namespace engine
