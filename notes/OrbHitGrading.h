#pragma once

#include <array>

#include "notes/Game_Note.h"

namespace orvex {

// What one orb contact is worth: the two factors that scale the note's
// values and the verdicts that choose its hit quality.
struct OrbGrade {
    float velocityIncrement = 1;  // 1, 0.5 or 0.25
    float overlapIncrement = 1;   // 1, 0.5 or 0.25
    bool wasPerfectHit = false;
    bool wasPerfectSpeed = false;
    bool wasBadNote = false;
    // What the contact adds to the orb's running punch sum (force play only).
    float punchCredit = 0;
    bool punchGraded = false;

    Game_Note::ContactState State() const;
};

// One contact as the orb measured it.
struct OrbContact {
    float overlapDistance = 1;   // √(x² + y²) in the note's plane
    bool hardAccuracy = false;   // the driver's accuracy level is 1
    bool forcePlay = false;      // force level above 0
    bool mustBePunched = false;  // the note is a punch note
    int forceLevel = 0;          // 0 off, 1 normal, 2 hard, 3 intense
    float force = 0;             // mean entry speed of the hands in the punch
    std::array<float, 4> punchThreshold{0, 2.2f, 2.2f, 2.2f};
    bool powerupHost = false;
};

// The orb's grading rules, apart from the scene so a table pins them.
//
// Position: within the perfect limit a note is worth all of its value,
// within the good limit half, beyond it a quarter and it counts as bad.
// Speed (punch notes in force play only): reaching the level's threshold is
// perfect, missing it by at most 0.5 halves, missing it further quarters and
// counts as bad. A punch note is always perfect in position, so its bad
// verdict is the speed one; for any other note the position verdict decides.
class OrbHitGrading {
public:
    static constexpr std::array<float, 3> MIN_OVERLAP_DIST{0.06f, 0.2f, 0.2f};
    static constexpr std::array<float, 3> MIN_OVERLAP_DIST_NORMAL{0.1f, 0.25f, 0.25f};

    static OrbGrade Grade(const OrbContact& contact);

    // overlap × base × velocity in single precision, halves to even.
    static int GetTotalValue(float overlapIncrement, int baseValue, float velocityIncrement);

    // Which orb may touch a note at all: a right note needs the right orb, a
    // left note the left one, the specials either. A power-up host takes any.
    static bool HandMatches(Note::NoteType type, bool isLeftOrb, bool powerupHost);
    // allowedControl 0 left, 1 right, 2 both (a one-hand special section
    // allows only the hand that opened it).
    static bool AllowedHand(int allowedControl, bool isLeftOrb, bool powerupHost);
};

}  // namespace orvex
