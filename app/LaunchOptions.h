#pragma once

#include <cstdint>
#include <string>

namespace orvex {

// What the runner's command line asks of a launch: a store deep link to
// arrive with, and a song to start directly once the menu room is up.
struct LaunchOptions {
    // Destination name of the store's launch deep link (empty: a normal launch).
    std::string deeplink;
    // The link's JSON message, as the store hands it over.
    std::string deeplinkMessage;
    std::uint64_t deeplinkRoom = 0;
    // A song by its name (built-in or the user's) and a difficulty name or number.
    std::string song;
    std::string difficulty = "Normal";
    // Stop on our own: at the menu room when no song is asked for, else when
    // the song's stage is left. Off when the run has a frame or time limit.
    bool stopByItself = true;
};

// Sets up the store platform stand-in (initialised, with the launch deep link)
// and the runner's watch over the scenes. False, with the reason, on an option
// that cannot be met (an unknown difficulty).
bool ApplyLaunchOptions(const LaunchOptions& options, std::string& error);

// The exit code the run ends with: 1 when the asked song was not in the library.
int LaunchExitCode();

}  // namespace orvex
