/*
 * Verifies how gameplay modifiers change the score of a hit. ModifierScoreInput carries the
 * settings, from which ModifierScoring derives a multiplier for no-fail and missing walls and a
 * sum of flat add-ons for speed, rainbow, note size and vanish. ApplyToBase combines both with the
 * base points and rounds to an integer.
 */
#include "state/ModifierScoring.h"

#include <gtest/gtest.h>

namespace {

using orvex::ModifierScoreInput;
using orvex::ModifierScoring;

TEST(ModifierScoringTest, MultiplierFromNoFailAndWalls)
{
    struct Case {
        bool notLose;
        bool obstacles;
        bool overrideNotLose;
        float m;
    } cases[] = {
        {false, true, false, 1.0f},  {true, true, false, 0.5f}, {false, false, false, 0.75f},
        {true, false, false, 0.25f}, {true, true, true, 1.0f},  {true, false, true, 0.75f},
    };
    // The reductions are subtracted, not multiplied: no-fail takes 0.5 and missing walls 0.25, so
    // both leave 0.25 rather than 0.375. The override cancels only the no-fail part, leaving 0.75
    // without walls. These values are exact in binary, so plain equality is enough.
    for (const Case& c : cases) {
        ModifierScoreInput in;
        in.notLoseMode = c.notLose;
        in.obstacles = c.obstacles;
        EXPECT_EQ(ModifierScoring::Multiplier(in, c.overrideNotLose), c.m)
            << "notLose " << c.notLose << " obstacles " << c.obstacles << " override " << c.overrideNotLose;
    }
}

TEST(ModifierScoringTest, AddonsOfEachModifier)
{
    // Each active modifier is worth a flat 100 whatever its level, so speed 1 and speed 3 score
    // alike, and big notes cost 100 instead.
    struct Case {
        const char* what;
        // Designated initializers must follow the declaration order of the struct, and fields left
        // out keep their defaults.
        ModifierScoreInput in;
        int addons;
    } cases[] = {
        {"nothing", {}, 0},
        {"speed 1", {.speedLevel = 1}, 100},
        {"speed 3", {.speedLevel = 3}, 100},
        {"rainbow", {.rainbowMode = true}, 100},
        {"small notes", {.noteSize = 1, .driverNoteSize = 1}, 100},
        {"big notes", {.noteSize = 2, .driverNoteSize = 2}, -100},
        // The sign follows the note size the song actually runs with.
        {"big chosen, driver normal", {.noteSize = 2, .driverNoteSize = 0}, 100},
        {"vanish", {.vanishMode = 1}, 100},
        {"small notes and speed 2", {.speedLevel = 2, .noteSize = 1, .driverNoteSize = 1}, 200},
        {"all four", {.speedLevel = 1, .rainbowMode = true, .noteSize = 1, .vanishMode = 2, .driverNoteSize = 1}, 400},
        // A custom chart whose own speed is 3: level 2 is no faster, level 3 is.
        {"custom speed 3, level 2", {.speedLevel = 2, .customDifficulty = true, .customDiffSpeed = 3.0f}, 0},
        {"custom speed 3, level 3", {.speedLevel = 3, .customDifficulty = true, .customDiffSpeed = 3.0f}, 100},
        {"custom speed 1.5, level 1", {.speedLevel = 1, .customDifficulty = true, .customDiffSpeed = 1.5f}, 100},
        {"custom, no speed", {.speedLevel = 0, .customDifficulty = true, .customDiffSpeed = 0.0f}, 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ModifierScoring::TotalAddons(c.in), c.addons) << c.what;
        // Element 0 of the combined result holds the add-ons as a float.
        EXPECT_EQ(ModifierScoring::TotalAddonsAndMultiplier(c.in, false)[0], static_cast<float>(c.addons)) << c.what;
    }
}

TEST(ModifierScoringTest, PointsOfAHitRoundHalvesToEven)
{
    struct Case {
        // Walls are on by default: with only no-fail set, a base of 101 is halved to 50.5 instead
        // of being quartered.
        ModifierScoreInput in;
        int base;
        bool overrideNotLose;
        int points;
    } cases[] = {
        {{.notLoseMode = true, .obstacles = false}, 100, false, 25},
        {{.notLoseMode = true, .obstacles = false}, 100, true, 75},
        {{.notLoseMode = false, .obstacles = true, .speedLevel = 2, .noteSize = 1, .driverNoteSize = 1},
         50,
         false,
         250},
        // Halves: 50.5 -> 50, 51.5 -> 52, 25.5 -> 26, 76.5 -> 76.
        {{.notLoseMode = true}, 101, false, 50},
        {{.notLoseMode = true}, 103, false, 52},
        {{.notLoseMode = true, .obstacles = false}, 102, false, 26},
        {{.obstacles = false}, 102, false, 76},
        // Big notes can take a small base below zero.
        {{.noteSize = 2, .driverNoteSize = 2}, 40, false, -60},
    };
    // Traced examples: 50 plus 200 add-ons gives 250 at multiplier 1, and 40 minus 100 gives -60,
    // as the result is not clamped at zero. A base of 102 at 0.25 gives 25.5, which rounds up to
    // the even 26.
    for (const Case& c : cases) {
        EXPECT_EQ(ModifierScoring::ApplyToBase(c.in, c.base, c.overrideNotLose), c.points) << "base " << c.base;
    }
}

}  // namespace
