#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace orvex {

// What the runner saw of the last play: what the results scene showed, or
// where the play failed out.
struct PlayOutcome {
    bool reachedResults = false;
    bool gameOver = false;
    float gameOverAt = 0;  // song seconds played when the play failed out
    // The difficulty the song played on (another than the asked one when the
    // song lacks that one); empty before the song starts.
    std::string difficulty;
    // The run ended at its --frames or --seconds limit.
    bool stoppedAtLimit = false;
    bool stoppedBySignal = false;
    std::vector<std::string> modifiers;  // the labels of the play's modifiers
    int score = 0;
    int longestCombo = 0;
    int maxMultiplier = 0;
    float notesHit = 0;
    float notesTotal = 0;
    int perfect = 0, good = 0, bad = 0;
    int bestScore = 0, previousBest = 0;
    // Walls that came to the player, and those that touched the head.
    int wallsPassed = 0, wallsHit = 0;
    // Special sections completed, of those the chart has.
    int specialsCompleted = 0, specialsTotal = 0;
    // Times the play was paused (the game-over menu not counted).
    int pauses = 0;
    // Spin play: the turns the track made, and its yaw at the end of the
    // song (degrees) with whether it had come to rest (no turn under way).
    int spinTurns = 0;
    float spinYaw = 0;
    bool spinAtRest = true;
    // Spiral play: the unlock level when the results came (0 outside spiral play).
    int spiralUnlockLevel = 0;
    // The tutorial: phases passed, and runs of a phase failed and repeated.
    int tutorialPassed = 0, tutorialRepeats = 0;
    // The last scene the run loaded.
    std::string lastScene;
    // A practice run: the song ended (no results scene follows; the figures
    // above are the play's as it ended, the best score the song's kept one).
    bool practice = false, practiceOver = false;
    // The song clock as the run saw it while the song played: the song time
    // of each progress line, frames in which the clock went back (a practice
    // jump or loop back to its start not counted), the largest gap between
    // the audio's position and the clock, and the frames from the first
    // progress line to the one in which the clock showed no time left (-1
    // while it has not) with the song's length in seconds.
    std::vector<float> progressLines;
    int clockBackSteps = 0;
    float maxAudioDrift = 0;
    std::int64_t songFrames = -1;
    float songLength = 0;
};

// The runner's report of a play: a line with the modifiers when the song
// starts, a progress line every ten seconds of song time, a line for each
// pause, count-down and resume, and, when the results scene loads, what it
// shows (score, longest combo, notes hit, hit shares, best score) and the
// walls passed and hit. A failed-out play is reported when the game-over
// page opens, a practice run when its song ends. With `print` off nothing is written; the outcome is kept
// either way.
void InstallPlayReport(bool print = true);
const PlayOutcome& LastPlayOutcome();

// The run stopped at its limit before it ended by itself: says so (the
// frames run and the frame time they make).
void ReportRunLimit(std::int64_t frames, double hz);
// The run was stopped by a signal ("SIGTERM") after this many frames.
void ReportRunSignal(const char* signal, std::int64_t frames, double hz);

}  // namespace orvex
