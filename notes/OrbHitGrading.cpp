/*
 * Grades a contact in two independent factors, speed first and position second, then lets a
 * power-up host override both. Grade fills the factors and verdicts, State turns the verdicts into
 * a hit quality, and GetTotalValue applies the factors to a base value.
 */
#include "notes/OrbHitGrading.h"

#include <cmath>

namespace orvex {

Game_Note::ContactState OrbGrade::State() const
{
    // Perfect needs both verdicts. A punch with perfect position but half speed is neither perfect
    // nor bad, so it comes out Good.
    if (wasPerfectHit && wasPerfectSpeed) return Game_Note::ContactState::Perfect;
    if (wasBadNote) return Game_Note::ContactState::Bad;
    return Game_Note::ContactState::Good;
}

OrbGrade OrbHitGrading::Grade(const OrbContact& c)
{
    OrbGrade g;
    if (c.forcePlay && c.mustBePunched) {
        // A level outside 0 to 3 falls back to 0, which keeps the threshold index within the
        // array.
        const int level = c.forceLevel >= 0 && c.forceLevel < 4 ? c.forceLevel : 0;
        const float threshold = c.punchThreshold[static_cast<size_t>(level)];
        g.punchGraded = true;
        if (level >= 1 && c.force >= threshold) {
            g.velocityIncrement = 1;
            g.wasPerfectSpeed = true;
            g.wasBadNote = false;
            g.punchCredit = threshold;  // a perfect punch counts as exactly the threshold
        } else {
            g.punchCredit = c.force;
            // With a threshold of 2.2, a force of 1.8 misses by 0.4 and earns half; 1.5 misses by
            // 0.7, earns a quarter and is bad.
            if (std::fabs(threshold - c.force) <= 0.5f) {
                g.velocityIncrement = 0.5f;
                g.wasBadNote = false;
            } else {
                g.velocityIncrement = 0.25f;
                g.wasBadNote = true;
            }
        }
    } else {
        g.velocityIncrement = 1;
        g.wasPerfectSpeed = true;
    }

    if (c.mustBePunched) {
        g.overlapIncrement = 1;
        // wasBadNote is left alone here, so the speed verdict from above survives.
        g.wasPerfectHit = true;
    } else {
        const auto& limits = c.hardAccuracy ? MIN_OVERLAP_DIST : MIN_OVERLAP_DIST_NORMAL;
        // A distance of 0.08 is perfect under the normal limits (0.1) but only half value under
        // the hard ones (0.06, then 0.2).
        if (c.overlapDistance <= limits[0]) {
            g.overlapIncrement = 1;
            g.wasPerfectHit = true;
            g.wasBadNote = false;
        } else if (c.overlapDistance <= limits[1]) {
            g.overlapIncrement = 0.5f;
            g.wasBadNote = false;
        } else {
            g.overlapIncrement = 0.25f;
            g.wasBadNote = true;
        }
    }

    // Must come last to replace the verdicts above; punchCredit and punchGraded keep their values.
    if (c.powerupHost) {
        g.velocityIncrement = g.overlapIncrement = 1;
        g.wasPerfectHit = g.wasPerfectSpeed = true;
        g.wasBadNote = false;
    }
    return g;
}

int OrbHitGrading::GetTotalValue(float overlapIncrement, int baseValue, float velocityIncrement)
{
    const float value = overlapIncrement * static_cast<float>(baseValue) * velocityIncrement;
    // In the default rounding mode 0.5 × 25 × 1 = 12.5 gives 12, and 0.5 × 75 × 1 = 37.5 gives 38.
    return static_cast<int>(std::nearbyint(value));
}

bool OrbHitGrading::HandMatches(Note::NoteType type, bool isLeftOrb, bool powerupHost)
{
    if (powerupHost) return true;
    if (type == Note::NoteType::RightHanded) return !isLeftOrb;
    if (type == Note::NoteType::LeftHanded) return isLeftOrb;
    return true;
}

bool OrbHitGrading::AllowedHand(int allowedControl, bool isLeftOrb, bool powerupHost)
{
    if (powerupHost) return true;
    if (allowedControl == 0) return isLeftOrb;
    if (allowedControl == 1) return !isLeftOrb;
    // Any value other than 0 or 1 allows both hands.
    return true;
}

}  // namespace orvex
