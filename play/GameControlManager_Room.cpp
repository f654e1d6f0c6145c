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
#include "play/VersusDriverHooks.h"
#include "stages/Game_TileManager.h"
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
    RegisterVersusDriverHooks();
}

void GameControlManager::BeginFinalSyncCountdown(double endTime, bool forceStart)
{
    endSyncTimer = endTime;
    finalSyncCountdownStarted = true;
    multiplayerPlayersInSync = true;
    forceSyncStart = forceStart;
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
    const float localTimeOut = engine::Time::time() + LOCAL_SYNC_TIME_OUT;
    const float hostTimeOut = engine::Time::time() + HOST_SYNC_TIME_OUT;
    // The host's first check comes at once, then one every half second on
    // the clock (not a count of frames, which would drift with the rate).
    timeUntilNextSyncCheck = 0;
    while (!multiplayerPlayersInSync && engine::Time::time() < localTimeOut) {
        if (InRoom() && engine::RoomService::Instance().isMasterClient()) {
            if (timeUntilNextSyncCheck <= 0) {
                timeUntilNextSyncCheck += SYNC_CHECK_INTERVAL;
                Game_InfoProvider::CheckForSongStartSync(engine::Time::time() >= hostTimeOut);
            }
            timeUntilNextSyncCheck -= engine::Time::deltaTime();
        }
        SetPointer(false);
        co_await engine::NextFrame{};
    }
    // Only a forced start holds the song for the count-down's end; a network
    // time of 1 s or less is not yet the room's.
    while (forceSyncStart && (!finalSyncCountdownStarted ||
                              (engine::RoomService::Instance().time() > 1 &&
                               engine::RoomService::Instance().time() < endSyncTimer))) {
        SetPointer(false);
        co_await engine::NextFrame{};
    }
    forceSyncStart = false;
    multiplayerPlayersInSync = finalSyncCountdownStarted = false;
    endSyncTimer = NO_SYNC_TIME;
    if ((me = SessionPlayerState::Local())) me->readyForSync = false;
    if (Game_ScoreManager::s_instance) Game_ScoreManager::s_instance->SetMultiplayerSyncTextActive(false);
    isPlaying = true;
    if (trackController) trackController->Play();
    if (m_tileManager) m_tileManager->Play();
    StartTimeLine();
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
    const Game_ScoreManager* score = Game_ScoreManager::s_instance;
    const PlayHitTotals& totals = Game_ScoreManager::CurrentPlayTotals;
    SongFinishFigures f;
    f.currentScore = score ? score->Score() : 0;
    f.totalNotes = trackController ? static_cast<int>(trackController->TotalNotes()) : 0;
    f.perfectNotes = totals.TotalPerfectNotes;
    f.normalNotes = totals.TotalNormalNotes;
    f.badNotes = totals.TotalBadNotes;
    f.punchNotes = totalPuchNotes;
    f.rightAverageVelocity = rightControllerIndicator ? rightControllerIndicator->AverageVelocity() : 0;
    f.leftAverageVelocity = leftControllerIndicator ? leftControllerIndicator->AverageVelocity() : 0;
    f.punchIntensityThreshold = Game_InfoProvider::PunchIntesityThreshold;
    f.maxMultiplier = score ? score->MaxMultiplier() : 0;
    f.maxCombo = score ? score->MaxCombo() : 0;
    // The driver's count of events already leaves out the filtered ones.
    f.specialGroups = TotalEvents();
    f.specialsComplete = totalEventsCompleted;
    f.perfectPoints = totals.totalPerfectPoints;
    f.goodPoints = totals.totalGoodPoints;
    f.poorPoints = totals.totalPoorPoints;
    // An object without statistics still leaves the song.
    if (SessionStatsRecord* stats = me->SessionStats()) *stats = FinishStats(f, wasGameOverOrQuit);
    me->inGame = false;
    if (Game_InfoProvider::VoiceChat() >= 1) {
        me->ForceUnMuteMe();
        // The host's client left voice at the song's start.
        engine::RoomService::Instance().ConnectVoice();
    }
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
