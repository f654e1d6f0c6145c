#pragma once

#include <string>

namespace engine {
class Transform;
class XRDevice;
}  // namespace engine

namespace orvex {

// A run to the arcade cabinet of the menu room "1.Room" (--cabinet): once
// the room is up the simulated player walks over to the cabinet (it stands
// to the left of where the player starts), unwraps its gift box when it is
// still wrapped, touches the play button, steers the ship with the stick
// in a slow circle until the round ends, and reads the round's score off
// the cabinet's screen. The run then ends.
struct CabinetRunRecord {
    bool giftOpened = false;  // the run unwrapped it
    bool played = false;      // a round began
    bool over = false;        // ... and ended
    int score = -1;           // as the screen shows it after the round
    std::string failure;      // why the run could not play a round
};

void StartCabinetRun(bool print);
void ClearCabinetRun();
bool CabinetRunActive();
// The round is over (or the run gave up): the run may stop, `failed` when no round was played.
bool CabinetRunDone(bool& failed);
const CabinetRunRecord& LastCabinetRun();

// One frame in the menu room, once the simulated player has set its poses
// (tracking space of `space`); false while there is no cabinet to go to.
bool DriveCabinetRun(engine::XRDevice& device, double time, engine::Transform* space);

}  // namespace orvex
