/*
 * Watches the song menu frame by frame until the lobby's room list shows a room, then prints the
 * rooms and ends, or fails once the time is out. StartLobbyRun makes the one state object,
 * LobbyRunDone moves it on at each call and ClearLobbyRun drops it. No key is pressed here: the
 * code reads which panel the menu has selected and what its room list holds.
 */
#include "app/LobbyRun.h"

#include "charts/OrvexsFinder.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/RecycledList.h"
#include "multiplayer/MultiplayerRoomItem.h"
#include "multiplayer/MultiplayerRoomProvider.h"
#include "selection/menu/SongSelectionManager.h"

#include <cstdio>
#include <memory>
#include <string>

namespace orvex {

namespace {

// Frame time the menu has, from when it is up, to reach the lobby and list a room.
constexpr double LIST_TIME_OUT = 90;

struct LobbyRunState {
    bool print = true;
    bool pressed = false;
    double pressedAt = 0;
    bool done = false;
    bool failed = false;
};

std::unique_ptr<LobbyRunState> s_lobby;

// The room cells the list shows now, in its order.
int ShownCells(const MultiplayerRoomProvider& provider)
{
    // A cell counts when it is bound to an index of 0 or more, is visible and carries a room item;
    // without a list the count is 0.
    const engine::RecycledList* list = provider.targetScroll.get();
    if (!list) return 0;
    int shown = 0;
    for (const auto& cell : list->cells())
        if (cell.index >= 0 && cell.object && cell.object->activeInHierarchy() &&
            cell.object->GetComponent<MultiplayerRoomItem>())
            ++shown;
    return shown;
}

}  // namespace

void StartLobbyRun(bool print)
{
    s_lobby = std::make_unique<LobbyRunState>();
    s_lobby->print = print;
}

void ClearLobbyRun() { s_lobby.reset(); }

bool LobbyRunActive() { return s_lobby != nullptr; }

bool LobbyRunDone(bool& failed)
{
    failed = false;
    // Without a run there is nothing to wait for, so the caller may stop and no failure is
    // reported.
    if (!s_lobby) return true;
    LobbyRunState& run = *s_lobby;
    // The outcome is kept, so a later call gives the same answer without printing again.
    if (run.done) {
        failed = run.failed;
        return true;
    }
    SongSelectionManager* menu = SongSelectionManager::s_instance;
    if (!menu || !OrvexsFinder::FilesLoaded()) return false;
    if (!run.pressed) {
        // The menu player takes the way to the lobby panel; the wait counts from the menu.
        run.pressed = true;
        run.pressedAt = engine::Time::time();
    }
    // Past the time limit this no longer returns, so a menu that did not get to the lobby goes on
    // to the failure below.
    if (menu->currentSelectedPanel != SongSelectionManager::HomePanelType::MultiplayerLobby &&
        engine::Time::time() - run.pressedAt <= LIST_TIME_OUT)
        return false;
    const MultiplayerRoomProvider* provider = MultiplayerRoomProvider::s_instance;
    if (provider && !provider->filterList.empty() && ShownCells(*provider) > 0) {
        if (run.print)
            for (const engine::Room& room : provider->filterList)
                std::printf("orvex: the lobby lists '%s' (%d/%d)\n", room.name.c_str(), room.playerCount(),
                            room.maxPlayers);
        std::fflush(stdout);
        run.done = true;
        return true;
    }
    if (engine::Time::time() - run.pressedAt <= LIST_TIME_OUT) return false;
    if (run.print) std::fprintf(stderr, "orvex: the lobby listed no room within %.0f s\n", LIST_TIME_OUT);
    failed = run.failed = run.done = true;
    return true;
}

}  // namespace orvex
