/*
 * Checks the translation of a play's modifier settings into a report: labels for display,
 * analytics events and numeric counters. Each test fills an ActiveModifierInput, passes it to
 * ActiveModifierReport::From and compares the parts of the result. The three outputs are
 * independent, so a modifier may have a label without an event, or a counter without either.
 */
#include <gtest/gtest.h>

#include "play/ActiveModifiers.h"

namespace orvex {
namespace {

TEST(ActiveModifiers, NothingOnReportsNothingButTheAlwaysWrittenCounters)
{
    // A default-built input has to mean that nothing is switched on. For flags such as
    // allowObstacles that is true rather than false, as the "no walls" case below shows.
    ActiveModifierReport r = ActiveModifierReport::From({});
    EXPECT_TRUE(r.labels.empty());
    EXPECT_TRUE(r.events.empty());
    EXPECT_EQ(r.usingAccuracy + r.usingBoxing + r.usingEnergy + r.usingJump + r.usingNoteSize, 0);
}

TEST(ActiveModifiers, EachModifierAddsItsLabelEventAndCounter)
{
    struct Case {
        const char* what;
        // A plain function pointer is enough because the lambdas capture nothing.
        void (*set)(ActiveModifierInput&);
        const char* label;               // "" for none
        engine::AnalyticsValues values;  // empty for no event
    };
    const Case cases[] = {
        {"accuracy",
         [](ActiveModifierInput& i) { i.accuracityLevel = 1; },
         "Accuracity - Hard",
         {{"accuracy", "hard"}}},
        {"force 3",
         [](ActiveModifierInput& i) { i.notePunchThreshold = 3; },
         "Punch Mode - Intense",
         {{"force", "intense"}}},
        {"no fail", [](ActiveModifierInput& i) { i.notLoseMode = true; }, "No fail mode - ON", {{"no_fail", "on"}}},
        {"big notes", [](ActiveModifierInput& i) { i.noteSize = 2; }, "Notes size - Big", {{"note_size", "big"}}},
        {"speed",
         [](ActiveModifierInput& i) { i.speedSelected = 1; },
         "Note jump speed - 1.25x",
         {{"note_jump_speed", "1.25"}}},
        {"custom chart",
         [](ActiveModifierInput& i) {
             // A custom chart brings its own speed: the label is built from customDiffSpeed,
             // giving 1.5x, and no event is sent, unlike the "speed" case, where speedSelected 1
             // gives both.
             i.customDifficulty = true;
             i.customDiffSpeed = 1.5f;
         },
         "Note jump speed - 1.5x",
         {}},
        {"no walls",
         [](ActiveModifierInput& i) { i.allowObstacles = false; },
         "Obstacles - OFF",
         {{"obstacles", "off"}}},
        {"mirror", [](ActiveModifierInput& i) { i.mirrorMode = true; }, "Mirror Notes - On", {}},
        {"sudden death",
         [](ActiveModifierInput& i) { i.suddenDeath = 1; },
         "Sudden Death - On",
         {{"sudden_death", "on"}}},
        {"sudden death 2", [](ActiveModifierInput& i) { i.suddenDeath = 2; }, "", {}},
        {"grid", [](ActiveModifierInput& i) { i.gridScale = 1; }, "Grid Scale - Wide", {{"grid_scale", 1}}},
        {"collider",
         [](ActiveModifierInput& i) { i.colliderSize = 2; },
         "Collider Size - Small",
         {{"collider_size", "small"}}},
        {"custom stage", [](ActiveModifierInput& i) { i.customStage = true; }, "Custom Stage - On", {}},
        {"spin",
         [](ActiveModifierInput& i) {
             // Mode and intensity share one label and one event, with two values in that event.
             i.spinMode = RotationMode::PLUS;
             i.spinChallengeMode = 1;
         },
         "Spin 360+ - Intense",
         {{"spin_mode", "360+"}, {"spin_intensity", "Intense"}}},
        {"spiral",
         [](ActiveModifierInput& i) { i.spiralIntensity = SpiralIntensity::Wild; },
         "Spiral - Wild",
         {{"spiral_intensity", "Wild"}}},
    };
    for (const Case& c : cases) {
        // Each case starts from a fresh input, so a label or event can only come from the one
        // setting under test.
        ActiveModifierInput in;
        c.set(in);
        ActiveModifierReport r = ActiveModifierReport::From(in);
        // Tests the first character: an empty string starts with the terminating zero and so means
        // that no label is expected.
        if (*c.label) {
            ASSERT_EQ(r.labels.size(), 1u) << c.what;
            EXPECT_EQ(r.labels[0], c.label) << c.what;
        } else {
            EXPECT_TRUE(r.labels.empty()) << c.what;
        }
        if (c.values.empty()) {
            EXPECT_TRUE(r.events.empty()) << c.what;
        } else {
            // The size is asserted before indexing, since reading element 0 of an empty list is
            // undefined. A failed assertion also ends the whole test, so the remaining cases do
            // not run.
            ASSERT_EQ(r.events.size(), 1u) << c.what;
            // The events share this name, spelled exactly so; the modifier is told apart by the
            // keys in values.
            EXPECT_EQ(r.events[0].name, "set_moddifier");
            EXPECT_EQ(r.events[0].values, c.values) << c.what;
        }
    }
}

TEST(ActiveModifiers, CountersAndLabelOrder)
{
    // The fields are set in a different order from the expected labels, which shows that the
    // report has its own fixed order: accuracy, punch, mirror, collider.
    ActiveModifierInput in;
    in.suddenDeath = 2;
    in.notePunchThreshold = 2;
    in.mirrorMode = true;
    in.accuracityLevel = 1;
    in.colliderSize = 1;
    ActiveModifierReport r = ActiveModifierReport::From(in);
    EXPECT_EQ(r.labels, (std::vector<std::string>{"Accuracity - Hard", "Punch Mode - Hard", "Mirror Notes - On",
                                                  "Collider Size - Medium"}));
    // The counters carry the chosen level, not just on or off: suddenDeath 2 gives 2 and
    // notePunchThreshold 2 gives 2.
    EXPECT_EQ(r.usingEnergy, 2) << "sudden death 2 counts without a label";
    EXPECT_EQ(r.usingBoxing, 2);
    EXPECT_EQ(r.usingMirror, 1);
    EXPECT_EQ(r.usingCollSize, 1);
    // A number outside the known intensities falls back to "Mild".
    EXPECT_EQ(ActiveModifierReport::SpinIntensityName(7), "Mild");
}

}  // namespace
}  // namespace orvex
