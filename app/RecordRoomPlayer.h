#pragma once

#include "chartdata/TrackDifficulty.h"

#include <functional>
#include <string>

namespace engine {
struct ControllerInput;
}

namespace orvex {

// The simulated player's way through the record-player room ("1.Room 2") to
// a song: once the room's list is built it opens the sliders with the room
// menu's play mode, steps the song slider with the right touchpad's x axis
// (one flick a step, the shorter way round) until the song shows, takes the
// difficulty (the nearest one the song has), waits for the preview's audio
// and presses button one, which starts the song on the stage shown.
struct RecordRoomJob {
    std::string song;
    TrackDifficulty difficulty = TrackDifficulty::Normal;
    std::function<void()> played;
    std::function<void(const std::string& why)> failed;
};

void StartRecordRoomJob(RecordRoomJob job);
void ClearRecordRoomJob();
bool RecordRoomJobActive();
// One frame of the job with the right hand's input; false when there is no
// job in this scene.
bool DriveRecordRoomJob(engine::ControllerInput& rightHand);

}  // namespace orvex
