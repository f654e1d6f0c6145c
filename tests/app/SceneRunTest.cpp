// A developer scene from the runner: opened by name, driven by a script of
// keys, controller buttons, axes, the mouse and the simulated hands.
#include "app/SceneRun.h"
#include "RunnerTestFixture.h"
#include "app/Runner.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

namespace {

namespace fs = std::filesystem;

class SceneRunTest : public orvex::testing::RunnerTest {
protected:
    // Options for a run that opens the named scene, with the data folder already made, since
    // RunHere only fills in its path.
    orvex::RunOptions Options(const std::string& scene)
    {
        fs::create_directories(m_tmp / "data");
        orvex::RunOptions run = RunHere();
        run.scene.scene = scene;
        return run;
    }

    // The whole log as one string. A log that was never written reads as an empty string, so a
    // search for a line in it fails the test.
    std::string ErrorLog() const
    {
        std::ifstream in(m_tmp / "data" / "ErrorLog.txt");
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }
};

TEST(SceneScript, ReadsEveryKindOfStepAndRefusesAnythingElse)
{
    std::vector<orvex::SceneScriptStep> steps;
    std::string error;
    ASSERT_TRUE(orvex::ParseSceneScript("# a try\nkey x\nhold a 100\nbutton Left_Shoulder 3\naxis DPadUpDown -1\n"
                                        "mouse 960 540\nclick 1\ntrigger left\nwait 5\n",
                                        steps, error))
        << error;
    // Nine script lines give eight steps, because the comment line yields none: steps[0] is the
    // key and steps[7] the wait. The assertion stops the test before the indexing below could run
    // past a shorter list.
    ASSERT_EQ(steps.size(), 8u);
    EXPECT_EQ(steps[1].frames, 100);
    // An underscore in the script stands for the space in a button's name.
    EXPECT_EQ(steps[2].name, "Left Shoulder");
    EXPECT_EQ(steps[2].kind, orvex::SceneScriptStep::Kind::Button);
    EXPECT_FLOAT_EQ(steps[3].x, -1);
    EXPECT_FLOAT_EQ(steps[4].y, 540);
    EXPECT_FLOAT_EQ(steps[5].x, 1);
    EXPECT_EQ(steps[6].name, "left");
    // An unknown command, an unknown key, a hold of zero frames, an unaccepted trigger side and
    // mouse button, one argument too many and one too few.
    for (const char* bad : {"jump 3", "key nosuchkey", "hold a 0", "trigger both", "click 3", "wait 2 3", "mouse 1"}) {
        steps.clear();
        EXPECT_FALSE(orvex::ParseSceneScript(bad, steps, error)) << bad;
        EXPECT_NE(error.find("line 1"), std::string::npos) << bad;
    }
}

TEST_F(SceneRunTest, AnUnknownSceneIsABadOptionNamingTheScenesThereAre)
{
    std::string error;
    EXPECT_EQ(orvex::RunGame(Options("0.Start"), error), orvex::EXIT_ERROR);
    EXPECT_EQ(error, "unknown scene '0.Start' (Dev Prototype, Dev Shooter Preview, Dev Effect Preview)");
}

TEST_F(SceneRunTest, ThePrototypeSceneRunsItsScriptAndItsDatabaseDemoLogs)
{
    orvex::RunOptions run = Options("Dev Prototype");
    fs::path script = m_tmp / "script.txt";
    std::ofstream(script) << "key x\nbutton A 3\ntrigger left\nhold a 10\nwait 2\n";
    run.scene.script = script.string();
    // The script's frame counts add up to 3 + 10 + 2 = 15, half of this limit, which then ends the
    // run with EXIT_OK.
    run.frames = 30;
    std::string error;
    EXPECT_EQ(orvex::RunGame(run, error), orvex::EXIT_OK) << error;
    const std::string log = ErrorLog();
    for (const char* line : {"SQL Operation success, writing data..", "id: 0", "val: 5", "count?: 1"})
        EXPECT_NE(log.find(line), std::string::npos) << line;

    // Only the script path differs from the options that just passed, and nothing creates this
    // file.
    run.scene.script = (m_tmp / "missing.txt").string();
    EXPECT_EQ(orvex::RunGame(run, error), orvex::EXIT_ERROR);
    EXPECT_NE(error.find("missing.txt"), std::string::npos);
}

}  // namespace
