/*
 * Pins down the hit grading and score arithmetic with tables of inputs and expected results, with
 * no scene or engine objects. An orb contact is graded into a position factor, a speed factor and
 * a contact state; the two factors then scale a note's base value. Separate checks cover which
 * hand may hit, the combo multiplier, and the packet that collects points by state and is turned
 * into one score. Rounding cases use exact halves, because they go to the even neighbour.
 */
#include <gtest/gtest.h>

#include "notes/OrbHitGrading.h"
#include "notes/ScoreRules.h"

namespace orvex {
namespace {

using CS = Game_Note::ContactState;

// The hard level tightens the limits: 0.08 is Perfect normally but only Good when hard. With force
// play off, the speed factor stays 1 and position alone sets the state.
TEST(OrbHitGrading, PositionGradesByDistanceAndAccuracyLevel)
{
    struct Case {
        float distance;
        bool hard;
        float factor;
        CS state;
    };
    const Case cases[] = {
        {0.08f, false, 1.0f, CS::Perfect}, {0.1f, false, 1.0f, CS::Perfect}, {0.2f, false, 0.5f, CS::Good},
        {0.25f, false, 0.5f, CS::Good},    {0.3f, false, 0.25f, CS::Bad},    {0.06f, true, 1.0f, CS::Perfect},
        {0.08f, true, 0.5f, CS::Good},     {0.21f, true, 0.25f, CS::Bad},    {1.0f, false, 0.25f, CS::Bad},
    };
    for (const Case& c : cases) {
        OrbContact contact;
        contact.overlapDistance = c.distance;
        contact.hardAccuracy = c.hard;
        OrbGrade g = OrbHitGrading::Grade(contact);
        EXPECT_FLOAT_EQ(g.overlapIncrement, c.factor) << c.distance << " hard " << c.hard;
        EXPECT_FLOAT_EQ(g.velocityIncrement, 1.0f);
        EXPECT_EQ(g.State(), c.state) << c.distance << " hard " << c.hard;
    }
}

// For a punch note the position factor is fixed at 1, so the first row is Perfect even at distance
// 0.9. Speed then decides: 2.3, 1.8 and 1.6 give factors 1, 0.5 and 0.25. The credit is the force
// itself, but no more than 2.2 for the perfect punch.
TEST(OrbHitGrading, ForcePlayGradesPunchNotesBySpeedOnly)
{
    struct Case {
        bool punch;
        float force;
        float distance;
        float velocity;
        float overlap;
        CS state;
        float credit;
    };
    const Case cases[] = {
        {true, 2.3f, 0.9f, 1.0f, 1.0f, CS::Perfect, 2.2f},  // perfect punch credits the threshold
        {true, 1.8f, 0.0f, 0.5f, 1.0f, CS::Good, 1.8f},
        {true, 1.6f, 0.0f, 0.25f, 1.0f, CS::Bad, 1.6f},
        {false, 0.0f, 0.2f, 1.0f, 0.5f, CS::Good, 0.0f},  // a plain note: position only
    };
    for (const Case& c : cases) {
        OrbContact contact;
        contact.forcePlay = true;
        contact.forceLevel = 1;
        contact.mustBePunched = c.punch;
        contact.force = c.force;
        contact.overlapDistance = c.distance;
        OrbGrade g = OrbHitGrading::Grade(contact);
        EXPECT_FLOAT_EQ(g.velocityIncrement, c.velocity) << c.force;
        EXPECT_FLOAT_EQ(g.overlapIncrement, c.overlap) << c.force;
        EXPECT_EQ(g.State(), c.state) << c.force;
        EXPECT_FLOAT_EQ(g.punchCredit, c.credit) << c.force;
    }
}

// Distance 5 and force 0 would fail on both position and speed, so only the powerupHost flag can
// make this Perfect with full factors.
TEST(OrbHitGrading, PowerupHostIsAlwaysPerfect)
{
    OrbContact contact;
    contact.overlapDistance = 5;
    contact.forcePlay = true;
    contact.forceLevel = 2;
    contact.mustBePunched = true;
    contact.force = 0;
    contact.powerupHost = true;
    OrbGrade g = OrbHitGrading::Grade(contact);
    EXPECT_EQ(g.State(), CS::Perfect);
    EXPECT_FLOAT_EQ(g.velocityIncrement * g.overlapIncrement, 1.0f);
}

// The value is overlap times base times velocity. For example 0.5 × 1020 × 0.25 = 127.5 becomes
// 128, while 0.25 × 1012 × 0.5 = 126.5 becomes 126; rounding halves up would give 127 there.
TEST(OrbHitGrading, TotalValueRoundsHalvesToEven)
{
    struct Case {
        float overlap;
        int base;
        float velocity;
        int expected;
    };
    const Case cases[] = {
        {0.5f, 1000, 1.0f, 500},  {0.25f, 1500, 1.0f, 375},
        {0.5f, 1000, 0.25f, 125}, {0.5f, 1020, 0.25f, 128},  // 127.5
        {0.25f, 1012, 0.5f, 126},                            // 126.5
        {0.25f, 10, 1.0f, 2},                                // 2.5
        {0.5f, 7, 1.0f, 4},                                  // 3.5
    };
    for (const Case& c : cases)
        EXPECT_EQ(OrbHitGrading::GetTotalValue(c.overlap, c.base, c.velocity), c.expected) << c.base;
}

// The second argument is true for the left orb in both checks. A true third argument lifts the
// hand restriction, and notes for one or both hands of any side accept either orb.
TEST(OrbHitGrading, HandAndAllowedHandChecks)
{
    using T = Note::NoteType;
    EXPECT_TRUE(OrbHitGrading::HandMatches(T::RightHanded, false, false));
    EXPECT_FALSE(OrbHitGrading::HandMatches(T::RightHanded, true, false));
    EXPECT_FALSE(OrbHitGrading::HandMatches(T::LeftHanded, false, false));
    EXPECT_TRUE(OrbHitGrading::HandMatches(T::LeftHanded, true, false));
    EXPECT_TRUE(OrbHitGrading::HandMatches(T::OneHandSpecial, true, false));
    EXPECT_TRUE(OrbHitGrading::HandMatches(T::BothHandsSpecial, false, false));
    EXPECT_TRUE(OrbHitGrading::HandMatches(T::RightHanded, true, true));

    // A section opened by the left hand refuses the right orb, unless the note hosts a power-up.
    EXPECT_TRUE(OrbHitGrading::AllowedHand(0, true, false));
    EXPECT_FALSE(OrbHitGrading::AllowedHand(0, false, false));
    EXPECT_TRUE(OrbHitGrading::AllowedHand(0, false, true));
    EXPECT_FALSE(OrbHitGrading::AllowedHand(1, true, false));
    // A first argument of 0 admits the left orb, 1 the right and 2 both.
    EXPECT_TRUE(OrbHitGrading::AllowedHand(2, true, false));
    EXPECT_TRUE(OrbHitGrading::AllowedHand(2, false, false));
}

// Each threshold is inclusive: a combo of 19 still gives 1 and 20 gives 2. Below the first
// threshold the multiplier is 1, and beyond the last one it stays at 5.
TEST(ScoreRules, DefaultMultiplierThresholds)
{
    const std::vector<int> thresholds{10, 20, 60, 90, 100}, multipliers{1, 2, 3, 4, 5};
    struct Case {
        int combo;
        int multiplier;
    };
    const Case cases[] = {{0, 1},  {10, 1}, {19, 1}, {20, 2},  {59, 2},  {60, 3},
                          {89, 3}, {90, 4}, {99, 4}, {100, 5}, {5000, 5}};
    for (const Case& c : cases)
        EXPECT_EQ(ScoreRules::ComboMultiplier(c.combo, thresholds, multipliers), c.multiplier) << c.combo;
    // The last threshold reached wins, even when the table is not ascending.
    EXPECT_EQ(ScoreRules::ComboMultiplier(50, {10, 5}, {6, 2}), 2);
}

// The second argument holds the modifier points per event and the scale. The points are added once
// for each hit before scaling, so their sum is scaled too.
TEST(ScoreRules, ScoreFromPacketAddsModifierPointsPerEventThenScales)
{
    LeaderboardScoreCalculationPacket p;
    p.Add(CS::Perfect, 1000);
    p.Add(CS::Good, 500);
    // Safe and Bad share the poor total: 500 + 3 = 503. Both still count as hits, which makes four
    // events.
    p.Add(CS::Safe, 500);
    p.Add(CS::Bad, 3);
    EXPECT_EQ(p.TotalPerfectNotesScore, 1000);
    EXPECT_EQ(p.TotalGoodNotesScore, 500);
    EXPECT_EQ(p.TotalPoorNotesScore, 503);
    EXPECT_EQ(p.TotalHittedNotes, 4);
    // With no modifier points and a scale of 1 the score is the plain sum, 1000 + 500 + 503.
    EXPECT_EQ(ScoreRules::ScoreFromPacket(p, {0, 1}), 2003);
    EXPECT_EQ(ScoreRules::ScoreFromPacket(p, {100, 0.5f}), 1202);  // 0.5 × (400 + 2003) = 1201.5 → even
    LeaderboardScoreCalculationPacket one;
    one.Add(CS::Perfect, 5);
    EXPECT_EQ(ScoreRules::ScoreFromPacket(one, {0, 0.5f}), 2);  // 2.5 → 2
    one.Reset();
    EXPECT_EQ(one.TotalHittedNotes, 0);
}

}  // namespace
}  // namespace orvex
