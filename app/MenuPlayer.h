#pragma once

#include <functional>
#include <string>
#include <vector>

#include "chartdata/TrackDifficulty.h"
#include "engine/math/Vector3.h"

namespace engine {
class GameObject;
class Transform;
struct ControllerInput;
}  // namespace engine

namespace orvex {

// The simulated player's way through the menu room "1.Room" to a song, as a
// player with a headset takes it: it reads what the room shows and works
// its keys with the right hand's laser. Every press aims the laser at a key
// (found by its object's name) until the pointer reports that key, pulls the
// trigger for one frame and waits for the key's effect; a key the laser
// cannot reach, or that does nothing, ends the job.
//
// On the way it passes the onboarding pages of a first run and the safety
// and welcome notices, and opens the song panel from Home. There it opens
// the song's pack with its cell on the pack list (the user's songs' pack for
// a user song), then pages the list with the page key, reading the cells'
// name labels; a song
// that is not on any page it types into the song search on the VR keyboard
// and takes from the list the search shows. Then the difficulty key (the
// nearest one the song has when the asked one is not there) and play.
struct MenuJob {
    std::string song;  // the title, in any case
    // Instead of a song, the tutorial of this type from the tutorial panel
    // (0 basic, 1 rhythm, 2 force; -1 none).
    int tutorial = -1;
    // Instead of a song, Home's multiplayer key: the job ends once the
    // lobby panel shows.
    bool lobby = false;
    TrackDifficulty difficulty = TrackDifficulty::Normal;
    // A practice run: the song panel's practice key, then the practice
    // panel's play key at the start the panel offers.
    bool practice = false;
    bool print = true;  // the panels, the find, the difficulty and the stage on standard output
    // Before play: the board panel's global board key, and the board's rows
    // once the game server's answer shows (printed with the panels).
    bool board = false;
    // In place of the pack: the playlists panel's cell of this playlist
    // (its name, in any case), then back to the song panel to page it.
    std::string playlist;
    // Just before play is pressed (the run chooses the song's modifiers);
    // false ends the job.
    std::function<bool()> beforePlay;
    // Play was pressed and the menu hands the song over.
    std::function<void()> played;
    // The job cannot go on: `notFound` when the song is in no list the menu
    // shows, the search included.
    std::function<void(const std::string& why, bool notFound)> failed;
    // A panel, notice or onboarding page came up (`view` is its canvas), and
    // the song panel once the song is chosen (`chosen` true).
    std::function<void(const std::string& panel, engine::GameObject* view, bool chosen)> shown;
};

// What the job did, for the run's outcome and the tests.
struct MenuJobRecord {
    std::vector<std::string> panels;  // as reached, one entry each time one comes up
    std::string foundAt;              // "on page 2 of pack 'Originals'" or "by search"
    int foundRow = -1;                // the row of the shown page that held the song's cell, from 0
    std::string difficulty;           // the difficulty key pressed
    std::string stage;                // the stage scene the menu chose
    int presses = 0;                  // trigger pulls on keys and cells
    // The board as its panel showed it: "RANK USER SCORE" a row, or the one
    // line the panel shows instead ("no scores", "no connection").
    std::vector<std::string> board;
    bool played = false;
};

void StartMenuJob(MenuJob job);
void ClearMenuJob();
const MenuJobRecord& LastMenuJob();

// One frame of the job, called by the simulated player once the poses are
// set: points `rightHand` (tracking space of `space`, resting at `handRest`)
// and pulls its trigger. False when there is no job to do in this scene, so
// the hand is the player's other work.
bool DriveMenuJob(engine::ControllerInput& rightHand, double time, engine::Transform* space,
                  const engine::Vector3& handRest);

// The first line of a song cell's label: the song's name.
std::string CellName(const std::string& labelText);

}  // namespace orvex
