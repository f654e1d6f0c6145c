#include "state/Game_InfoProvider.h"

#include "state/GameServerSession.h"
#include "state/PlatformStatus.h"

namespace orvex {

void Game_InfoProvider::TrySendScoreToLeaderboard()
{
    if (orvexSettings && orvexSettings->OnPartyMode) return;
    // A score goes out at most three times: the first send and two retries.
    if (isOnUploadRetry && OnRetryAttemp > 2) {
        WriteToLogFile("The maximun num of attempts for score upload was reached. Song: " + TrackName + " - User " +
                           PlatformStatus::MyUserName() + " id " + (userId ? userId() : std::string()),
                       true);
        return;
    }
    // Not logged in to the game server (or the platform gave no user proof).
    if (PlatformStatus::UserNonce().empty() || GameServerSession::SALTED_KEY.empty()) return;
    if (ScoreUploadSender) ScoreUploadSender(*this, OnChallengePlay);
}

void Game_InfoProvider::ClearRetryAttemps()
{
    isOnUploadRetry = false;
    OnRetryAttemp = 0;
}

}  // namespace orvex
