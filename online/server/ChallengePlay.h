#pragma once

#include <string>

namespace orvex {

// Playing the selected challenge: its modifiers, the store challenge joined,
// the "challenge_selected" event, then its built-in song at its difficulty on
// the stage the rule below gives.
struct ChallengePlay {
    // The challenge of the client's selected index in the filtered list.
    // False, with nothing changed and one line logged, when the index lies
    // outside the list or the challenge's song is not a built-in chart.
    static bool TryPlaySelectedChallenge();
    // The stage a challenge play goes to ("" lets the song library pick):
    // spin on: none given; spiral on: the spiral stage; otherwise the current
    // stage, unless that is a spiral stage.
    static std::string StageFor(bool spinOn, bool spiralOn, const std::string& currentStage);
};

}  // namespace orvex
