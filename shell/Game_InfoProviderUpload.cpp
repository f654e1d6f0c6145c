#include "online/LeaderboardManagementController.h"
#include "online/Util_PlatformManager.h"
#include "shell/Game_InfoProvider.h"

namespace orvex {

void Game_InfoProvider::TrySendScoreToLeaderboard()
{
    if (orvexSettings && orvexSettings->OnPartyMode) return;
    // A score goes out at most three times: the first send and two retries.
    if (isOnUploadRetry && OnRetryAttemp > 2) {
        WriteToLogFile("The maximun num of attempts for score upload was reached. Song: " + TrackName + " - User " +
                           Util_PlatformManager::MyUserName() + " id " + (userId ? userId() : std::string()),
                       true);
        return;
    }
    // Not logged in to the game server (or the platform gave no user proof).
    if (Util_PlatformManager::UserNonce().empty() || LeaderboardManagementController::SALTED_KEY.empty()) return;
    if (ScoreUploadSender) ScoreUploadSender(*this, OnChallengePlay);
}

void Game_InfoProvider::ClearRetryAttemps()
{
    isOnUploadRetry = false;
    OnRetryAttemp = 0;
}

}  // namespace orvex
