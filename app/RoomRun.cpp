#include "app/RoomRun.h"

#include "app/PowerupRun.h"

#include "charts/Game_Track_Kelvo.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/services/RoomService.h"
#include "engine/ui/Text.h"
#include "multiplayer/MultiplayerRoomController.h"
#include "notes/Game_ScoreSceneController.h"
#include "play/GameControlManager.h"
#include "selection/menu/SongSelectionManager.h"
#include "state/Game_InfoProvider.h"
#include "state/RoomEvents.h"
#include "state/RoomSession.h"
#include "state/SessionPlayerState.h"

#include <cstdio>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace orvex {

namespace {

// Frame time the results wait for the room's other players to finish
// before the run gives up on the tally.
constexpr double TALLY_TIME_OUT = 180;
// How long the host stays in the room after the song for the others to leave.
constexpr double HOST_STAYS_AT_MOST = 60;
// Frame time the results have, once the room is lost, to rejoin it or to
// say they cannot.
constexpr double REJOIN_TIME_OUT = 30;

struct RoomRunState {
    RoomRunOptions options;
    bool joined = false;
    std::map<int, std::string> seen;  // the other players by actor number
    // Every name the room showed, kept after its player leaves: the tally
    // still names a player who left before it.
    std::map<int, std::string> names;
    bool readyPressed = false;
    bool startPressed = false;
    bool playAnnounced = false;
    int talliesBefore = 0;
    bool inResults = false;
    double resultsSince = 0;
    bool tallySaid = false;
    bool songOverSaid = false;
    double songOverSince = 0;
    // The cause of the first disconnection once the song began.
    engine::DisconnectCause lostCause = engine::DisconnectCause::None;
    double outOfRoomSince = -1;
    bool lost = false;
};

std::unique_ptr<RoomRunState> s_run;

// Hears the room service for the run, whichever run is on. Never destroyed:
// the service may outlive any run.
class LossWatch : public engine::RoomCallbacks {
public:
    void OnDisconnected(engine::DisconnectCause cause) override
    {
        if (s_run && s_run->playAnnounced && s_run->lostCause == engine::DisconnectCause::None)
            s_run->lostCause = cause;
    }
};

// The run's watch on the room service: it holds nothing of its own.
LossWatch s_lossWatch;

template <typename... Args>
void Say(const char* format, Args... values)
{
    if (!s_run || !s_run->options.print) return;
    std::printf(format, values...);
    std::fflush(stdout);
}

engine::RoomService& Rooms() { return engine::RoomService::Instance(); }

std::string Quoted(const std::string& text) { return "'" + text + "'"; }

// The room's players in the session-player table, the empty slots left out.
std::vector<SessionPlayerState*> TablePlayers()
{
    std::vector<SessionPlayerState*> players;
    if (Game_InfoProvider* info = Game_InfoProvider::s_instance)
        for (const auto& slot : info->SessionPlayers)
            if (SessionPlayerState* p = slot.get()) players.push_back(p);
    return players;
}

std::string Name(const SessionPlayerState& player)
{
    const std::string nick = player.Nickname();
    if (!nick.empty()) return nick;
    if (s_run)
        if (auto it = s_run->names.find(player.OwnerActorNumber()); it != s_run->names.end()) return it->second;
    return "player " + player.id;
}

// Who else is in the room now, as the room's list names them.
std::string Others(const engine::Room& room)
{
    std::string names;
    for (const auto& [actor, player] : room.players) {
        if (actor == Rooms().localPlayer().actorNumber) continue;
        names += (names.empty() ? "" : ", ") + Quoted(player.nickName);
    }
    return names.empty() ? "nobody" : names;
}

void WatchMembers(RoomRunState& run, const engine::Room& room)
{
    const int me = Rooms().localPlayer().actorNumber;
    for (const auto& [actor, player] : room.players) {
        if (actor == me || run.seen.contains(actor)) continue;
        run.seen[actor] = player.nickName;
        run.names[actor] = player.nickName;
        Say("orvex: %s is in the room\n", Quoted(player.nickName).c_str());
    }
    for (auto it = run.seen.begin(); it != run.seen.end();) {
        if (room.players.contains(it->first)) {
            ++it;
            continue;
        }
        Say("orvex: %s left the room\n", Quoted(it->second).c_str());
        it = run.seen.erase(it);
    }
}

// The host: every player of the table but itself is ready, and as many are
// in as the run waits for.
bool RoomReadyToStart(const RoomRunState& run, const engine::Room& room)
{
    if (room.playerCount() < run.options.startPlayers) return false;
    const std::vector<SessionPlayerState*> players = TablePlayers();
    if (static_cast<int>(players.size()) < run.options.startPlayers) return false;
    for (const SessionPlayerState* p : players)
        if (!p->IsLocal() && !p->isSetAsReady) return false;
    return true;
}

// The song the host last handed over: as received, else as the room keeps it.
nlohmann::json HostSongItems(const Game_InfoProvider& info, const engine::Room& room)
{
    nlohmann::json items = info.returnSetSongEventData;
    if (!items.is_array() && room.customProperties.contains(RoomKeys::LastTrack))
        items = room.customProperties[RoomKeys::LastTrack];
    if (!items.is_array() || items.size() < 20 || !items[0].is_string() || !items[2].is_number_integer() ||
        !items[19].is_string())
        return nullptr;
    return items;
}

void InTheRoomPanel(RoomRunState& run, const engine::Room& room)
{
    SongSelectionManager* menu = SongSelectionManager::s_instance;
    Game_InfoProvider* info = Game_InfoProvider::s_instance;
    SessionPlayerState* me = info ? info->CurrentSessionPlayerState() : nullptr;
    if (!menu || !me || menu->currentSelectedPanel != SongSelectionManager::HomePanelType::MultiplayerRoom) return;
    const Game_Track_Kelvo* song = menu->SelectedGameTrack();
    if (!song || song->m_name.empty()) return;
    if (Rooms().isMasterClient()) {
        if (run.startPressed || run.options.startPlayers < 1 || !me->isSetAsReady || !RoomReadyToStart(run, room))
            return;
        if (!PowerupRunModeOn(menu->multiplayerRoomPanel)) return;
        run.startPressed = true;
        Say("orvex: %d players ready: starting %s for the room\n", room.playerCount(), Quoted(song->m_name).c_str());
        menu->MultiplayerRoomPlayButtonAction();
        return;
    }
    // Ready only with the host's own song, not one the menu still held.
    const nlohmann::json hostSong = HostSongItems(*info, room);
    if (run.readyPressed || !me->hasTargetSong || me->isSetAsReady || hostSong.is_null() ||
        hostSong[0].get<std::string>() != song->m_name)
        return;
    run.readyPressed = true;
    Say("orvex: the host chose %s: ready\n", Quoted(song->m_name).c_str());
    if (MultiplayerRoomController* panel = MultiplayerRoomController::Instance) panel->TogglePlayerReadyState();
}

}  // namespace

