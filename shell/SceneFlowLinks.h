#pragma once

#include <functional>
#include <string>

namespace orvex {

// What the scene flow asks of parts that are set up elsewhere: the song
// library (whether it exists and which menu scene to return to) and the room
// adjustment of the rig roots. The owners fill these in when they start (the
// library when it is created, the body-adjustment rules with the info
// provider); while a link is empty the flow answers as if that part were
// missing, and never dereferences anything.
struct SceneFlowLinks {
    struct RoomAdjust {
        float x = 0.0f, y = 0.0f, z = 0.0f, rotation = 0.0f;
    };

    // True while the song library object exists.
    static inline std::function<bool()> songLibraryExists;
    // The library's menu scene ("1.Room" or "1.Room 2" by the MenuScene setting).
    static inline std::function<std::string()> currentMainStageSelected;
    // RoomAdjustX/Y/Z/Rotation of the info provider; throws when it cannot answer.
    static inline std::function<RoomAdjust()> roomAdjust;

    static bool SongLibraryExists() { return songLibraryExists && songLibraryExists(); }

    static void Reset()
    {
        songLibraryExists = nullptr;
        currentMainStageSelected = nullptr;
        roomAdjust = nullptr;
    }
};

}  // namespace orvex
