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
#include "play/PauseControls.h"
#include "play/RoomPlay.h"
#include "play/TrackController.h"
#include "stages/Game_TileManager.h"
#include "state/Game_InfoProvider.h"
#include "state/RoomEvents.h"
#include "state/SessionPlayerState.h"

namespace orvex {

bool GameControlManager::RoomDriverActive() const { return gameObject()->activeInHierarchy(); }

// Setting multiplayerPlayersInSync ends the first wait of SyncPlayersForMultiplayer. endTime is on
// the room service's clock, not on engine::Time. It only delays the song when forceStart is true;
// with false the second wait is skipped and the song starts on the routine's next pass.
void RoomPlay::BeginFinalSyncCountdown(double endTime, bool forceStart)
{
    g.endSyncTimer = endTime;
    g.finalSyncCountdownStarted = true;
    g.multiplayerPlayersInSync = true;
    forceSyncStart = forceStart;
}

// The routine passes three gates in order: the stage is set up, the players are in sync or the
// local time-out has passed, and a forced count-down has run out. It runs on this object across
// many frames, so the RoomPlay must outlive it.
engine::Routine RoomPlay::SyncPlayersForMultiplayer()
{
    // Outside a room both flags are set at once, so the sync wait below falls through and the song
    // starts as soon as the stage is ready.
    if (!GameControlManager::InRoom()) {
        g.multiplayerPlayersInSync = g.finalSyncCountdownStarted = true;
        g.endSyncTimer = 0;
    }
    while (!g.stageInitializationComplete) {
        g.m_pauseControls->SetPointer(false);
        co_await engine::NextFrame{};
    }
    SessionPlayerState* me = SessionPlayerState::Local();
    if (me) me->readyForSync = me->currentlyPlaying = true;
    if (Game_ScoreManager::s_instance) Game_ScoreManager::s_instance->SetMultiplayerSyncTextActive(true);
    // Both limits count from the end of the set-up, so a slow stage load does not use them up.
    // When the local limit passes without a sync the song starts anyway.
    const float localTimeOut = engine::Time::time() + GameControlManager::LOCAL_SYNC_TIME_OUT;
    const float hostTimeOut = engine::Time::time() + GameControlManager::HOST_SYNC_TIME_OUT;
    // The host's first check comes at once, then one every half second on
    // the clock (not a count of frames, which would drift with the rate).
    g.timeUntilNextSyncCheck = 0;
    while (!g.multiplayerPlayersInSync && engine::Time::time() < localTimeOut) {
        // The host is asked for again on each frame, so a player who becomes host during the wait
        // takes over the checks.
        if (GameControlManager::InRoom() && engine::RoomService::Instance().isMasterClient()) {
            if (g.timeUntilNextSyncCheck <= 0) {
                // Adding the interval instead of assigning it keeps the overshoot: a timer at
                // -0.01 s becomes 0.49 s, so late frames do not stretch the average spacing.
                g.timeUntilNextSyncCheck += GameControlManager::SYNC_CHECK_INTERVAL;
                Game_InfoProvider::CheckForSongStartSync(engine::Time::time() >= hostTimeOut);
            }
            g.timeUntilNextSyncCheck -= engine::Time::deltaTime();
        }
        g.m_pauseControls->SetPointer(false);
        co_await engine::NextFrame{};
    }
    // Only a forced start holds the song for the count-down's end; a network
    // time of 1 s or less is not yet the room's.
    while (forceSyncStart &&
           (!g.finalSyncCountdownStarted ||
            (engine::RoomService::Instance().time() > 1 && engine::RoomService::Instance().time() < g.endSyncTimer))) {
        // With an end time of 120 s and a room clock at 118.5 s, the song is held here for another
        // 1.5 s.
        g.m_pauseControls->SetPointer(false);
        co_await engine::NextFrame{};
    }
    forceSyncStart = false;
    // The sync state goes back to its resting values before the song starts, so nothing of this
    // count-down is left for a later one.
    g.multiplayerPlayersInSync = g.finalSyncCountdownStarted = false;
    g.endSyncTimer = GameControlManager::NO_SYNC_TIME;
    // The local player is looked up again because frames have passed since the first look-up and
    // the object may be gone.
    if ((me = SessionPlayerState::Local())) me->readyForSync = false;
    if (Game_ScoreManager::s_instance) Game_ScoreManager::s_instance->SetMultiplayerSyncTextActive(false);
    g.isPlaying = true;
    if (g.trackController) g.trackController->Play();
    if (g.m_tileManager) g.m_tileManager->Play();
    g.StartTimeLine();
}

void RoomPlay::SetRemainTimeRoomProperty()
{
    // Only the host writes the property, so the room has one source for it; without a score
    // manager or a track nothing is published.
    if (!Game_ScoreManager::s_instance || !GameControlManager::InRoom() || !g.trackController) return;
    engine::RoomService& rooms = engine::RoomService::Instance();
    if (!rooms.isMasterClient()) return;
    rooms.SetRoomProperties({{RoomKeys::EstimateTime, g.trackController->SongProgressOnSeconds()}});
}

// Collects the figures first and writes them to the player's record in one go. A missing score
// manager, track or indicator gives 0 for its figures instead of stopping the report. SongEndChain
// calls it with false after a finished song, and outside a room it does nothing.
void RoomPlay::SetFinishLevelMP(bool wasGameOverOrQuit)
{
    if (!GameControlManager::InRoom()) return;
    SessionPlayerState* me = SessionPlayerState::Local();
    if (!me) return;
    const Game_ScoreManager* score = Game_ScoreManager::s_instance;
    const PlayHitTotals& totals = Game_ScoreManager::CurrentPlayTotals;
    SongFinishFigures f;
    f.currentScore = score ? score->Score() : 0;
    f.totalNotes = g.trackController ? static_cast<int>(g.trackController->TotalNotes()) : 0;
    f.perfectNotes = totals.TotalPerfectNotes;
    f.normalNotes = totals.TotalNormalNotes;
    f.badNotes = totals.TotalBadNotes;
    f.punchNotes = g.totalPuchNotes;
    f.rightAverageVelocity = g.rightControllerIndicator ? g.rightControllerIndicator->AverageVelocity() : 0;
    f.leftAverageVelocity = g.leftControllerIndicator ? g.leftControllerIndicator->AverageVelocity() : 0;
    f.punchIntensityThreshold = Game_InfoProvider::PunchIntesityThreshold;
    f.maxMultiplier = score ? score->MaxMultiplier() : 0;
    f.maxCombo = score ? score->MaxCombo() : 0;
    // The driver's count of events already leaves out the filtered ones.
    f.specialGroups = g.TotalEvents();
    f.specialsComplete = g.totalEventsCompleted;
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

void RoomPlay::QuitGameFromMP()
{
    // Set before the game over, so whatever ForceGameOver runs can already tell that the host has
    // quit.
    g.hostPlayerQuit = true;
    g.ForceGameOver();
    g.Invoke(
        [] {
            // The lambda captures nothing and looks the driver up when it fires: 8 s later the
            // stage may have been left, and a kept reference could dangle.
            if (GameControlManager::s_instance) GameControlManager::s_instance->DelayQuitFromHost();
        },
        8);
}

void RoomPlay::FadeSongForVoiceChat(float volumeFactor)
{
    // A standard exception from the fade is logged and goes no further, so a voice chat event
    // cannot break its caller.
    try {
        if (g.trackController) g.trackController->FadeSongForVoiceChat(volumeFactor);
    } catch (const std::exception& e) {
        Game_InfoProvider::WriteToLogFile(std::string("FadeSongForVoiceChat error ") + e.what());
    }
}

// ---------------------------------------------------------------- the driver's names

void GameControlManager::BeginFinalSyncCountdown(double endTime, bool forceStart)
{
    m_roomPlay->BeginFinalSyncCountdown(endTime, forceStart);
}
// Hands back RoomPlay's own routine without wrapping it in another, so the waits are those of the
// routine above.
engine::Routine GameControlManager::SyncPlayersForMultiplayer() { return m_roomPlay->SyncPlayersForMultiplayer(); }
void GameControlManager::SetRemainTimeRoomProperty() { m_roomPlay->SetRemainTimeRoomProperty(); }
void GameControlManager::SetFinishLevelMP(bool wasGameOverOrQuit) { m_roomPlay->SetFinishLevelMP(wasGameOverOrQuit); }
void GameControlManager::QuitGameFromMP() { m_roomPlay->QuitGameFromMP(); }
void GameControlManager::FadeSongForVoiceChat(float volumeFactor) { m_roomPlay->FadeSongForVoiceChat(volumeFactor); }

}  // namespace orvex
