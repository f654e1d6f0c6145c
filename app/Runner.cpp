#include "app/Runner.h"

#include "app/DataFolder.h"
#include "app/GameScenes.h"
#include "app/MenuTour.h"
#include "app/PlayReport.h"
#include "app/Snapshots.h"
#include "multiplayer/SessionPlayerTemplate.h"
#include "notes/LocalStatsUser.h"
#include "online/platform/Util_PlatformManager.h"
#include "online/server/GameServerClient.h"
#include "powerups/PowerupRandom.h"
#include "state/TuningPanels.h"

#include "engine/core/Application.h"
#include "engine/core/Census.h"
#include "engine/core/Prefs.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneManager.h"
#include "engine/services/RoomService.h"
#include "engine/web/WebClient.h"
#include "engine/web/WebRequest.h"

#include <unistd.h>

#include <chrono>
#include <cmath>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <thread>

#ifndef ORVEX_CONTENT_DIR
#define ORVEX_CONTENT_DIR "content"
#endif

namespace orvex {

namespace {

std::string DefaultDataDir()
{
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) return std::string(xdg) + "/orvex";
    if (const char* home = std::getenv("HOME"); home && *home) return std::string(home) + "/.local/share/orvex";
    return (std::filesystem::current_path() / "orvex-data").string();
}

bool Configure(const RunOptions& options, std::string& error)
{
    engine::Application::Settings settings = engine::Application::FromEnvironment();
    if (!std::getenv("ORVEX_DATA_DIR")) settings.persistentDataPath = DefaultDataDir();
    if (!options.dataDir.empty()) settings.persistentDataPath = options.dataDir;
    if (!std::getenv("ORVEX_APP_DATA_DIR")) settings.dataPath.clear();  // follows the data folder
    if (!options.storageRoots.empty())
        settings.storageRoots = options.storageRoots;
    else if (!std::getenv("ORVEX_STORAGE_ROOTS"))
        settings.storageRoots.clear();
    if (!std::getenv("ORVEX_CONTENT_DIR")) settings.streamingAssetsPath = ORVEX_CONTENT_DIR;
    if (!options.contentDir.empty()) settings.streamingAssetsPath = options.contentDir;
    if (!options.platform.empty() && !engine::ParseRuntimePlatform(options.platform, settings.platform)) {
        error = "unknown platform '" + options.platform + "'";
        return false;
    }
    engine::Application::Configure(settings);
    return true;
}

// The game's rooms are on the room server: the in-process stand-in is for
// tests of game rules only.
void UseRoomServer(const RunOptions& options)
{
    const char* fromEnvironment = std::getenv("ORVEX_ROOM_SERVER");
    std::string address = !options.roomServer.empty() ? options.roomServer : fromEnvironment ? fromEnvironment : "";
    engine::RoomService::Instance().UseNetwork(address);
    // The room's players are made from the session player's template.
    RegisterSessionPlayerTemplate();
}

// The first scene's platform marker and the platforms' deployment values.
bool ConfigurePlatform(const RunOptions& options, std::string& error)
{
    auto settings = Util_PlatformManager::Settings::FromEnvironment();
    const auto marker = ParsePlatformMarker(options.vrPlatform);
    if (!marker) {
        error = "unknown VR platform '" + options.vrPlatform + "' (oculus, arcade, viveport, steam or none)";
        return false;
    }
    settings.marker = *marker;
    if (options.keepOnPlatformError) settings.exitGameOnNoPlatform = false;
    Util_PlatformManager::settings() = settings;

    auto server = GameServerClient::Settings::FromEnvironment();
    if (!options.gameServer.empty()) server.baseAddress = options.gameServer;
    if (!options.caFile.empty()) server.caFile = options.caFile;
    engine::WebRequest::SetDefaultCaFile(server.caFile);
    GameServerClient::settings() = server;
    return true;
}

// The developer tuning panels, only when the developer names them.
bool ConfigureTuningPanels(const RunOptions& options, std::string& error)
{
    const char* fromEnvironment = std::getenv("ORVEX_TUNING_PANELS");
    const std::string names = !options.tuningPanels.empty() ? options.tuningPanels
                              : fromEnvironment             ? fromEnvironment
                                                            : "";
    const auto panels = TuningPanels::Parse(names, error);
    if (!panels) return false;
    TuningPanels::Get() = *panels;
    return true;
}

// Records what the run builds for the census, when a folder is named, and
// leaves the record there as the run ends. A run inside a census that is
// already measuring leaves the recording to it.
class CensusRecording {
public:
    explicit CensusRecording(const RunOptions& options)
    {
        m_dir = CensusDir(options);
        if (m_dir.empty() || engine::Census::recording()) {
            m_dir.clear();
            return;
        }
        engine::Census::StartRecording();
    }
    ~CensusRecording()
    {
        if (m_dir.empty()) return;
        engine::Census::StopRecording();
        static int runs = 0;
        std::error_code ignored;
        std::filesystem::create_directories(m_dir, ignored);
        const auto file = std::filesystem::path(m_dir) /
                          ("run-" + std::to_string(::getpid()) + "-" + std::to_string(++runs) + ".census");
        std::ofstream(file) << engine::Census::record().Write();
    }
    CensusRecording(const CensusRecording&) = delete;
    CensusRecording& operator=(const CensusRecording&) = delete;

private:
    std::string m_dir;
};

// What every run of the process needs: its folders, the frame rate and the room server.
bool ConfigureProcess(const RunOptions& options, std::string& error)
{
    if (!Configure(options, error)) return false;
    // No platform account here: the statistics key uses the id kept with the user's records.
    LocalStatsUser::Install(nullptr);
    engine::Application::SetTargetFrameRate(static_cast<int>(std::lround(options.hz)));
    UseRoomServer(options);
    return true;
}

// What a run of the game adds: the platforms, the tuning panels and every scene.
bool ConfigureGame(const RunOptions& options, std::string& error)
{
    if (!ConfigurePlatform(options, error)) return false;
    if (!ConfigureTuningPanels(options, error)) return false;
    RegisterGameScenes();
    // The same song, options and seed give the same run on any machine and
    // at any load: the loop waits for the scan, the audio extraction and web
    // replies where it hands them back.
    engine::Runtime::SetAwaitBackgroundWork(true);
    return true;
}

// SIGINT and SIGTERM end a run the way its limit does: the frame loop stops
// and the run's own end gives the player's settings back before the files are
// saved. A second signal while that runs ends the process at once.
volatile std::sig_atomic_t s_stopSignal = 0;

extern "C" void OnStopSignal(int signal) { s_stopSignal = signal; }

class StopSignals {
public:
    StopSignals()
    {
        s_stopSignal = 0;
        struct sigaction action {};
        action.sa_handler = OnStopSignal;
        sigemptyset(&action.sa_mask);
        action.sa_flags = SA_RESETHAND;
        sigaction(SIGINT, &action, &m_oldInterrupt);
        sigaction(SIGTERM, &action, &m_oldTerminate);
    }
    ~StopSignals()
    {
        sigaction(SIGINT, &m_oldInterrupt, nullptr);
        sigaction(SIGTERM, &m_oldTerminate, nullptr);
    }
    StopSignals(const StopSignals&) = delete;
    StopSignals& operator=(const StopSignals&) = delete;
    static int caught() { return s_stopSignal; }

private:
    struct sigaction m_oldInterrupt {};
    struct sigaction m_oldTerminate {};
};

// The menus' tour in place of the frame loop: it steps the frames itself.
int TourGame(const RunOptions& options)
{
    RunMenuTour(options.tourFolder, options.hz, options.printReport);
    engine::RoomService::ResetInstance();
    EndLaunch();
    engine::Prefs::Save();
    engine::Runtime::Shutdown();
    engine::WebClient::ResetDefault();
    return LastTour().Faulty() ? EXIT_ERROR : EXIT_OK;
}

}  // namespace

