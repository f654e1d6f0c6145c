// The chart editor from the runner: a new chart made from an ogg by a script
// of editor inputs, saved, then played from the library like any song.
#include "app/EditorRun.h"
#include "RunnerTestFixture.h"
#include "app/PlayReport.h"
#include "app/Runner.h"
#include "charts/Serializer.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace {

namespace fs = std::filesystem;

class EditorRunTest : public orvex::testing::RunnerTest {
protected:
    void SetUp() override { Reset(); }
    void TearDown() override { Reset(); }
    // The song container's statics too: the editor's runs save and read charts.
    static void Reset()
    {
        RunnerTest::Reset();
        orvex::Serializer::ResetStatics();
    }

    orvex::RunOptions Options()
    {
        fs::create_directories(m_tmp / "storage");
        return RunHere();
    }

    fs::path Script(const std::string& text)
    {
        fs::path path = m_tmp / "script.txt";
        std::ofstream(path) << text;
        return path;
    }
};

TEST(EditorScript, ReadsKeysClicksAndWaitsAndRefusesAnythingElse)
{
    std::vector<orvex::EditorScriptStep> steps;
    std::string error;
    ASSERT_TRUE(
        orvex::ParseEditorScript("# a chart\nkey ctrl+s\nhold up 30\nclick 0.3 -0.2\nwait 5\n\n", steps, error));
    ASSERT_EQ(steps.size(), 4u);
    EXPECT_TRUE(steps[0].ctrl);
    EXPECT_EQ(steps[0].key, "s");
    EXPECT_EQ(steps[1].frames, 30);
    EXPECT_FLOAT_EQ(steps[2].y, -0.2f);
    EXPECT_EQ(steps[3].kind, orvex::EditorScriptStep::Kind::Wait);
    for (const char* bad : {"jump 3", "key nosuchkey", "wait -1", "click 1"}) {
        steps.clear();
        EXPECT_FALSE(orvex::ParseEditorScript(bad, steps, error)) << bad;
        EXPECT_NE(error.find("line 1"), std::string::npos);
    }
}

TEST_F(EditorRunTest, ANewChartMadeFromAnOggIsSavedAndPlaysFromTheLibrary)
{
    const std::string ogg = std::string(ORVEX_CONTENT_DIR) + "/songs/Mirela Voss-Lantern Run/audio.ogg";
    // Six notes a beat apart on Easy; the shared key repeat wants 0.15 s
    // between keys, so the script waits 12 frames (at 72 Hz) after each.
    std::string script = "wait 40\n";
    for (int beat = 0; beat < 6; ++beat) {
        script += "key up\nwait 12\n";
        script += beat % 2 == 0 ? "key 1\nclick -0.3 0\n" : "key 2\nclick 0.3 0\n";
    }
    script += "key ctrl+s\nkey return\nwait 2\n";

    auto run = Options();
    run.editor.enabled = true;
    run.editor.isNew = true;
    run.editor.audio = ogg;
    run.editor.name = "Editor Song";
    run.editor.author = "Chart Maker";
    run.editor.script = Script(script).string();
    std::string error;
    ASSERT_EQ(orvex::RunGame(run, error), orvex::EXIT_OK) << error;
    ASSERT_EQ(error, "");
    // RunGame prints the figures; here they are read again from the container.
    const fs::path saved = m_tmp / "storage" / "OrvexTullasUC" / "CustomSongs" / "EditorSong.orvex";
    ASSERT_TRUE(fs::exists(saved));
    Reset();

    auto play = Options();
    play.launch.song = "Editor Song";
    play.launch.difficulty = "Easy";
    play.frameGuard = 72 * 60 * 5;
    ASSERT_EQ(orvex::RunGame(play, error), orvex::EXIT_OK) << error;
    const auto outcome = orvex::LastPlayOutcome();
    EXPECT_TRUE(outcome.reachedResults);
    EXPECT_EQ(outcome.notesTotal, 6);
    EXPECT_EQ(outcome.notesHit, 6);
}

// The README's two-note chart: a left note on beat 1 and a right one on beat 2.
constexpr const char* TWO_NOTE_CHART = "wait 40\nkey up\nclick -0.3 0\nwait 12\nkey up\nkey 2\nclick 0.3 0\n"
                                       "key ctrl+s\nkey return\n";

