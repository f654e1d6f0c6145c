#pragma once

#include <vector>

#include "engine/core/Handle.h"
#include "notes/Game_Note.h"

namespace orvex {

// One hit-sound moment: the notes that sound at `time` (ms).
struct SoundBeatHelper {
    float time = 0;
    std::vector<engine::Handle<Game_Note>> notes;
    bool isEndPoint = false;    // the end of a rail
    bool isStartPoint = false;  // the first note is the head of a rail
    bool hasMultipleNotes = false;

    SoundBeatHelper() = default;
    SoundBeatHelper(float ms, Game_Note* note, bool endPoint, bool startPoint, bool multiple)
        : time(ms),
          notes{engine::Handle<Game_Note>(note)},
          isEndPoint(endPoint),
          isStartPoint(startPoint),
          hasMultipleNotes(multiple)
    {
    }
    void Clean() { notes.clear(); }
};

}  // namespace orvex