std::string CensusDir(const RunOptions& options)
{
    if (!options.censusDir.empty()) return options.censusDir;
    const char* fromEnvironment = std::getenv("ORVEX_CENSUS_DIR");
    return fromEnvironment ? fromEnvironment : "";
}

bool PrepareGame(const RunOptions& options, std::string& error)
{
    return ConfigureProcess(options, error) && ConfigureGame(options, error);
}

int RunGame(const RunOptions& options, std::string& error)
{
    CensusRecording census(options);
    if (!ConfigureProcess(options, error)) return EXIT_ERROR;
    if (!DataFolderWritable(error)) return EXIT_DATA_FOLDER;
    if (!options.scene.scene.empty()) {
        // A developer scene runs until its limit: nothing in it ends by itself.
        const std::int64_t frames = options.frames > 0 ? options.frames
                                    : options.seconds > 0
                                        ? static_cast<std::int64_t>(std::ceil(options.seconds * options.hz))
                                        : static_cast<std::int64_t>(std::ceil(5.0 * options.hz));
        const int code = RunDeveloperScene(options.scene, frames, options.hz, options.printReport, error);
        engine::Runtime::Shutdown();
        return code;
    }
    if (options.editor.enabled) {
        const int code = RunEditor(options.editor, options.hz, options.printReport, error);
        engine::Prefs::Save();
        engine::Runtime::Shutdown();
        return code;
    }

    StopSignals signals;
    LaunchOptions launch = options.launch;
    launch.stopByItself = options.frames <= 0 && options.seconds <= 0.0 && options.tourFolder.empty();
    launch.print = options.printReport;
    if (!options.screenshotFolder.empty()) launch.shown = PanelSnapshots(options.screenshotFolder);
    if (!ApplyLaunchOptions(launch, error)) return EXIT_ERROR;
    if (!ConfigureGame(options, error)) return EXIT_ERROR;
    InstallPlayReport(options.printReport);
    InstallNotePlayer(options.player);
    // A seeded run places power-up hosts and draws power-ups from its seed.
    PowerupRandom::fixedSeed = options.player.seed;
    engine::SceneManager::LoadSceneNow(FirstSceneName());
    if (!options.tourFolder.empty()) return TourGame(options);

    const std::int64_t limit = options.frames > 0 ? options.frames
                               : options.seconds > 0.0
                                   ? static_cast<std::int64_t>(std::ceil(options.seconds * options.hz))
                               : options.frameGuard > 0 ? options.frameGuard
                                                        : -1;
    const double dt = 1.0 / options.hz;
    const auto frameDuration =
        std::chrono::duration_cast<std::chrono::steady_clock::duration>(std::chrono::duration<double>(dt));
    auto next = std::chrono::steady_clock::now();
    std::int64_t frame = 0;
    const std::function<void()> stageShot =
        options.screenshotFolder.empty() ? nullptr : StageSnapshot(options.screenshotFolder, options.hz);
    // Connected to the room server the run keeps to the wall clock: the
    // room's other players and its network clock do.
    bool paced = false;
    std::string failure;
    try {
        for (; limit < 0 || frame < limit; ++frame) {
            engine::Runtime::Step(dt);
            if (stageShot) stageShot();
            if (engine::Runtime::quitRequested() || StopSignals::caught()) break;
            const bool pace = options.realtime || engine::RoomService::Instance().isConnected();
            if (pace && !paced) next = std::chrono::steady_clock::now();
            paced = pace;
            if (pace) {
                next += frameDuration;
                std::this_thread::sleep_until(next);
            }
        }
    } catch (const std::exception& e) {
        // What the frame loop lets through still ends the run the run's own
        // way, with the player's settings given back.
        failure = std::string("the run stopped on an error: ") + e.what();
    }
    if (frame == limit && (options.frames > 0 || options.seconds > 0.0)) ReportRunLimit(frame, options.hz);
    const int stopSignal = StopSignals::caught();
    if (stopSignal) ReportRunSignal(stopSignal == SIGINT ? "SIGINT" : "SIGTERM", frame, options.hz);
    // The run leaves the room server (its voice and microphone with it) while
    // the engine still stands, not in the process's exit.
    engine::RoomService::ResetInstance();

    // A platform that could not start ends the game at start-up.
    const bool platformFailed = Util_PlatformManager::s_instance && Util_PlatformManager::ConnectionError();
    EndLaunch();
    engine::Prefs::Save();
    engine::Runtime::Shutdown();
    // Requests still running are aborted and their workers joined now: in the
    // process's exit the TLS library may already be torn down under them.
    engine::WebClient::ResetDefault();
    if (!failure.empty()) {
        error = failure;
        return EXIT_ERROR;
    }
    if (stopSignal) return EXIT_SIGNAL_BASE + stopSignal;
    if (platformFailed) {
        error = "the VR platform '" + options.vrPlatform + "' could not be started";
        return EXIT_ERROR;
    }
    const int code = LaunchExitCode();
    if (code == EXIT_OK && LastPlayOutcome().gameOver) return EXIT_FAILED_OUT;
    return code;
}

}  // namespace orvex
