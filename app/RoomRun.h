#pragma once

namespace orvex {

// A run in a room of the room server (--deeplink-room): the simulated
// player's part of a room's song, as a player in the room panel takes it.
// The host (--room-start-players N) presses the room's play key once N
// players are in the room and every other player is ready; any other
// player presses its ready key once it holds the host's song. The run says
// whom it meets, and after the song waits in the results until the room's
// winner is counted.
struct RoomRunOptions {
    // The host starts the room's song once this many players are in; 0: a
    // player that waits for the host.
    int startPlayers = 0;
    bool print = true;
};

void StartRoomRun(RoomRunOptions options);
void ClearRoomRun();
bool RoomRunActive();

// One frame, after all updates.
void StepRoomRun();

// In a room, with the room panel showing: where the host's way to its song starts.
bool RoomRunInRoomPanel();

// The results of a room's song came up: true while the run waits for the
// room's tally there; `done` is set in the frame it has counted, or when the
// wait gives up (`failed`).
bool RoomRunAwaitsTally(bool& done, bool& failed);

// The run's room was lost after its song began and not rejoined: the run
// ends with its own exit code (3).
bool RoomRunLost();

}  // namespace orvex
