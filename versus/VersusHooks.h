#pragma once

#include <functional>
#include <string>

namespace orvex::Versus {

// What the versus mode asks of parts of the game above it: the gameplay
// driver (the host's quit of a running song) and the song selection (the
// selected song's name). Each is empty until that part sets it; a missing
// one reads as "no driver" and "no song selection".
struct VersusHooks {
    std::function<bool()> driverExists;
    std::function<void()> quitGameFromMP;
    std::function<bool()> songSelectionExists;
    std::function<std::string()> selectedTrackName;

    static VersusHooks& Get();
    static void Reset();

    static bool DriverExists();
    // "" without a song selection or a selected song.
    static std::string SelectedTrackName();
    static bool SongSelectionExists();
};

}  // namespace orvex::Versus
