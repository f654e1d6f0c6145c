// The generated tutorial end to end: the runner starts it from the menu
// room's tutorial panel, as the menu's tutorial keys do, and the simulated
// player plays it.
#include "RunnerTestFixture.h"
#include "app/PlayReport.h"
#include "app/Runner.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "state/InfoProviderStatics.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using orvex::PlayOutcome;

class TutorialJobTest : public orvex::testing::RunnerTest {
protected:
    // Plays one tutorial from the menu and returns its outcome, leaving the exit code in
    // m_exitCode. With seconds at 0 no leaving time is set, and the course has to end by itself;
    // with out null, standard output is not captured.
    PlayOutcome Run(const std::string& tutorial, double seconds, std::string* out = nullptr, double missChance = 0)
    {
        orvex::RunOptions run = RunHere();
        // RunInFolder turns the report off; here it is wanted on standard output.
        run.printReport = true;
        run.launch.tutorial = tutorial;
        run.player.missChance = missChance;
        run.player.seed = 3;
        if (seconds > 0) {
            // As the command line sets a drill up: the player leaves after this long.
            run.player.exitAt = seconds;
        }
        // Twenty minutes' worth of frames at the run's own rate: at 72 Hz, 72 * 60 * 20 = 86400.
        run.frameGuard = static_cast<std::int64_t>(run.hz * 60 * 20);
        std::string error;
        if (out) ::testing::internal::CaptureStdout();
        m_exitCode = orvex::RunGame(run, error);
        // The capture ends before the expectations, so their failure messages still reach the
        // console.
        if (out) *out = ::testing::internal::GetCapturedStdout();
        EXPECT_EQ(error, "");
        return orvex::LastPlayOutcome();
    }

    int m_exitCode = -1;
};

TEST_F(TutorialJobTest, ThePerfectPlayerPassesEveryPhaseOfTheCourseOnceAndReturnsToTheMenuRoom)
{
    std::string out;
    const PlayOutcome play = Run("basic", 0, &out);
    EXPECT_EQ(m_exitCode, 0) << out;
    // Seventeen passes and a line for phase 16 agree when phases count from 0.
    EXPECT_EQ(play.tutorialPassed, 17) << out;
    EXPECT_EQ(play.tutorialRepeats, 0) << out;
    EXPECT_EQ(play.wallsHit, 0);
    EXPECT_EQ(play.lastScene, "1.Room");
    EXPECT_FALSE(play.stoppedAtLimit);
    EXPECT_NE(out.find("orvex: tutorial phase 16 passed\n"), std::string::npos) << out;
    // Read before TearDown resets the statics, so this checks what the run itself left behind.
    EXPECT_FALSE(orvex::InfoProviderStatics::TutorialMode);
}

TEST_F(TutorialJobTest, APlayerWhoMissesRepeatsPhasesUntilEachIsPassedAndNeverFailsOut)
{
    std::string out;
    const PlayOutcome play = Run("basic", 0, &out, 0.1);
    EXPECT_EQ(m_exitCode, 0) << out;
    // The same 17 as without misses: a failed try adds to tutorialRepeats and not to the passes.
    EXPECT_EQ(play.tutorialPassed, 17);
    EXPECT_GT(play.tutorialRepeats, 0);
    EXPECT_NE(out.find(" failed: repeated\n"), std::string::npos) << out;
    EXPECT_FALSE(play.gameOver);
    EXPECT_EQ(play.lastScene, "1.Room");
}

TEST_F(TutorialJobTest, ADrillGoesOnUntilThePlayerLeavesThroughThePauseMenu)
{
    std::string out;
    const PlayOutcome play = Run("rhythm", 40, &out);
    EXPECT_EQ(m_exitCode, 0) << out;
    // A lower bound, since the drill is cut off by the 40 seconds and not by a last phase.
    EXPECT_GE(play.tutorialPassed, 3) << out;
    EXPECT_EQ(play.tutorialRepeats, 0) << out;
    EXPECT_EQ(play.pauses, 1);
    EXPECT_EQ(play.lastScene, "1.Room");
    EXPECT_FALSE(orvex::InfoProviderStatics::TutorialMode);
}

}  // namespace
