#include "app/GameScenes.h"
#include "app/LaunchOptions.h"
#include "app/NotePlayer.h"
#include "app/PlayReport.h"
#include "notes/LocalStatsUser.h"

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/Prefs.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneManager.h"

#include <CLI/CLI.hpp>

#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

namespace {

std::string DefaultDataDir()
{
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) return std::string(xdg) + "/orvex";
    if (const char* home = std::getenv("HOME"); home && *home) return std::string(home) + "/.local/share/orvex";
    return (std::filesystem::current_path() / "orvex-data").string();
}

}  // namespace

int main(int argc, char** argv)
{
    CLI::App app{"orvex: the game's runner"};
    bool headless = false;
    std::int64_t frames = 0;
    double seconds = 0.0;
    double hz = 72.0;
    bool realtime = false;
    std::string dataDir;
    std::vector<std::string> storageRoots;
    std::string contentDir;
    std::string platform;
    app.add_flag("--headless", headless, "Run without a headset, driven by the simulated player");
    auto* framesOpt = app.add_option("--frames", frames, "Stop after this many frames")->check(CLI::PositiveNumber);
    app.add_option("--seconds", seconds, "Stop after this much frame time")
        ->check(CLI::PositiveNumber)
        ->excludes(framesOpt);
    app.add_option("--hz", hz, "Frame rate the loop advances at")->check(CLI::Range(1.0, 1000.0))->capture_default_str();
    app.add_flag("--realtime", realtime, "Pace frames to the wall clock instead of running as fast as possible");
    app.add_option("--data-dir", dataDir, "Internal data folder (settings, records); default $ORVEX_DATA_DIR");
    app.add_option("--storage-root", storageRoots, "A shared-storage root (repeatable); default $ORVEX_STORAGE_ROOTS");
    app.add_option("--content-dir", contentDir, "Packaged assets folder; default $ORVEX_CONTENT_DIR or content/");
    app.add_option("--platform", platform, "Platform to report (Android, LinuxPlayer, WindowsPlayer, …)");
    orvex::LaunchOptions launch;
    app.add_option("--deeplink", launch.deeplink,
                   "Arrive by the store's launch deep link to this destination (orvex_lobby, orvex_song, …)");
    app.add_option("--deeplink-message", launch.deeplinkMessage,
                   R"(The link's JSON message, e.g. {"SongIndex":0,"Difficulty":3})");
    app.add_option("--deeplink-room", launch.deeplinkRoom, "The link's room id");
    app.add_option("--song", launch.song, "Start this song (built-in or user song name) once the menu room is up");
    app.add_option("--difficulty", launch.difficulty, "Difficulty of --song: Easy … Custom or 0-5")
        ->capture_default_str();
    orvex::NotePlayerOptions player;
    app.add_option("--miss-chance", player.missChance, "Share of notes the simulated player lets pass (0-1)")
        ->check(CLI::Range(0.0, 1.0));
    app.add_option("--aim-noise", player.aimNoise, "Aim error of the simulated player in metres")
        ->check(CLI::NonNegativeNumber);
    app.add_option("--seed", player.seed, "Seed of the simulated player's misses and noise")->capture_default_str();
    CLI11_PARSE(app, argc, argv);

    engine::Application::Settings settings = engine::Application::FromEnvironment();
    if (!std::getenv("ORVEX_DATA_DIR")) settings.persistentDataPath = DefaultDataDir();
    if (!dataDir.empty()) settings.persistentDataPath = dataDir;
    if (!std::getenv("ORVEX_APP_DATA_DIR")) settings.dataPath.clear();  // follows the data folder
    if (!storageRoots.empty()) settings.storageRoots = storageRoots;
    else if (!std::getenv("ORVEX_STORAGE_ROOTS")) settings.storageRoots.clear();
    if (!std::getenv("ORVEX_CONTENT_DIR")) settings.streamingAssetsPath = ORVEX_CONTENT_DIR;
    if (!contentDir.empty()) settings.streamingAssetsPath = contentDir;
    if (!platform.empty() && !engine::ParseRuntimePlatform(platform, settings.platform)) {
        std::fprintf(stderr, "orvex: unknown platform '%s'\n", platform.c_str());
        return 2;
    }
    engine::Application::Configure(settings);
    // No platform account here: the statistics key uses the id kept with the user's records.
    orvex::LocalStatsUser::Install(nullptr);
    engine::Application::SetTargetFrameRate(static_cast<int>(std::lround(hz)));

    launch.stopByItself = frames <= 0 && seconds <= 0.0;
    if (std::string error; !orvex::ApplyLaunchOptions(launch, error)) {
        std::fprintf(stderr, "orvex: %s\n", error.c_str());
        return 2;
    }
    orvex::InstallPlayReport();
    orvex::InstallNotePlayer(player);
    orvex::RegisterGameScenes();
    engine::SceneManager::LoadSceneNow(orvex::FirstSceneName());

    std::int64_t limit = frames > 0 ? frames : (seconds > 0.0 ? static_cast<std::int64_t>(std::ceil(seconds * hz)) : -1);
    const double dt = 1.0 / hz;
    const auto frameDuration = std::chrono::duration_cast<std::chrono::steady_clock::duration>(
        std::chrono::duration<double>(dt));
    auto next = std::chrono::steady_clock::now();
    for (std::int64_t frame = 0; limit < 0 || frame < limit; ++frame) {
        engine::Runtime::Step(dt);
        if (engine::Runtime::quitRequested()) break;
        if (realtime) {
            next += frameDuration;
            std::this_thread::sleep_until(next);
        }
    }

    engine::Prefs::Save();
    engine::Runtime::Shutdown();
    (void)headless;
    return orvex::LaunchExitCode();
}
