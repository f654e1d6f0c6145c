#pragma once

#include "notes/ScoreRules.h"
#include "state/ScoreUser.h"

#include <array>
#include <cstdint>
#include <string>

namespace orvex {

class Game_InfoProvider;

// What a finished play hands to the end-of-song chain: the score manager's
// figures, the driver's counts and the modifiers of the play.
struct PlayFigures {
    int currentScore = 0;
    int maxCombo = 0;
    float notesTotal = 0;
    float notesComplete = 0;
    int maxMultiplier = 0;
    int specialTotals = 0;
    int specialsCompleted = 0;
    // Force play: level 0-3, its threshold table, the orbs' summed average speeds.
    int notePunchThreshold = 0;
    std::array<float, 4> punchThresholds{0, 2.2f, 2.2f, 2.2f};
    float rightAverageVelocity = 0, leftAverageVelocity = 0;
    int totalPunchNotes = 0;
    // The score manager's totals of the play (the packet and the counts by quality).
    PlayHitTotals totals;
    // The modifier points per hit and the overall factor of the play.
    std::array<float, 2> modifierValues{0, 1};
    bool bailedOut = false;
    int usingAccuracy = 0, usingBoxing = 0, usingHalo = 0, usingMirror = 0, usingJump = 0, usingNoteSize = 0,
        usingObstacles = 0, usingEnergy = 0, usingRainbow = 0, usingGridScale = 0, usingCollSize = 0;
    int spiralIntensity = 0;
};

// The results, score record and statistics of a finished song, written into
// the info provider. The driver calls Record once a finished play's fade is
// over; nothing here runs for a play that did not finish.
class SongEndResults {
public:
    // The final score: the modifier factor times the modifier points of every
    // hit plus the three quality sums, halves to even.
    static std::int32_t FinalScore(const PlayFigures& play);
    // Whether a finished play's score goes to the online board.
    struct UploadGate {
        bool partyMode = false, canUpdateLeaderboard = false, productionMode = false, practice = false,
             experienceStage = false, platformReady = false;
        int score = 0;
    };
    static bool ShouldUpload(const UploadGate& gate);
    // The play's score record; timeStamp in Unix seconds.
    static ScoreUser BuildScoreRecord(const PlayFigures& play, int finalScore, const std::string& username,
                                      std::int64_t timeStamp);
    // The average punch speed in percent of the required one (0 without a threshold).
    static float ForcePercent(float average, float threshold);

    // Results into the info provider (score, combo, notes, multiplier,
    // specials, force figures), then the final score from the packet. A
    // failure while writing is dropped so the statistics still run. Returns
    // the final score.
    static int WriteResults(Game_InfoProvider& info, const PlayFigures& play);
    // The score record as PartyScoreTemp, the previous best, the song's and
    // the stage's statistics.
    static void RecordStatistics(Game_InfoProvider& info, const PlayFigures& play, int finalScore);
};

}  // namespace orvex
