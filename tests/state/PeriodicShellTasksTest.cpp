/*
 * Feeds frame times to the periodic tasks and checks in which frame the water break reminder and
 * the tally callback fire. The elapsed time lives in the PeriodicShellTasks object, so a test that
 * must start from zero makes a new one. The setting is passed by reference because a tick can
 * switch it off.
 */
#include "state/PeriodicShellTasks.h"

#include <gtest/gtest.h>

namespace {

using orvex::PeriodicShellTasks;

// Seconds of 1 s frames until the reminder is raised, up to `limit`.
int SecondsUntilReminder(PeriodicShellTasks& tasks, int& setting, int limit)
{
    // Frames count from 1, so the result equals the seconds passed. The object keeps its count
    // between calls, which lets a second call measure from the last reminder.
    for (int s = 1; s <= limit; ++s)
        if (tasks.TickWaterBreak(setting, 1.0f)) return s;
    return -1;
}

TEST(PeriodicShellTasksTest, WaterBreakAtEachIntervalAndAgainAfterIt)
{
    struct Case {
        int setting;
        int seconds;
    } cases[] = {{1, 600}, {2, 900}, {3, 1800}, {4, 2700}, {5, 3600}};
    for (const Case& c : cases) {
        PeriodicShellTasks tasks;
        int setting = c.setting;
        EXPECT_EQ(SecondsUntilReminder(tasks, setting, 4000), c.seconds) << c.setting;
        EXPECT_EQ(SecondsUntilReminder(tasks, setting, 4000), c.seconds) << c.setting << " second time";
        EXPECT_EQ(setting, c.setting);
    }
}

TEST(PeriodicShellTasksTest, OffKeepsTheCountAndOnGoesOnFromIt)
{
    PeriodicShellTasks tasks;
    int setting = 2;
    for (int i = 0; i < 500; ++i) ASSERT_FALSE(tasks.TickWaterBreak(setting, 1.0f));
    setting = 0;
    for (int i = 0; i < 1000; ++i) ASSERT_FALSE(tasks.TickWaterBreak(setting, 1.0f));
    EXPECT_EQ(tasks.lastWaterBreak, 500.0f);
    setting = 2;
    // Setting 2 means 900 seconds and 500 were kept while it was off, so 400 remain.
    EXPECT_EQ(SecondsUntilReminder(tasks, setting, 1000), 400);
}

TEST(PeriodicShellTasksTest, SettingPastTheTableIsSwitchedOffAndRaisesOnce)
{
    PeriodicShellTasks tasks;
    int setting = 9;
    // The table ends at 5. Setting 9 raises in the very first frame, long before any interval is
    // over, and becomes 0, so the next tick is silent.
    EXPECT_TRUE(tasks.TickWaterBreak(setting, 0.01f));
    EXPECT_EQ(setting, 0);
    EXPECT_FALSE(tasks.TickWaterBreak(setting, 0.01f));

    int negative = -1;  // below 1 is off; nothing counts
    EXPECT_FALSE(tasks.TickWaterBreak(negative, 5.0f));
    EXPECT_EQ(negative, -1);
    EXPECT_EQ(tasks.lastWaterBreak, 0.0f);
}

TEST(PeriodicShellTasksTest, TallyTwoSecondsAfterTheFlagThenEveryTwoSeconds)
{
    PeriodicShellTasks tasks;
    std::vector<float> at;
    float t = 0.0f;
    // A quarter is exact in binary, so the sums can be compared with ==.
    const float dt = 0.25f;
    for (int frame = 0; frame < 40; ++frame) {  // 10 s
        const bool flag = frame < 28;           // cleared after 7 s
        // The callback records the time at which the frame starts. The flag is last set in frame
        // 27, at 6.75 s, so 6.0 is the final tally and 8.0 never comes.
        tasks.TickTally(flag, dt, [&] { at.push_back(t); });
        t += dt;
    }
    EXPECT_EQ(at, (std::vector<float>{2.0f, 4.0f, 6.0f}));
}

}  // namespace
