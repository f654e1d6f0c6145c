#pragma once

#include "notes/Game_Note.h"

namespace orvex {

// The hand that made a hit. None: the note scored without a hand (it passed
// the player before it could be hit, or it carried a power-up).
enum class HitHand { None, Left, Right };

// One scored event of a note or a rail, as the note reports it from the orb's
// decision: what it is worth and how well it was made.
struct HitResult {
    enum class Kind { Note, RailEnd };

    Game_Note::ContactState quality = Game_Note::ContactState::Perfect;
    int points = 0;
    HitHand hand = HitHand::None;
    // A single note (or a power-up host), or the end of a rail that was held long enough.
    Kind kind = Kind::Note;
    // Counts towards the combo and the completed notes.
    bool isCombo = true;
    Game_Note* note = nullptr;
};

// One combo break: a note or rail missed, or a wall that caught the player.
struct HitMiss {
    bool wrongHand = false;
    bool handsApart = false;  // a two-hand note met with the hands apart
    int comboId = -1;         // the section of the missed note; -1 for a wall
    // A note or rail failed (false: a wall hit).
    bool noteMissed = true;
};

// Where notes report what happens to them: the gameplay driver.
class HitSink {
public:
    virtual ~HitSink() = default;
    virtual void OnScore(const HitResult& hit) = 0;
    virtual void OnComboBreak(const HitMiss& miss) = 0;
    // The marker behind the player met the track's end marker: the song is over
    // (or, in a practice loop, loops).
    virtual void OnTrackEnd() = 0;
};

}  // namespace orvex
