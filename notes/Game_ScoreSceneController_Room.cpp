// The results scene in a room: the players' places once every one of them
// has finished the song, retried every 5 s while someone still plays; the
// groups the scene comes up with; and the way back into a room that was lost.
#include <algorithm>
#include <exception>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/MainThreadQueue.h"
#include "engine/core/Time.h"
#include "engine/render/Sprite.h"
#include "engine/services/RoomService.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"
#include "notes/Game_ScoreSceneController.h"
#include "notes/MultiplayerRankItem.h"
#include "state/Game_InfoProvider.h"
#include "state/SessionPlayerState.h"

namespace orvex {

namespace {

// Both conditions count: a connected client outside a room gets no ranking and no room groups.
bool InRoom()
{
    const engine::RoomService& rooms = engine::RoomService::Instance();
    return rooms.isConnected() && rooms.inRoom();
}

// Gathers plain pointers to the filled slots; the slots keep ownership. The vector is a fresh
// copy, so the ranking can drop and reorder entries without touching SessionPlayers. Without the
// info provider it is empty.
std::vector<SessionPlayerState*> RoomPlayers()
{
    std::vector<SessionPlayerState*> players;
    if (const Game_InfoProvider* info = Game_InfoProvider::s_instance)
        for (const auto& slot : info->SessionPlayers)
            if (SessionPlayerState* p = slot.get()) players.push_back(p);
    return players;
}

// An unset group is skipped, and SetActive is called only on a real change, so the repeated polls
// can ask for the same state freely.
void SetShown(engine::GameObject* go, bool on)
{
    if (go && go->activeSelf() != on) go->SetActive(on);
}

}  // namespace

void Game_ScoreSceneController::EnterRoomResults()
{
    if (!InRoom()) return;
    engine::RoomService::Instance().SetMessageQueueRunning(true);
    SetShown(MultiplayerRankPreloader, true);
    // Ranks at once instead of waiting out the first 5 s interval; if someone is still in the
    // song, PollRanking takes over from here.
    MultiplayerRanking();
    if (SessionPlayerState* me = SessionPlayerState::Local()) me->isSetAsReady = false;
    // The win counts at once when everyone is done; else it stays pending
    // and the state object tries again every 2 s.
    if (Game_InfoProvider* info = Game_InfoProvider::s_instance) info->TallyingWinners();
}

// The cases are tried in order: a connection lost during play, then a play with figures, then a
// scene with neither info provider nor connection. When none of the inner conditions holds, for
// instance in party mode outside a room, the ranking and board groups keep the state they had.
void Game_ScoreSceneController::ChooseGroups()
{
    Game_InfoProvider* info = Game_InfoProvider::s_instance;
    const engine::RoomService& rooms = engine::RoomService::Instance();
    SetShown(DisconnectionMessageWrap, false);
    try {
        if (Game_InfoProvider::WasDisconnetedWhildePlaying()) {
            SetShown(DisplayWrap, true);
            // This only posts the attempt to rejoin; the message, if needed, is put up by the
            // posted callback.
            HandleDisconnection(engine::DisconnectCause::DisconnectByClientLogic);
        } else if (info) {
            SetShown(DisplayWrap, true);
            if (InRoom()) {
                SetShown(MultiplayerWrap, true);
                SetShown(NoMultiplayerWrap, false);
                // In a room the ranking takes the place of the song's board, so the board is not
                // loaded either.
                SetShown(leaderboardPanel, false);
            } else if (info->CanUpdateLeaderboard && !(info->orvexSettings && info->orvexSettings->OnPartyMode)) {
                SetShown(NoMultiplayerWrap, true);
                SetShown(leaderboardPanel, true);
                SetShown(MultiplayerWrap, false);
                if (links) links->loadLeaderboard();
            }
        } else if (!rooms.isConnected() && !rooms.inRoom()) {
            // No play to show a board for: the figures are the defaults and the board panel stays
            // hidden.
            SetShown(DisplayWrap, true);
            SetShown(NoMultiplayerWrap, true);
            SetShown(MultiplayerWrap, false);
            SetShown(leaderboardPanel, false);
        }
        // Comes after the groups because it hides the figures the branches above have just shown.
        // Inside the try, so a failure here also ends in the fallback below.
        OpenPartyKeyboard();
    } catch (const std::exception& e) {
        // Whatever failed, the player still sees the figures and the song's board.
        SetShown(DisconnectionMessageWrap, false);
        SetShown(DisplayWrap, true);
        SetShown(NoMultiplayerWrap, true);
        SetShown(leaderboardPanel, true);
        SetShown(MultiplayerWrap, false);
        if (links) links->loadLeaderboard();
        Game_InfoProvider::WriteToLogFile(std::string("GameScore scene error ") + e.what());
    }
}

void Game_ScoreSceneController::OnDisconnected(engine::DisconnectCause cause) { HandleDisconnection(cause); }

void Game_ScoreSceneController::OnLeftRoom() { HandleDisconnection(engine::DisconnectCause::DisconnectByClientLogic); }

void Game_ScoreSceneController::HandleDisconnection(engine::DisconnectCause cause)
{
    // The callback holds a handle, not `this`, because the scene may be gone by the time the queue
    // runs it; the handle then gives null and nothing is touched.
    engine::MainThreadQueue::Post([handle = engine::Handle<Game_ScoreSceneController>(this), cause] {
        Game_ScoreSceneController* controller = handle.get();
        if (!controller) return;
        try {
            // Back in the room, the ranking goes on as before.
            if (engine::RoomService::Instance().ReconnectAndRejoin()) return;
            Game_InfoProvider::WriteToLogFile("User couldn't reconnect");
            controller->ShowDisconnectionMessage(std::string("Unable to reconnect: ") + engine::ToString(cause));
        } catch (const std::exception&) {
            // An exception while rejoining ends in a message too, so the player is not left with a
            // ranking that can no longer update.
            controller->ShowDisconnectionMessage("Reconnection error");
        }
    });
}

// DisplayWrap is left alone, so the figures of the play stay readable beside the message.
void Game_ScoreSceneController::ShowDisconnectionMessage(const std::string& message)
{
    SetShown(DisconnectionMessageWrap, true);
    if (DisconnectMessageField) DisconnectMessageField->setText(message);
    SetShown(MultiplayerWrap, false);
    SetShown(NoMultiplayerWrap, false);
}

// Adds up frame time until it reaches 5 s, then queues one ranking. Either flag stops the count:
// canQueryLeaderboards while a queued ranking waits or after polling has ended,
// AllMultiplayerUserFinished once the result is final. The excess is dropped: 5.02 s restarts from
// 0, not 0.02.
void Game_ScoreSceneController::PollRanking()
{
    if (canQueryLeaderboards || AllMultiplayerUserFinished) return;
    lastLeaderboardRefresh += engine::Time::smoothDeltaTime();
    if (lastLeaderboardRefresh < REFRESH_LEADERBOARDS_INTERVAL) return;
    lastLeaderboardRefresh = 0;
    // Set before posting, so later frames don't queue a second ranking; MultiplayerRanking clears
    // it when it runs in a room.
    canQueryLeaderboards = true;
    engine::MainThreadQueue::Post([handle = engine::Handle<Game_ScoreSceneController>(this)] {
        if (Game_ScoreSceneController* controller = handle.get()) controller->MultiplayerRanking();
    });
}

void Game_ScoreSceneController::MultiplayerRanking()
{
    if (!InRoom()) {
        // Outside a room there is nobody to rank, and these flags end the polling.
        canQueryLeaderboards = true;
        AllMultiplayerUserFinished = true;
        return;
    }
    // Lets PollRanking count again if this attempt finds someone still playing.
    canQueryLeaderboards = false;
    try {
        std::vector<SessionPlayerState*> players = RoomPlayers();
        if (std::any_of(players.begin(), players.end(), [](const SessionPlayerState* p) { return p->inGame; })) {
            // AllMultiplayerUserFinished stays false on this path, so another attempt follows
            // after the next interval.
            SetShown(MultiplayerRankPreloader, true);
            return;
        }
        AllMultiplayerUserFinished = true;
        // Players without a positive score get no row and take up no place.
        std::erase_if(players, [](const SessionPlayerState* p) { return p->StatsScore() <= 0; });
        // Equal scores by actor number, which every player's table shares
        // (each table starts with its own player): the rows agree with the win.
        std::stable_sort(players.begin(), players.end(), [](const SessionPlayerState* a, const SessionPlayerState* b) {
            // Higher scores first: actor 3 with 900, actor 2 with 1200 and actor 1 with 900 come
            // out as actors 2, 1, 3.
            if (a->StatsScore() != b->StatsScore()) return a->StatsScore() > b->StatsScore();
            return a->OwnerActorNumber() < b->OwnerActorNumber();
        });
        // Row i shows place i + 1, and spare rows are hidden: with four rows and two players, rows
        // 0 and 1 get places 1 and 2, rows 2 and 3 disappear.
        for (std::size_t i = 0; i < MultiplayerRankItems.size(); ++i) {
            MultiplayerRankItem* row = MultiplayerRankItems[i];
            if (!row) continue;
            SetShown(row->gameObject(), i < players.size());
            if (i < players.size()) row->Init(players[i], static_cast<int>(i) + 1);
        }
        SetShown(MultiplayerRankPreloader, false);
    } catch (const std::exception& e) {
        // A ranking that threw is not retried; both flags keep PollRanking from queuing it again.
        canQueryLeaderboards = true;
        AllMultiplayerUserFinished = true;
        Game_InfoProvider::WriteToLogFile(std::string("There was a error while printing the scores ") + e.what());
    }
}

}  // namespace orvex
