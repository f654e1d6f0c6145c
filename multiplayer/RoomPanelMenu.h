#pragma once

namespace orvex {

struct Chart;
class Game_Track_Kelvo;

// What the room panel asks of the menu that carries it (the song selection
// with its selected song, preview, prompts and board panel) and of the
// interface sounds: both sit above the rooms library. The menu room's
// builder (BuildRoomPanel, shell/RoomPanelScene.cpp, placing the panel in
// "1.Room") answers it with links over SongSelectionManager and hands them to
// the panel it builds (MultiplayerRoomController::menu); a panel without one
// skips all of it. Main thread only.
class RoomPanelMenu {
public:
    virtual ~RoomPanelMenu() = default;
    // The menu's selected song record, or none.
    virtual Game_Track_Kelvo* SelectedTrack() const = 0;
    // The menu's "play the song on its own stage" flag.
    virtual bool ForceStageExperienceOnPlay() const = 0;
    virtual void SetForceStageExperienceOnPlay(bool on) = 0;
    // Makes the chart the menu's selected song for a room, with the
    // difficulty the settings now hold, and takes the room's spin and spiral.
    virtual void SelectRoomSong(const Chart& chart) = 0;
    virtual void PlayPreviewAudio() = 0;
    virtual void StopPreviewAudio() = 0;
    // The host-change confirmation; its acceptance calls the room panel's
    // ChangeCurrentRoomHost.
    virtual void AskHostChange() = 0;
    // The board panel beside the room: shown or hidden, and a fresh query.
    virtual void ShowLeaderboard(bool shown) = 0;
    virtual void QueryLeaderboard() = 0;
    // The announcer line for "everyone is ready".
    virtual void PlayReadyAnnouncer() = 0;
};

}  // namespace orvex
