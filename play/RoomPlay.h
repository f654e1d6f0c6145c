#pragma once

#include "engine/core/Routine.h"
#include "notes/PlayDriverView.h"

namespace orvex {

class GameControlManager;

// A play in a room: the songs of all players start together, the host
// publishes the time left, each player files its figures at the end, and the
// others leave when the host quits.
// The state it works on is the driver's, which keeps the names the stage,
// the menus and the tests reach; the driver forwards its calls here.
class RoomPlay {
public:
    using AllowedControl = PlayDriverView::AllowedControl;
    explicit RoomPlay(GameControlManager& driver) : g(driver) {}

    // The host's final count-down event has arrived (or the start gives up
    // waiting for it).
    void BeginFinalSyncCountdown(double endTime, bool forceStart);
    // Holds the song until the players of the room are in sync, then starts it.
    engine::Routine SyncPlayersForMultiplayer();
    void SetRemainTimeRoomProperty();
    // The local room player's figures of the play, at its end.
    void SetFinishLevelMP(bool wasGameOverOrQuit);
    // The room host left during the song: the others fail out and leave 8 s later.
    void QuitGameFromMP();
    void FadeSongForVoiceChat(float volumeFactor);

private:
    GameControlManager& g;
    bool forceSyncStart = false;  // the start waits for the count-down's end time
};

}  // namespace orvex
