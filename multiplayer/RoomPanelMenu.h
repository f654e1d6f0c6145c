#pragma once

#include <functional>
#include <string>

namespace orvex {

struct Chart;
class Game_Track_Kelvo;

// What the room panel asks of the menu that carries it (the song selection
// with its selected song, preview, prompts and board panel) and of the
// interface sounds: both sit above the rooms library, so the shell sets
// these. Each is empty until set; an empty one is skipped. Every engine
// reset empties them.
struct RoomPanelMenu {
    // The menu's selected song record, or none.
    std::function<Game_Track_Kelvo*()> selectedTrack;
    // The menu's "play the song on its own stage" flag.
    std::function<bool()> forceStageExperienceOnPlay;
    std::function<void(bool)> setForceStageExperienceOnPlay;
    // Makes the chart the menu's selected song for a room, with the
    // difficulty the settings now hold, and takes the room's spin and spiral.
    std::function<void(const Chart& chart)> selectRoomSong;
    std::function<void()> playPreviewAudio;
    std::function<void()> stopPreviewAudio;
    // The host-change confirmation; its acceptance calls the room panel's
    // ChangeCurrentRoomHost.
    std::function<void()> askHostChange;
    // The board panel beside the room: shown or hidden, and a fresh query.
    std::function<void(bool shown)> showLeaderboard;
    std::function<void()> queryLeaderboard;
    // The announcer line for "everyone is ready".
    std::function<void()> playReadyAnnouncer;

    static RoomPanelMenu& Get();
    static void Reset();
};

}  // namespace orvex
