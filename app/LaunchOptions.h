#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "chartdata/TrackDifficulty.h"

namespace engine {
class GameObject;
}

namespace orvex {

// What the runner's command line asks of a launch: a store deep link to
// arrive with, or a song the simulated player chooses on the menu room's
// song panel (directly in the older record-player room).
struct LaunchOptions {
    // Destination name of the store's launch deep link (empty: a normal launch).
    std::string deeplink;
    // The link's JSON message, as the store hands it over.
    std::string deeplinkMessage;
    std::uint64_t deeplinkRoom = 0;
    // In the link's room, as its host: start the room's song once this many
    // players are in and ready (0: wait for the host's start).
    int roomStartPlayers = 0;
    // In the link's room: a power-up play; its host switches power-up mode on
    // before it starts, and every player fires what it collects.
    bool powerups = false;
    // Instead of a song: open the menu room's lobby and say the rooms it lists.
    bool lobby = false;
    // Instead of a song: walk to the menu room's arcade cabinet and play one round.
    bool cabinet = false;
    // Before --song plays: the song panel's board key, and the board's rows printed.
    bool board = false;
    // Look for --song in this playlist, opened with its cell on the playlists
    // panel, instead of in the song's pack (empty: the pack).
    std::string playlist;
    // The store account the run plays as (empty: the store stand-in's own):
    // its user name, and a user id drawn from the name, so two runs in one
    // room are two players.
    std::string playerName;
    // A song by its title, in any case (built-in or the user's), and a
    // difficulty name or number.
    std::string song;
    std::string difficulty = "Normal";
    // The song's modifiers by their runner names (see ModifierNamesHelp),
    // walls on unless "no-walls" is among them. They are the
    // song's alone: the user's own choice in the settings comes back when
    // its stage is left, before the game saves the settings.
    std::vector<std::string> modifiers;
    // Spin play for the song: "90", "180", "360" or "360+" (empty: none), at
    // the intensity "styled", "wild" or "mild". The song's alone, like the
    // modifiers.
    std::string spin;
    std::string spinIntensity = "styled";
    // Spiral play for the song: "mild", "styled" or "wild" (empty: none). The
    // unlock level is raised to the intensity when it is below, so it can be
    // chosen; the song's alone otherwise, like the modifiers.
    std::string spiral;
    // Play the song as a practice run, through the song panel's practice key
    // and the practice panel; its score is not kept.
    bool practice = false;
    // The generated tutorial instead of a song: "basic", "rhythm" or "force",
    // started from the menu room's tutorial panel (empty: none).
    std::string tutorial;
    // Stop on our own: at the menu room when no song is asked for, else when
    // the song's stage is left. Off when the run has a frame or time limit.
    bool stopByItself = true;
    // The menu job's lines (panels, where the song was found, difficulty, stage).
    bool print = true;
    // Each panel as it comes up on the way to the song, and the song panel
    // once the song is chosen (`chosen`); for the run's snapshots.
    std::function<void(const std::string& panel, engine::GameObject* view, bool chosen)> shown;
};

// The modifiers a run can ask for, as "name (label), …" for the help text.
std::string ModifierNamesHelp();

// Chooses the modifiers of the next song in the settings: every modifier off
// first, walls on, then each named one. False, with the reason, on a
// name that is not a modifier. Needs the info provider.
bool ApplyModifierNames(const std::vector<std::string>& names, std::string& error);

// Sets up the store platform stand-in (its launch deep link)
// and the runner's watch over the scenes. False, with the reason, on an option
// that cannot be met (an unknown difficulty or modifier).
bool ApplyLaunchOptions(const LaunchOptions& options, std::string& error);

// The exit code the run ends with: 1 when the asked song was not in the
// library (the titles there are listed), did not reach its stage, or a
// modifier could not be chosen.
int LaunchExitCode();

// The difficulty --song asked for; none without --song.
std::optional<TrackDifficulty> AskedDifficulty();

// The run is over: the user's modifier choice is back in the settings if the
// song's stage was never left.
void EndLaunch();

}  // namespace orvex
