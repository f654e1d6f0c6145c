#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "app/EditorRun.h"
#include "app/LaunchOptions.h"
#include "app/NotePlayer.h"
#include "app/SceneRun.h"

namespace orvex {

// Everything one run of the game is started with: where its files are, how
// the frames advance, what to play and how the simulated player plays.
struct RunOptions {
    std::int64_t frames = 0;  // stop after this many frames (0: no limit)
    // An upper bound for a run that should end by itself (tests): unlike
    // `frames` it leaves the run's own end in place.
    std::int64_t frameGuard = 0;
    double seconds = 0;  // or after this much frame time
    double hz = 72;
    bool realtime = false;  // pace frames to the wall clock
    std::string dataDir;    // empty: the environment's or the default folder
    std::vector<std::string> storageRoots;
    std::string contentDir;
    std::string platform;
    // The room server, "host:port"; empty: $ORVEX_ROOM_SERVER, and without
    // either, connecting to rooms fails at once with its cause.
    std::string roomServer;
    // The platform marker of the first scene: oculus, arcade, viveport, steam or none.
    std::string vrPlatform = "oculus";
    // A platform that fails (or none) leaves a test user instead of ending the game.
    bool keepOnPlatformError = false;
    // The game server's https base address and the CA file its certificate is
    // checked against; empty: $ORVEX_GAME_SERVER and $ORVEX_CA_FILE.
    std::string gameServer;
    std::string caFile;
    LaunchOptions launch;
    NotePlayerOptions player;
    bool printReport = true;       // the progress and results lines on standard output
    std::string screenshotFolder;  // a PNG of each menu panel the run passes (empty: none)
    // The tour of every menu panel instead of a song: its pictures go in
    // this folder (empty: no tour; see MenuTour.h).
    std::string tourFolder;
    EditorRunOptions editor;  // a run of the chart editor instead of the game
    SceneRunOptions scene;    // a run of one developer scene instead of the game
    // The developer tuning panels the menu room and the stage hold ("spiral,powerups");
    // empty: $ORVEX_TUNING_PANELS, and without it none.
    std::string tuningPanels;
    // A folder the run leaves its census record in (what it built, where,
    // and the hooks it saw set; see GameCensus.h); empty: $ORVEX_CENSUS_DIR,
    // and without it none.
    std::string censusDir;
};

// The process exit codes of a run.
inline constexpr int EXIT_OK = 0;
// A bad option (`error` says which), or the asked song is not in the
// library or never reached its stage.
inline constexpr int EXIT_ERROR = 1;
// The song was played and the player failed out of it.
inline constexpr int EXIT_FAILED_OUT = 2;
// The data folder cannot be made or written (`error` says which).
inline constexpr int EXIT_DATA_FOLDER = 4;
// Stopped by SIGINT or SIGTERM: this plus the signal's number, as a shell
// reports a process the signal ended (130, 143).
inline constexpr int EXIT_SIGNAL_BASE = 128;

// Runs the game from its first scene until it stops by itself or the frame
// limit is reached. Returns one of the exit codes above.
int RunGame(const RunOptions& options, std::string& error);

// The folder a run leaves its census record in: --census-dir, else
// $ORVEX_CENSUS_DIR; empty: none.
std::string CensusDir(const RunOptions& options);

// The game's own set-up of the process as a run makes it, without the
// runner's simulated player and report: folders, the room server, the
// platforms, the tuning panels and every scene registered. False, with the
// reason, on an option that cannot be met.
bool PrepareGame(const RunOptions& options, std::string& error);

}  // namespace orvex