TEST_F(EditorRunTest, AClickOnANoteAfterTwoTempoStepsRemovesItAndTheSaveKeepsTheRest)
{
    const std::string ogg = std::string(ORVEX_CONTENT_DIR) + "/songs/Mirela Voss-Lantern Run/audio.ogg";
    auto make = Options();
    make.editor.enabled = true;
    make.editor.isNew = true;
    make.editor.audio = ogg;
    make.editor.name = "My First Chart";
    make.editor.author = "Me";
    make.editor.script = Script(TWO_NOTE_CHART).string();
    std::string error;
    ASSERT_EQ(orvex::RunGame(make, error), orvex::EXIT_OK) << error;
    ASSERT_EQ(orvex::LastEditorReport().notes, (std::vector<int>{2, 0, 0, 0}));
    const std::string saved = orvex::LastEditorReport().savedPath;
    ASSERT_FALSE(saved.empty());
    Reset();

    // 120 -> 121 -> 122 BPM moves beat 1 from 500 to 496 to 492 ms; one step
    // up is the same 492 ms, so the click lands on the left note and takes it.
    auto edit = Options();
    edit.editor.enabled = true;
    edit.editor.open = saved;
    edit.editor.script = Script("wait 40\nkey ctrl+right\nwait 12\nkey ctrl+right\nwait 12\nkey up\n"
                                "click -0.3 0\nwait 12\nkey ctrl+s\nkey return\n")
                             .string();
    ASSERT_EQ(orvex::RunGame(edit, error), orvex::EXIT_OK) << error;
    EXPECT_EQ(orvex::LastEditorReport().bpm, 122);
    EXPECT_EQ(orvex::LastEditorReport().notes, (std::vector<int>{1, 0, 0, 0}));
    EXPECT_EQ(orvex::LastEditorReport().savedPath, saved);
    Reset();

    // The file holds the one right note, on beat 2 of the new tempo.
    auto reopen = Options();
    reopen.editor.enabled = true;
    reopen.editor.open = saved;
    ASSERT_EQ(orvex::RunGame(reopen, error), orvex::EXIT_OK) << error;
    EXPECT_EQ(orvex::LastEditorReport().bpm, 122);
    EXPECT_EQ(orvex::LastEditorReport().notes, (std::vector<int>{1, 0, 0, 0}));
}

TEST_F(EditorRunTest, ASaveTheScriptAskedForAndTheEditorRefusedEndsTheRunWithAnError)
{
    const std::string ogg = std::string(ORVEX_CONTENT_DIR) + "/songs/Mirela Voss-Lantern Run/audio.ogg";
    auto run = Options();
    run.editor.enabled = true;
    run.editor.isNew = true;
    run.editor.audio = ogg;
    run.editor.name = "Same Name";
    run.editor.author = "Me";
    run.editor.script = Script(TWO_NOTE_CHART).string();
    std::string error;
    ASSERT_EQ(orvex::RunGame(run, error), orvex::EXIT_OK) << error;
    const fs::path saved = orvex::LastEditorReport().savedPath;
    const auto written = fs::last_write_time(saved);
    const auto size = fs::file_size(saved);
    Reset();

    // A second new chart of the same name is not saved over the first.
    run.editor.script = Script("wait 40\nkey up\nclick 0 0\nkey ctrl+s\nkey return\n").string();
    error.clear();
    EXPECT_EQ(orvex::RunGame(run, error), orvex::EXIT_ERROR);
    EXPECT_NE(error.find("not saved: another song is saved as SameName.orvex"), std::string::npos) << error;
    EXPECT_EQ(orvex::LastEditorReport().savedPath, "");
    EXPECT_EQ(fs::last_write_time(saved), written);
    EXPECT_EQ(fs::file_size(saved), size);
    Reset();

    // Without a save in its script the run ends well: nothing was asked of the disk.
    run.editor.script = Script("wait 40\nkey up\nclick 0 0\n").string();
    error.clear();
    EXPECT_EQ(orvex::RunGame(run, error), orvex::EXIT_OK) << error;
}

TEST_F(EditorRunTest, AnUnusableAudioFileEndsTheRunWithTheFormsAlert)
{
    auto run = Options();
    run.editor.enabled = true;
    run.editor.isNew = true;
    run.editor.audio = (m_tmp / "missing.ogg").string();
    run.editor.name = "X";
    run.editor.author = "Y";
    std::string error;
    EXPECT_EQ(orvex::RunGame(run, error), orvex::EXIT_ERROR);
    EXPECT_NE(error.find("Please select an audio clip"), std::string::npos) << error;
}

}  // namespace
