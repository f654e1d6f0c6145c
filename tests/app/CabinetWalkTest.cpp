// The runner's walk to the menu room's arcade cabinet: the simulated player
// walks over, unwraps the gift box on a first run, plays a round with the
// stick and the run ends with the round's score.
#include "RunnerTestFixture.h"
#include "app/CabinetRun.h"
#include "app/Runner.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace {

namespace fs = std::filesystem;

class CabinetWalk : public orvex::testing::RunnerTest {
protected:
    orvex::RunOptions Options()
    {
        fs::create_directories(m_tmp / "storage");
        orvex::RunOptions run = RunHere();
        run.launch.cabinet = true;
        run.frameGuard = 72 * 60 * 8;
        return run;
    }
};

TEST_F(CabinetWalk, AFirstRunUnwrapsTheGiftPlaysARoundAndTheNextGoesStraightToPlay)
{
    std::string error;
    ASSERT_EQ(orvex::RunGame(Options(), error), orvex::EXIT_OK) << error;
    orvex::CabinetRunRecord first = orvex::LastCabinetRun();
    EXPECT_EQ(first.failure, "");
    EXPECT_TRUE(first.giftOpened);
    EXPECT_TRUE(first.played);
    EXPECT_TRUE(first.over);
    EXPECT_GE(first.score, 0);
    Reset();

    // The opened gift was saved: the second walk finds the cabinet unwrapped.
    ASSERT_EQ(orvex::RunGame(Options(), error), orvex::EXIT_OK) << error;
    const orvex::CabinetRunRecord& second = orvex::LastCabinetRun();
    EXPECT_FALSE(second.giftOpened);
    EXPECT_TRUE(second.over);
    EXPECT_GE(second.score, 0);
}

TEST_F(CabinetWalk, TheCabinetIsNoSongNorRoom)
{
    auto run = Options();
    run.launch.song = "Lantern Run";
    std::string error;
    EXPECT_EQ(orvex::RunGame(run, error), orvex::EXIT_ERROR);
    EXPECT_NE(error.find("--cabinet"), std::string::npos) << error;
}

}  // namespace
