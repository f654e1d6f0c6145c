#pragma once

#include "engine/math/Vector2.h"

namespace orvex {

// What a failure of a tutorial phase was: chooses the message the player is
// shown when the resulting miss arrives.
enum class TutorialFail { NormalMiss = 0, WrongHand = 1, OneHandSpecial = 2, TwoHandSpecial = 3, Wall = 4, Rail = 5 };

// Where notes, orbs and the driver report the player's errors and hits while
// the generated tutorial runs: the tutorial on the stage's track. Found
// through engine::SceneSingletons::Find<TutorialSink>() (none outside it).
class TutorialSink {
public:
    virtual ~TutorialSink() = default;
    static TutorialSink* Current();

    virtual void SetFailMessage(TutorialFail type) = 0;
    virtual void FailPhase() = 0;
    // The hit's offset from the note's centre in the note plane.
    virtual void AddRhythmHitIndicator(engine::Vector2 point) = 0;
    // The punch speed of a hit.
    virtual void AddForceHitIndicator(float speed) = 0;
};

}  // namespace orvex
