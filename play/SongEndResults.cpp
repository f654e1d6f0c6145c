/*
 * Turns the figures of a finished play into a final score, a score record and saved statistics.
 * WriteResults comes first: it fills the info provider and the shared force figures, then returns
 * the score computed from the packet. RecordStatistics takes that score and reads back the note
 * total and force figures WriteResults stored, so the two cannot swap places. ShouldUpload stands
 * apart and decides from its gate values alone.
 */
#include "play/SongEndResults.h"

#include "engine/core/Time.h"
#include "engine/util/DateTime.h"
#include "state/Game_InfoProvider.h"
#include "state/UserSongStats.h"

#include <exception>

namespace orvex {

std::int32_t SongEndResults::FinalScore(const PlayFigures& play)
{
    return ScoreRules::ScoreFromPacket(play.totals.packet, play.modifierValues);
}

bool SongEndResults::ShouldUpload(const UploadGate& g)
{
    // One failing condition is enough to hold the score back. The last one keeps a score of 0 off
    // the board even when the flags all allow it.
    return !g.partyMode && g.canUpdateLeaderboard && g.productionMode && !g.practice && !g.experienceStage &&
           g.platformReady && g.score >= 1;
}

ScoreUser SongEndResults::BuildScoreRecord(const PlayFigures& play, int finalScore, const std::string& username,
                                           std::int64_t timeStamp)
{
    ScoreUser r;
    r.username = username;
    r.score = finalScore;
    // A chart without notes is not a perfect play: nothing was completed, and
    // it would otherwise fill the all-perfect lists for nothing.
    r.wasPerfect = play.notesTotal > 0 && play.notesComplete == play.notesTotal ? 1 : 0;
    r.usingAccuracy = play.usingAccuracy;
    r.usingBoxing = play.usingBoxing;
    r.usingHolo = play.usingHalo;
    r.usingMirror = play.usingMirror;
    // Derived from the course of the play: a play that bailed out is recorded as 1, any other as
    // 0.
    r.usingNofail = play.bailedOut ? 1 : 0;
    r.usingSpeed = play.usingJump;
    r.usingNotesize = play.usingNoteSize;
    r.usingObstacles = play.usingObstacles;
    r.usingOnelife = play.usingEnergy;
    r.usingRainbow = play.usingRainbow;
    r.usingCollSize = play.usingCollSize;
    r.usingGridScale = play.usingGridScale;
    r.usingSpiralIntensity = play.spiralIntensity;
    r.timeStamp = timeStamp;
    return r;
}

float SongEndResults::ForcePercent(float average, float threshold)
{
    // The result is not capped: an average of 3.3 against a threshold of 2.2 gives 150. A
    // threshold of 0 or less gives 0 and avoids the division.
    return threshold > 0 ? average / threshold * 100.0f : 0.0f;
}

int SongEndResults::WriteResults(Game_InfoProvider& info, const PlayFigures& play)
{
    try {
        info.CurrentScore = play.currentScore;
        if (info.HighScore < info.CurrentScore) info.HighScore = info.CurrentScore;
        info.CurrentCombo = play.maxCombo;
        // The comparison is strict, so equalling the stored best combo does not raise NewMaxCombo.
        if (info.MaxCombo < info.CurrentCombo) {
            info.MaxCombo = info.CurrentCombo;
            info.NewMaxCombo = true;
        }
        info.NotesTotal = play.notesTotal;
        info.NotesComplete = play.notesComplete;
        info.MaxMultiplier = play.maxMultiplier;
        info.CompletionBonus = 0;
        info.SpecialTotals = play.specialTotals;
        info.SpecialsCompleted = play.specialsCompleted;
        if (play.notePunchThreshold > 0) {
            // The level indexes a table of four. With the default table level 2 gives 2.2, while
            // level 4 is out of range and gives 0, which ForcePercent later turns into 0 percent.
            const auto level = static_cast<std::size_t>(play.notePunchThreshold);
            Game_InfoProvider::PunchIntesityThreshold =
                level < play.punchThresholds.size() ? play.punchThresholds[level] : 0;
            // A force play of a chart without force notes has no average.
            Game_InfoProvider::PuchForceAverage =
                play.totalPunchNotes > 0
                    ? (play.rightAverageVelocity + play.leftAverageVelocity) / static_cast<float>(play.totalPunchNotes)
                    : 0.0f;
        }
    } catch (const std::exception&) {
        // Dropped: the score, the statistics and the save still follow.
    }
    // Stands after the try block, so the packet's score replaces the running score set above even
    // when one of the writes threw.
    info.CurrentScore = FinalScore(play);
    return info.CurrentScore;
}

void SongEndResults::RecordStatistics(Game_InfoProvider& info, const PlayFigures& play, int finalScore)
{
    const auto now = engine::text::DateTime::fromTimePoint(engine::Time::UtcNow()).unixSeconds();
    ScoreUser record = BuildScoreRecord(play, finalScore, Game_InfoProvider::PartyModeUserName, now);
    Game_InfoProvider::PartyScoreTemp = record;

    const std::string scoreID = Game_InfoProvider::SongStatKey(info.TrackName, info.Author, info.IsCustomSong);
    // Read before UpdateSongStat below, so this play's own score cannot pass for the previous
    // best.
    info.LastHightScore = info.GetHighScoreByTrackName(info.TrackName, info.Author, info.IsCustomSong);

    // Shares of a chart without notes are 0, never NaN.
    const PlayHitTotals& hits = play.totals;
    const float perfect = UserSongStats::SharePercent(static_cast<float>(hits.TotalPerfectNotes), info.NotesTotal);
    const float good = UserSongStats::SharePercent(static_cast<float>(hits.TotalNormalNotes), info.NotesTotal);
    const float poor = UserSongStats::SharePercent(static_cast<float>(hits.TotalBadNotes), info.NotesTotal);
    const float force = ForcePercent(Game_InfoProvider::PuchForceAverage, Game_InfoProvider::PunchIntesityThreshold);
    Game_InfoProvider::UpdateSongStat(scoreID, record, perfect, good, poor, force, info.TrackName, info.LeaderboardName,
                                      info.Author);
    Game_InfoProvider::UpdateStageStat(info.Scene);
}

}  // namespace orvex
