// The score manager in a room: the local player's streamed score and the
// live board of three players around it, with the announcer's place.
#include <exception>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/MainThreadQueue.h"
#include "engine/services/RoomService.h"
#include "notes/Game_ScoreManager.h"
#include "notes/PlayDriverView.h"
#include "state/Game_InfoProvider.h"
#include "state/SessionPlayerState.h"

namespace orvex {

namespace {

// Both checks have to pass, since a live connection alone doesn't mean the player is in a room.
bool InRoom()
{
    const engine::RoomService& rooms = engine::RoomService::Instance();
    return rooms.isConnected() && rooms.inRoom();
}

}  // namespace

void Game_ScoreManager::SetMultiplayerSyncTextActive(bool active)
{
    if (multiplayerSyncText) multiplayerSyncText->SetActive(active);
}

// Sends nothing by itself: it writes the score into the local player's stats record. canSentScores
// is the gate and is used up here, so further calls do nothing until it is raised again. Outside a
// room it stays raised, and the first call back in the room goes through at once.
void Game_ScoreManager::SendScoreToRoom()
{
    if (!InRoom() || !canSentScores) return;
    if (SessionPlayerState* me = SessionPlayerState::Local()) {
        if (SessionStatsRecord* stats = me->SessionStats()) stats->score = currentScore;
        // Getting this far proves the room and the local player's state are there, so the mark set
        // by LostTheRoom is taken back.
        Game_InfoProvider::SetWasDisconnetedWhildePlaying(false);
    }
    canSentScores = false;
}

void Game_ScoreManager::UpdateRoomScores()
{
    // A refusal here leaves canUpdateScores raised, so the board refreshes on the first call that
    // passes every condition.
    if (!InRoom() || !Game_InfoProvider::ImAlive() || Game_InfoProvider::s_instance->ImmersionMode ||
        !Game_InfoProvider::DisplayScoreCounter() || !canUpdateScores)
        return;
    multiplayerScores = RoomBoardPlayers(SessionPlayerState::All());
    // Cleared first, so a local player absent from the list doesn't keep the index of the refresh
    // before.
    currentUserIndex = -1;
    for (std::size_t i = 0; i < multiplayerScores.size(); ++i)
        if (multiplayerScores[i]->IsLocal()) currentUserIndex = static_cast<int>(i);
    // Each row gets an index into multiplayerScores or nothing, and a row without one is hidden
    // below.
    const RoomBoardWindow window = RoomBoardWindow::For(static_cast<int>(multiplayerScores.size()), currentUserIndex);
    try {
        for (std::size_t row = 0; row < RealtimeScoreItems.size(); ++row) {
            MultiplayerPlayerScoreItem* item = RealtimeScoreItems[row];
            if (!item) continue;
            const std::optional<int> index = window.rows[row];
            item->gameObject()->SetActive(index.has_value());
            if (!index) continue;
            const SessionPlayerState& player = *multiplayerScores[static_cast<std::size_t>(*index)];
            // The index counts from 0 and the shown place from 1, so index 0 reads "1". A player
            // without stats counts as not game over.
            item->Init(player.Nickname(), std::to_string(*index + 1), player.IsLocal(),
                       player.SessionStats() && player.SessionStats()->wasGameOver);
            item->SetScore(player.StatsScore());
        }
        currentScoreUserItem =
            window.localRow ? RealtimeScoreItems[static_cast<std::size_t>(*window.localRow)] : nullptr;
    } catch (const std::exception& e) {
        // An error while filling the rows only costs this refresh; the check for a changed place
        // below still runs.
        Game_InfoProvider::WriteToLogFile(std::string("Realtime scores error ") + e.what());
    }

    const SessionPlayerState* me = SessionPlayerState::Local();
    if (me && me->inGame && currentUserIndex != lastMultiplayerPosition) {
        lastMultiplayerPosition = currentUserIndex;
        // The first places of a song settle without a word.
        if (isFirstAnnounce) {
            // The change that ends the silent phase isn't spoken either. With changes at 10, 20
            // and 30 s, the first passes silently, the second only clears the flag, and the third
            // is announced.
            if (roomSecondsPlayed > FIRST_ANNOUNCE_AFTER) isFirstAnnounce = false;
        } else if (Game_InfoProvider::AnnouncerVoice() > 0 &&
                   !(m_gameController && m_gameController->IsExperienceStage()) && announcePosition) {
            const int position = currentUserIndex;
            // The callback and the place are copied into the task, so it reads nothing from this
            // object when it runs later.
            engine::MainThreadQueue::Post([announce = announcePosition, position] { announce(position); });
        }
    }
    canUpdateScores = false;
}

void Game_ScoreManager::OnEnable() { engine::RoomService::Instance().AddCallbackTarget(this); }

void Game_ScoreManager::OnDisable() { engine::RoomService::Instance().RemoveCallbackTarget(this); }

void Game_ScoreManager::OnDisconnected(engine::DisconnectCause cause)
{
    Game_InfoProvider::WriteToLogFile(std::string("User disconneted from server, cause ") + engine::ToString(cause));
    LostTheRoom();
}

void Game_ScoreManager::OnLeftRoom()
{
    Game_InfoProvider::WriteToLogFile("User disconneted because he left the room");
    LostTheRoom();
}

// Shared end of OnDisconnected and OnLeftRoom. The rejoin is queued rather than run inside the
// room callback, and the mark is set before the attempt, so it holds even when that throws.
// OnJoinedRoom or the next sent score clears it.
void Game_ScoreManager::LostTheRoom()
{
    engine::MainThreadQueue::Post([] {
        Game_InfoProvider::SetWasDisconnetedWhildePlaying(true);
        try {
            if (!engine::RoomService::Instance().ReconnectAndRejoin())
                Game_InfoProvider::WriteToLogFile("User couldn't reconnect");
        } catch (const std::exception&) {
            // A failed attempt leaves the player out of the room; the song goes on.
        }
    });
}

void Game_ScoreManager::OnJoinedRoom()
{
    Game_InfoProvider::SetWasDisconnetedWhildePlaying(false);
    // UpdateRoomScores announces places only while inGame is set.
    if (SessionPlayerState* me = SessionPlayerState::Local()) me->inGame = true;
}

void Game_ScoreManager::OnPlayerEnteredRoom(const engine::RoomPlayer& /*player*/)
{
    const engine::Room* room = engine::RoomService::Instance().currentRoom();
    if (room && room->playerCount() == 2 && playInterfaceSound) playInterfaceSound(9);
}

}  // namespace orvex
