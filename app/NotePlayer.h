#pragma once

#include <cstdint>

namespace orvex {

// The runner's simulated player. Each frame it drives the VR rig: for every
// note about to cross the orb plane it puts the orb of the hand the note
// allows on the note's line (both orbs side by side for a two-hand note; in
// a one-hand special section the hand that opened it), keeps a hand on a
// rail along its path until the rail's end, in force play meets each note
// with a punch, and otherwise rests both hands beside the track. Walls are
// not dodged: runs play with walls off. An imperfect player skips a share of
// the notes, aims with noise and comes late, so misses and game over can be
// seen.
struct NotePlayerOptions {
    double missChance = 0;     // 0..1, per note
    double aimNoise = 0;       // metres of aim error in the note plane (standard deviation)
    double timingNoise = 0;    // seconds the hand comes late to a note (standard deviation)
    std::uint32_t seed = 1;
};

void InstallNotePlayer(const NotePlayerOptions& options);

}  // namespace orvex