bool RoomRunInRoomPanel()
{
    const SongSelectionManager* menu = SongSelectionManager::s_instance;
    return Rooms().inRoom() && menu &&
           menu->currentSelectedPanel == SongSelectionManager::HomePanelType::MultiplayerRoom;
}

void StartRoomRun(RoomRunOptions options)
{
    s_run = std::make_unique<RoomRunState>();
    s_run->options = options;
    // Each run, since a reset room service forgets its targets; never twice.
    Rooms().RemoveCallbackTarget(&s_lossWatch);
    Rooms().AddCallbackTarget(&s_lossWatch);
}

bool RoomRunLost() { return s_run && s_run->lost; }

void ClearRoomRun()
{
    Rooms().RemoveCallbackTarget(&s_lossWatch);
    s_run.reset();
}

bool RoomRunActive() { return s_run != nullptr; }

void StepRoomRun()
{
    if (!s_run) return;
    RoomRunState& run = *s_run;
    engine::RoomService& rooms = Rooms();
    const engine::Room* room = rooms.inRoom() ? rooms.currentRoom() : nullptr;
    if (!room) return;
    if (!run.joined) {
        run.joined = true;
        Say("orvex: joined room %s as %s%s\n", Quoted(room->name).c_str(), Quoted(rooms.localPlayer().nickName).c_str(),
            rooms.isMasterClient() ? ", the host" : "");
    }
    WatchMembers(run, *room);
    if (const GameControlManager* driver = GameControlManager::s_instance) {
        if (driver->isPlaying && !run.playAnnounced) {
            run.playAnnounced = true;
            if (Game_InfoProvider* info = Game_InfoProvider::s_instance)
                run.talliesBefore = info->RoomSessionPart().talliesDone;
            Say("orvex: playing with %s\n", Others(*room).c_str());
        }
        return;
    }
    if (!run.playAnnounced) InTheRoomPanel(run, *room);
}

