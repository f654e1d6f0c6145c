#pragma once

#include <string>

namespace orvex {

class Game_Stage;
class Game_Track;

// What the record-player room's components ask of the room's scene
// controller (Room_SceneManager, in the shell): its pause and load state,
// the chosen song and stage, the start, and its windows.
class RecordRoomHost {
public:
    virtual ~RecordRoomHost() = default;

    virtual bool RoomIsPlaying() const = 0;  // false while the pause menu is open
    virtual bool RoomOnLoadOperation() const = 0;
    virtual bool RoomPlayerMovementEnabled() const = 0;
    virtual float RoomMusicVolume() const = 0;
    virtual bool RoomStaticBackground() const = 0;
    virtual void SetRoomStaticBackground(bool on) = 0;
    virtual void SetSelectedTrack(Game_Track* track) = 0;
    virtual void SetSelectedStage(Game_Stage* stage) = 0;
    // Leaves the room for the selected song (a second call while loading is ignored).
    virtual void StartRoomGame() = 0;
    virtual void ResetRoomToolTips() = 0;
    // Closes the sliders, the modifiers panel and the song board.
    virtual void DisableArrangerFromMenu() = 0;
    virtual void CloseRoomMenuWindows(bool isYUR) = 0;
    virtual void PlayFromRoomMenu() = 0;
    // The notices or the song selection once the room's list is built.
    virtual void AutoPlayAfterRoomInit() = 0;
    virtual void FadeInRoom() = 0;
};

// The room's song leaderboard panel: the board it shows and a fresh query.
class SongBoardPanel {
public:
    virtual ~SongBoardPanel() = default;
    virtual void SetBoardName(const std::string& name) = 0;
    virtual void RefreshSelectedScores() = 0;
};

}  // namespace orvex
