/*
 * Pins down the static calculations in BodyAdjustments: the grid scale step for a height, orb
 * positions and rotations kept in flat float arrays, seated-mode values and note texture choice.
 * An orb array holds two triples, and the bool argument selects the second one. Reads clamp and
 * supply defaults without changing the array, while writes store the value as given. Indices off a
 * table fall back to the first entry.
 */
#include "state/BodyAdjustments.h"

#include <gtest/gtest.h>

namespace {

using orvex::BodyAdjustments;

TEST(BodyAdjustmentsTest, GridScaleFromHeightInSinglePrecision)
{
    // Heights sit on and just past each step edge: 1.65 still gives 0 while 1.66 gives 1, and 2.0
    // gives 4 while 2.01 gives 5. From there the scale stays at 5.
    struct Case {
        float height;
        int scale;
    } cases[] = {
        {0.0f, 0},
        {1.5f, 0},
        {1.65f, 0},
        {1.66f, 1},
        {1.75f, 1},
        // 1.85 + 0.1 is exactly 1.95 in single precision (scale 2); double
        // precision lands just above and would give 3.
        {1.85f, 2},
        {1.86f, 3},
        {1.9f, 3},
        {1.91f, 4},
        {2.0f, 4},
        {2.01f, 5},
        {2.5f, 5},
    };
    for (const Case& c : cases) EXPECT_EQ(BodyAdjustments::GridScaleForHeight(c.height), c.scale) << c.height;
    // The same sum in double precision tips over, which is why the rule is in float.
    EXPECT_GT(1.85 + 0.1, 1.95);
}

TEST(BodyAdjustmentsTest, GridScaleFactorOffTheTableIsTheFirst)
{
    EXPECT_FLOAT_EQ(BodyAdjustments::GridScaleFactor(0), 1.0f);
    EXPECT_FLOAT_EQ(BodyAdjustments::GridScaleFactor(5), 1.5f);
    EXPECT_FLOAT_EQ(BodyAdjustments::GridScaleFactor(6), 1.0f);
    EXPECT_FLOAT_EQ(BodyAdjustments::GridScaleFactor(-1), 1.0f);
}

TEST(BodyAdjustmentsTest, OrbReadsClampWithoutTouchingTheStoredArray)
{
    const std::vector<float> positions{0.2f, -0.3f, 0.01f, -0.05f, 0.05f, 0.0f};
    const std::vector<float> before = positions;
    // Each position component is limited to the range -0.05 to 0.05, so 0.2 reads as 0.05 and -0.3
    // as -0.05, while 0.01 passes through.
    EXPECT_EQ(BodyAdjustments::ReadOrbPosition(positions, false), engine::Vector3(0.05f, -0.05f, 0.01f));
    EXPECT_EQ(BodyAdjustments::ReadOrbPosition(positions, true), engine::Vector3(-0.05f, 0.05f, 0.0f));
    EXPECT_EQ(positions, before);

    const std::vector<float> rotations{-10.0f, 400.0f, 90.0f, 360.0f, 0.0f, 180.0f};
    // Rotations are limited to 0 through 360 rather than wrapped: 400 becomes 360, not 40, and 360
    // itself is kept.
    EXPECT_EQ(BodyAdjustments::ReadOrbRotation(rotations, false), engine::Vector3(0.0f, 360.0f, 90.0f));
    EXPECT_EQ(BodyAdjustments::ReadOrbRotation(rotations, true), engine::Vector3(360.0f, 0.0f, 180.0f));
}

TEST(BodyAdjustmentsTest, ShortOrbArraysReadDefaultsAndAreFilledUpOnWrite)
{
    std::vector<float> rotations{10.0f};
    EXPECT_EQ(BodyAdjustments::ReadOrbRotation(rotations, false), engine::Vector3(10.0f, 180.0f, 90.0f));
    EXPECT_EQ(BodyAdjustments::ReadOrbRotation(rotations, true), engine::Vector3(180.0f, 180.0f, 90.0f));

    // Writing the second triple into a one-element array first fills the gap from the defaults: 10
    // stays, 180 and 90 complete the first triple, then 1, 2, 3 follow.
    BodyAdjustments::WriteOrb(rotations, true, engine::Vector3(1, 2, 3), BodyAdjustments::DEFAULT_ORB_ROTATIONS);
    EXPECT_EQ(rotations, (std::vector<float>{10, 180, 90, 1, 2, 3}));

    std::vector<float> positions;
    BodyAdjustments::WriteOrb(positions, false, engine::Vector3(0.2f, 0, 0), BodyAdjustments::DEFAULT_ORB_POSITIONS);
    EXPECT_EQ(positions, (std::vector<float>{0.2f, 0, 0, 0, 0, 0}));  // written unclamped
}

TEST(BodyAdjustmentsTest, SeatedValues)
{
    // With the flag false the passed 0.9 is ignored and 1.32 is returned, which is also the height
    // whose scale is 1.
    EXPECT_FLOAT_EQ(BodyAdjustments::SeatedModeVertical(false, 0.9f), 1.32f);
    EXPECT_FLOAT_EQ(BodyAdjustments::SeatedModeVertical(true, 0.9f), 0.9f);
    EXPECT_FLOAT_EQ(BodyAdjustments::SeatedModeVerticalScale(BodyAdjustments::SeatedModeVertical(false, 0.9f)), 1.0f);
    EXPECT_FLOAT_EQ(BodyAdjustments::SeatedModeHorizontalScale(0.88f), 0.5f);
}

TEST(BodyAdjustmentsTest, TextureChoiceOfEachNoteKind)
{
    struct Case {
        int kind;
        int id;
    } cases[] = {{0, 10}, {1, 11}, {2, 12}, {3, 13}, {4, 10}, {7, 10}, {-1, 10}};
    for (const Case& c : cases) EXPECT_EQ(BodyAdjustments::TextureIdForKind(c.kind, 10, 11, 12, 13), c.id) << c.kind;
}

TEST(BodyAdjustmentsTest, TextureChoicePastTheArrayFallsBackToTheDefault)
{
    EXPECT_EQ(BodyAdjustments::TextureSlot(2, 4), 2);
    EXPECT_EQ(BodyAdjustments::TextureSlot(4, 4), 0);
    EXPECT_EQ(BodyAdjustments::TextureSlot(-3, 4), 0);
    // With no slots at all there is no slot 0 to fall back to, so the result is -1 and callers
    // must check for it before indexing.
    EXPECT_EQ(BodyAdjustments::TextureSlot(0, 0), -1);
}

}  // namespace
