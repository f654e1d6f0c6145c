#pragma once

#include <string>
#include <vector>

#include "engine/math/Vector3.h"

namespace engine {
class Transform;
class XRDevice;
}  // namespace engine

namespace orvex {

// What --tour FOLDER does: from start-up the simulated player walks every
// panel and page it can open with the keys the menus show, as a player with
// the laser would, and presses each key once.
//
// A panel is what one world canvas shows with the groups of keys shown on it
// (the song panel, the song panel with sort and filter open, each settings
// page …). The tour finds them by pressing keys: a key whose press shows a
// panel not seen yet leads there, the tour goes through that panel's keys
// and then comes back by the way it came (the panel's back key, or the keys
// from a panel it passed on the way). Of a prompt it presses only the cancel
// key. A key whose press loads a stage or a loading scene starts a song: it is
// listed as skipped and the tour goes back to the menu it was pressed in.
//
// Each panel the first time it shows: a PNG of its canvas in the folder, and
// the label check on it. A key is without effect when, within a second of
// its press, nothing changes in the scene, the objects shown, the label texts,
// the widgets' values, the music playing or the log. A key shown disabled is
// not pressed.
struct TourRecord {
    struct Panel {
        std::string name;
        std::string picture;  // the file, empty when it could not be saved
    };
    std::vector<Panel> panels;
    std::vector<std::string> scenes;  // the menu scenes walked, in the order first reached
    int pressed = 0;
    std::vector<std::string> noEffect;     // the keys, by panel and name
    std::vector<std::string> labelFaults;  // "panel: 'text' leaves its rect"
    std::vector<std::string> skipped;      // "key (why)"
    std::vector<std::string> unreached;    // keys the laser could not reach, panels the tour could not come back to
    bool Faulty() const { return !noEffect.empty() || !labelFaults.empty() || !unreached.empty(); }
};

// Runs the tour on the game as the runner has set it up and loaded its
// first scene, stepping the frames itself at `hz`; prints what it finds
// when `print`. Leaves the record for LastTour().
void RunMenuTour(const std::string& folder, double hz, bool print);
const TourRecord& LastTour();

// The summary the run prints: "tour: 41 panels, 40 pictures saved, 212 keys
// pressed, 0 keys without effect, 0 label faults", then a line for each
// fault and each skipped key.
std::string TourSummary(const TourRecord& record);

// One frame of the tour's hand (the one whose laser is on), called by the
// simulated player once the poses are set; false when no tour runs.
bool DriveMenuTour(engine::XRDevice& device, engine::Transform* space, const engine::Vector3& leftRest,
                   const engine::Vector3& rightRest);

}  // namespace orvex
