#pragma once

#include <string>
#include <vector>

namespace engine {
class GameObject;
class XRDevice;
}  // namespace engine

namespace orvex {

// A room run with power-ups (--powerups): the room's host switches power-up
// mode on with the power-up panel's key beside the room panel before it
// starts the song, and in the song every player fires what it collects, as a
// player does: a second after the held power-up shows beside the score, it
// pulls the power-up button (the right trigger by default). The run says
// each power-up that came (collected from a host note), that it fired, and
// each attack that hit it or that its shield took.
struct PowerupRunRecord {
    std::vector<std::string> came, fired, hit, blocked;
};

void StartPowerupRun(bool print);
void ClearPowerupRun();
// The run is over: its tally line, and the record kept for LastPowerupRun.
void EndPowerupRun();
bool PowerupRunActive();
const PowerupRunRecord& LastPowerupRun();

// The host in the room panel: presses the panel's enable key once, under
// `roomPanel`; true once power-up mode is on, so the song may start.
bool PowerupRunModeOn(engine::GameObject* roomPanel);

// One frame of a song, with the simulated player's controllers.
void DrivePowerupRun(engine::XRDevice& device, double time);

}  // namespace orvex
