/*
 * Handles a finished score in two ways: sent to the online leaderboard, or stored on the local
 * party board. The online path stops in party mode, after too many retries and without login data.
 * The retry state it checks is cleared by ClearRetryAttemps.
 */
#include "state/Game_InfoProvider.h"

#include "engine/core/Time.h"
#include "engine/util/DateTime.h"
#include "state/GameServerSession.h"
#include "state/PartyModeModel.h"
#include "state/PlatformStatus.h"
#include "state/ScoreSender.h"
#include "state/StatsUserId.h"

namespace orvex {

void Game_InfoProvider::TrySendScoreToLeaderboard()
{
    if (orvexSettings && orvexSettings->OnPartyMode) return;
    // A score goes out at most three times: the first send and two retries.
    if (isOnUploadRetry && OnRetryAttemp > 2) {
        WriteToLogFile("The maximun num of attempts for score upload was reached. Song: " + TrackName + " - User " +
                           PlatformStatus::MyUserName() + " id " + (userId ? userId->UserId() : std::string()),
                       true);
        return;
    }
    // Not logged in to the game server (or the platform gave no user proof).
    if (PlatformStatus::UserNonce().empty() || GameServerSession::SALTED_KEY.empty()) return;
    // The sender gets the whole state object and reads what it needs from it.
    if (ScoreUploadSender) ScoreUploadSender->SendScore(*this, OnChallengePlay);
}

void Game_InfoProvider::SavePartyScore()
{
    // Works on a copy, so PartyScoreTemp keeps its own values while the row gets the player,
    // modes, song and time.
    ScoreUser row = PartyScoreTemp;
    row.username = PartyModeUserName;
    row.position = 0;
    row.usingSpingMode = static_cast<std::int32_t>(RotationModeEnabled());
    row.usingVanish = VanishMode;
    row.usingSeatedMode = SeatedModeEnabled() ? 1 : 0;
    row.trackName = TrackName;
    row.trackArtist = Author;
    row.timeStamp = engine::text::DateTime::fromTimePoint(engine::Time::UtcNow()).unixSeconds();
    // The board is chosen by leaderboard name and party difficulty together.
    UpdateScoreParty(PartyModeModel::BoardKey(LeaderboardName, PartyModeDifficulty()), row);
    PartyModeUserLastScore = row.score;
    PartyModeUserLastTimeStamp = row.timeStamp;
    // Comes last so that the new row and the last score and time are already set.
    Save();
}

void Game_InfoProvider::ClearRetryAttemps()
{
    isOnUploadRetry = false;
    OnRetryAttemp = 0;
}

}  // namespace orvex
