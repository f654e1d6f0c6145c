#pragma once

#include <cstdint>
#include <vector>

namespace orvex {

// The runner's simulated player. Each frame it drives the VR rig: for every
// note about to cross the orb plane it puts the orb of the hand the note
// allows on the note's line (both orbs side by side for a two-hand note; in
// a one-hand special section the hand that opened it), keeps a hand on a
// rail along its path until the rail's end, in force play meets each note
// with a punch, and otherwise rests both hands beside the track. It dodges
// walls: each frame it looks at the box of every wall on the track that will
// reach the head and, while one is coming, moves the head (leaning up to
// 0.5 m, crouching up to 0.5 m) to the nearest spot none covers, then back.
// At each `pauseAt` song second it holds button two until the menu opens,
// waits a second, points at Resume and pulls the trigger; failed out, it
// points at Exit on the game-over page and pulls the trigger. An imperfect
// player skips a share of the notes, aims with noise and comes late, so
// misses and game over can be seen.
struct NotePlayerOptions {
    double missChance = 0;   // 0..1, per note
    double aimNoise = 0;     // metres of aim error in the note plane (standard deviation)
    double timingNoise = 0;  // seconds the hand comes late to a note (standard deviation)
    std::uint32_t seed = 1;
    bool dodge = true;            // off: the head stays where it stands
    std::vector<double> pauseAt;  // song seconds at which to pause, in any order
    // Song second at which to pause and leave through the pause menu's Exit
    // (negative: never).
    double exitAt = -1;
};

void InstallNotePlayer(const NotePlayerOptions& options);

}  // namespace orvex