bool RoomRunAwaitsTally(bool& done, bool& failed)
{
    done = failed = false;
    if (!s_run || !s_run->playAnnounced) return false;
    RoomRunState& run = *s_run;
    Game_InfoProvider* info = Game_InfoProvider::s_instance;
    engine::RoomService& rooms = Rooms();
    if (!info) {
        done = true;
        return true;
    }
    if (!rooms.inRoom()) {
        // The room was lost: the results scene tries to rejoin it, and says
        // when it cannot. Either way the run does not end as a success.
        if (run.outOfRoomSince < 0) run.outOfRoomSince = engine::Time::time();
        const Game_ScoreSceneController* results = Game_ScoreSceneController::s_instance;
        const bool said =
            results && results->DisconnectionMessageWrap && results->DisconnectionMessageWrap->activeInHierarchy();
        if (!said && engine::Time::time() - run.outOfRoomSince <= REJOIN_TIME_OUT) return true;
        const engine::DisconnectCause cause = run.lostCause == engine::DisconnectCause::None
                                                  ? engine::DisconnectCause::DisconnectByClientLogic
                                                  : run.lostCause;
        if (s_run->options.print) {
            std::fprintf(stderr, "orvex: the room was lost: %s\n", engine::ToString(cause));
            if (said && results->DisconnectMessageField)
                std::fprintf(stderr, "orvex: the results say '%s'\n", results->DisconnectMessageField->text().c_str());
        }
        run.lost = true;
        done = failed = true;
        return true;
    }
    run.outOfRoomSince = -1;
    if (!run.inResults) {
        run.inResults = true;
        run.resultsSince = engine::Time::time();
        Say("orvex: waiting for the room's other players to finish\n");
    }
    if (info->RoomSessionPart().talliesDone > run.talliesBefore) {
        if (!run.tallySaid) {
            run.tallySaid = true;
            std::string scores;
            for (const SessionPlayerState* p : TablePlayers())
                scores += (scores.empty() ? "" : ", ") + Quoted(Name(*p)) + " " + std::to_string(p->StatsScore());
            if (const SessionPlayerState* top = info->TallyTopScorer())
                Say("orvex: the room's winner is %s (%s)\n", Quoted(Name(*top)).c_str(), scores.c_str());
            else
                Say("orvex: the room has no winner: nobody scored (%s)\n", scores.c_str());
            if (const SessionPlayerState* me = info->CurrentSessionPlayerState())
                Say("orvex: wins in this room: %d\n", me->wins);
        }
        if (!rooms.isMasterClient()) {
            done = true;
            return true;
        }
        // The host waits until the room shows the song over, then stays, as
        // a player at the results does, until the others have counted the
        // winner and gone: the tally of a player who has left leaves out
        // its score.
        const engine::Room* room = rooms.currentRoom();
        const auto& props = room->customProperties;
        const bool playing = props.contains(RoomKeys::IsPlaying) && props[RoomKeys::IsPlaying].is_boolean() &&
                             props[RoomKeys::IsPlaying].get<bool>();
        if (playing) return true;
        if (!run.songOverSaid) {
            run.songOverSaid = true;
            run.songOverSince = engine::Time::time();
            Say("orvex: the room no longer shows a song playing\n");
        }
        done = room->playerCount() <= 1 || engine::Time::time() - run.songOverSince > HOST_STAYS_AT_MOST;
        return true;
    }
    if (engine::Time::time() - run.resultsSince > TALLY_TIME_OUT) {
        std::fprintf(stderr, "orvex: the room's other players did not finish within %.0f s\n", TALLY_TIME_OUT);
        done = failed = true;
    }
    return true;
}

}  // namespace orvex
