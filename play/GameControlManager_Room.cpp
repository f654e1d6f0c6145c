// The driver in a room: the songs of all players start together, the host
// publishes the time left, each player files its figures at the end, and
// the others leave when the host quits.
#include <algorithm>
#include <exception>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/services/RoomService.h"
#include "notes/Game_ControllIndicator.h"
#include "notes/Game_ScoreManager.h"
#include "play/GameControlManager.h"
#include "play/TrackController.h"
#include "state/Game_InfoProvider.h"
#include "state/RoomEvents.h"
#include "state/SessionPlayerState.h"

namespace orvex {

void GameControlManager::RegisterRoomHooks()
{
    RoomEventHooks& hooks = RoomEventHooks::Get();
    hooks.driverActive = [] { return s_instance && s_instance->gameObject()->activeInHierarchy(); };
    hooks.beginFinalSyncCountdown = [](double endTime, bool forceStart) {
        if (s_instance) s_instance->BeginFinalSyncCountdown(endTime, forceStart);
    };
}

void GameControlManager::BeginFinalSyncCountdown(double endTime, bool /*forceStart*/)
{
    endSyncTimer = endTime;
    finalSyncCountdownStarted = true;
    multiplayerPlayersInSync = true;
}

engine::Routine GameControlManager::SyncPlayersForMultiplayer()
{
    if (!InRoom()) {
        multiplayerPlayersInSync = finalSyncCountdownStarted = true;
        endSyncTimer = 0;
    }
    while (!stageInitializationComplete) {
        SetPointer(false);
        co_await engine::NextFrame{};
    }
    SessionPlayerState* me = SessionPlayerState::Local();
    if (me) me->readyForSync = me->currentlyPlaying = true;
    if (Game_ScoreManager::s_instance) Game_ScoreManager::s_instance->SetMultiplayerSyncTextActive(true);
    setupTrace.push_back("waiting for the room's players");
    const float localTimeOut = engine::Time::time() + LOCAL_SYNC_TIME_OUT;
    const float hostTimeOut = engine::Time::time() + HOST_SYNC_TIME_OUT;
    bool abort = false;
    while (!multiplayerPlayersInSync && engine::Time::time() < localTimeOut) {
        if (InRoom() && engine::RoomService::Instance().isMasterClient()) {
            if (timeUntilNextSyncCheck <= 0) {
                timeUntilNextSyncCheck = SYNC_CHECK_INTERVAL;
                if (engine::Time::time() >= hostTimeOut) abort = true;
                Game_InfoProvider::CheckForSongStartSync(abort);
            } else {
                timeUntilNextSyncCheck -= engine::Time::deltaTime();
            }
        }
        SetPointer(false);
        co_await engine::NextFrame{};
    }
    setupTrace.push_back(multiplayerPlayersInSync ? "room in sync" : "room sync timed out");
    multiplayerPlayersInSync = finalSyncCountdownStarted = false;
    endSyncTimer = NO_SYNC_TIME;
    if ((me = SessionPlayerState::Local())) me->readyForSync = false;
    if (Game_ScoreManager::s_instance) Game_ScoreManager::s_instance->SetMultiplayerSyncTextActive(false);
    isPlaying = true;
    if (trackController) trackController->Play();
    setupTrace.push_back("StartGame");
}

void GameControlManager::SetRemainTimeRoomProperty()
{
    if (!Game_ScoreManager::s_instance || !InRoom() || !trackController) return;
    engine::RoomService& rooms = engine::RoomService::Instance();
    if (!rooms.isMasterClient()) return;
    rooms.SetRoomProperties({{RoomKeys::EstimateTime, trackController->SongProgressOnSeconds()}});
}

void GameControlManager::SetFinishLevelMP(bool wasGameOverOrQuit)
{
    if (!InRoom()) return;
    SessionPlayerState* me = SessionPlayerState::Local();
    if (!me) return;
    float force = 0;
    if (totalPuchNotes > 0) {
        const float right = rightControllerIndicator ? rightControllerIndicator->AverageVelocity() : 0;
        const float left = leftControllerIndicator ? leftControllerIndicator->AverageVelocity() : 0;
        force = (right + left) / static_cast<float>(totalPuchNotes);
    }
    const Game_ScoreManager* score = Game_ScoreManager::s_instance;
    const PlayHitTotals& totals = Game_ScoreManager::CurrentPlayTotals;
    // An object without statistics still leaves the song.
    SessionStatsRecord unfiled;
    SessionStatsRecord& s = me->SessionStats() ? *me->SessionStats() : unfiled;
    // A finished play always ranks above the players who never scored.
    s.score = std::max(score ? score->Score() : 0, 1);
    s.totalNotes = trackController ? static_cast<int>(trackController->TotalNotes()) : 0;
    s.perfectHits = totals.TotalPerfectNotes;
    s.goodHits = totals.TotalNormalNotes;
    s.poorHits = totals.TotalBadNotes;
    const float threshold = Game_InfoProvider::PunchIntesityThreshold;
    s.puchForceAverage = threshold > 0 ? force / threshold * 100 : 0;
    s.maxMultiplier = score ? score->MaxMultiplier() : 0;
    s.longestStreaak = score ? score->MaxCombo() : 0;
    s.totalSpecials = TotalEvents();
    s.specialsComplete = totalEventsCompleted;
    s.perfectPoints = totals.totalPerfectPoints;
    s.goodPoints = totals.totalGoodPoints;
    s.poorPoints = totals.totalPoorPoints;
    s.wasGameOver = wasGameOverOrQuit;
    me->inGame = false;
    if (Game_InfoProvider::VoiceChat() >= 1) me->ForceUnMuteMe();
}

void GameControlManager::QuitGameFromMP()
{
    hostPlayerQuit = true;
    ForceGameOver();
    Invoke([] {
        if (s_instance) s_instance->DelayQuitFromHost();
    }, 8);
}

void GameControlManager::FadeSongForVoiceChat(float volumeFactor)
{
    try {
        if (trackController) trackController->FadeSongForVoiceChat(volumeFactor);
    } catch (const std::exception& e) {
        Game_InfoProvider::WriteToLogFile(std::string("FadeSongForVoiceChat error ") + e.what());
    }
}

}  // namespace orvex
