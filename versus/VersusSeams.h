#pragma once

#include <string>

namespace orvex::Versus {

// The running song as the versus mode reaches it: the host's quit (an exit
// level message) ends it. GameControlManager (play, placed by every stage's
// builder, shell/StageScene.cpp) answers as this while it is the scene's
// driver; without one the message is dropped. Main thread only.
class VersusDriver {
public:
    virtual ~VersusDriver() = default;
    virtual void QuitGameFromMP() = 0;
};

// The menu's selected song, whose name the versus host hands to the server.
// SongSelectionManager (selection, placed in the menu room "1.Room" by
// BuildMenuControllerRoom, shell/MenuRoomScene.cpp) answers as this while it
// is the scene's menu.
class VersusSongSelection {
public:
    virtual ~VersusSongSelection() = default;
    // "" without a selected song.
    virtual std::string VersusSelectedTrackName() const = 0;
};

// Whether a driver is there to quit.
bool DriverExists();
// The scene's menu, or null.
VersusSongSelection* SongSelection();
// "" without a song selection or a selected song.
std::string SelectedTrackName();

}  // namespace orvex::Versus
