#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "app/LaunchOptions.h"
#include "app/NotePlayer.h"

namespace orvex {

// Everything one run of the game is started with: where its files are, how
// the frames advance, what to play and how the simulated player plays.
struct RunOptions {
    std::int64_t frames = 0;   // stop after this many frames (0: no limit)
    // An upper bound for a run that should end by itself (tests): unlike
    // `frames` it leaves the run's own end in place.
    std::int64_t frameGuard = 0;
    double seconds = 0;        // or after this much frame time
    double hz = 72;
    bool realtime = false;     // pace frames to the wall clock
    std::string dataDir;       // empty: the environment's or the default folder
    std::vector<std::string> storageRoots;
    std::string contentDir;
    std::string platform;
    LaunchOptions launch;
    NotePlayerOptions player;
    bool printReport = true;   // the progress and results lines on standard output
};

// Runs the game from its first scene until it stops by itself or the frame
// limit is reached. Returns the process exit code: 0, 1 when the asked song
// is not in the library or never reached its stage, 2 on a bad option
// (`error` says which).
int RunGame(const RunOptions& options, std::string& error);

}  // namespace orvex
