/*
 * Checks what happens between the end of a play and the next scene: results, statistics, settings,
 * and the way through the hub scene. Play loads a stage with a small chart and finds the
 * SongEndChain on the driver's object; a test then ends the song or leaves it, steps until the hub
 * is active and inspects the state object, the saved files and the chain's trace. Finished,
 * practice and failed plays differ in what they write and in which scene comes next.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/util/Json.h"
#include "notes/Game_ScoreManager.h"
#include "notes/UserSongStats.h"
#include "play/GameControlManager.h"
#include "play/SongEndChain.h"
#include "play/StageFixture.h"
#include "play/TrackController.h"
#include "shell/Game_InfoProvider.h"

namespace orvex::testing {
namespace {

class SongEndChainTest : public StageTest {
protected:
    void SetUp() override
    {
        StageTest::SetUp();
        // The score packet is static, so it is cleared before and after a test to keep points from
        // leaking into the next one.
        Game_ScoreManager::ResetStatics();
        engine::SceneManager::RegisterScene(SongEndChain::HUB_SCENE, [] { engine::GameObject::Create("[Hub]"); });
        Game_InfoProvider* info = Game_InfoProvider::s_instance;
        // Title and author form the key of the song's statistics and the scene names the stage's
        // counter, so the tests look up these same values.
        info->TrackName = "Glass Road";
        info->Author = "Ana";
        info->Scene = "01.Stage";
    }
    void TearDown() override
    {
        StageTest::TearDown();
        Game_ScoreManager::ResetStatics();
    }
    GameControlManager* Play(int notes)
    {
        // Note i is keyed at i * 1000 and placed at i * 20, so Play(2) gives keys 1000 and 2000 at
        // 20 and 40. Play(0) leaves the chart empty.
        for (int i = 1; i <= notes; ++i)
            normalNotes()[i * 1000] = {Note(0, 0, i * 20.0f, "n", -1, Note::NoteType::RightHanded)};
        GameControlManager* d = LoadStage();
        EXPECT_TRUE(StepUntil([&] { return d->isPlaying; }));
        // The score manager is added once the stage is playing and then gets one frame before a
        // test uses it.
        score = engine::GameObject::Create("Score")->AddComponent<Game_ScoreManager>();
        score->m_gameController = d;
        engine::Runtime::Step(FRAME);
        chain = d->gameObject()->GetComponent<SongEndChain>();
        EXPECT_NE(chain, nullptr);
        return d;
    }
    static bool ReachedHub()
    {
        // The wait is bounded at 72 * 12 = 864, so a chain that never arrives fails the test
        // instead of hanging it.
        return StepUntil([] { return ActiveScene() == SongEndChain::HUB_SCENE; }, 72 * 12);
    }
    std::string StatsFile() const { return readFile(dir / "data" / "songstats.bin"); }

    Game_ScoreManager* score = nullptr;
    SongEndChain* chain = nullptr;
};

TEST_F(SongEndChainTest, AFinishedSongWritesResultsAndStatisticsThenGoesToTheResultsThroughTheHub)
{
    // The second play, of a chart without notes, finds the first one's file
    // (the same data folder) and adds to it; it is not a perfect play.
    struct Case {
        int notes, timesComplete, timesPerfect;
    };
    for (const Case& c : {Case{3, 1, 1}, Case{0, 2, 1}}) {
        const int notes = c.notes;
        SCOPED_TRACE(notes);
        GameControlManager* d = Play(notes);
        // Completed and perfect notes both equal the chart's count, so 3 of 3 is a perfect play.
        // With 0 of 0 the counts are equal too, yet timesPerfect has to stay at 1.
        score->notesCompleted = static_cast<float>(notes);
        d->TotalPerfectNotes = notes;
        Game_ScoreManager::CurrentGameScorePacket.TotalPerfectNotesScore = 300;
        Game_ScoreManager::CurrentGameScorePacket.TotalHittedNotes = notes;
        d->GameOver();
        ASSERT_TRUE(ReachedHub());
        EXPECT_EQ(Game_InfoProvider::NextSceneToLoad, "3.GameEnd");
        Game_InfoProvider* info = Game_InfoProvider::s_instance;
        EXPECT_EQ(info->NotesTotal, static_cast<float>(notes));
        EXPECT_GE(info->CurrentScore, 300);
        // The statistics file is written and reads back, also for a chart without notes.
        const std::string text = StatsFile();
        // A share worked out over zero notes would be 0 / 0, and NaN is not valid JSON.
        EXPECT_EQ(text.find("NaN"), std::string::npos) << text;
        UserSongStats back;
        ASSERT_TRUE(engine::json::read(text, back)) << text;
        const SongStat stat = back.GetStats(Game_InfoProvider::SongStatKey("Glass Road", "Ana", false));
        EXPECT_EQ(stat.TimesComplete, c.timesComplete);
        EXPECT_EQ(stat.TimesPerfect, c.timesPerfect);
        EXPECT_EQ(back.stageStats->at("01.Stage"), c.timesComplete);
        // Run by hand to give the next play a fresh stage. The SetUp after it keeps the calls
        // paired, because the framework runs TearDown once more when the test ends.
        TearDown();
        SetUp();
    }
}

TEST_F(SongEndChainTest, TheChainRunsInItsOrder)
{
    GameControlManager* d = Play(2);
    d->GameOver();
    ASSERT_TRUE(ReachedHub());
    const std::vector<std::string>& seen = SongEndChain::trace;
    ASSERT_GE(seen.size(), 6u);
    EXPECT_EQ(seen[0], "fade complete");
    // Only the start of this entry is compared, as the rest of its text may vary. The remaining
    // entries are matched as a whole, so a seventh step would fail the test.
    EXPECT_EQ(seen[1].rfind("results ", 0), 0u);
    EXPECT_EQ(std::vector<std::string>(seen.begin() + 2, seen.end()),
              (std::vector<std::string>{"statistics", "settings saved", "song stopped", "load 3.GameEnd"}));
}

TEST_F(SongEndChainTest, AFinishedPracticeRunGoesToTheMenuStageWithoutResults)
{
    // Set before Play, which loads the stage.
    inputs().PracticeMode = true;
    GameControlManager* d = Play(2);
    d->GameOver();
    ASSERT_TRUE(ReachedHub());
    EXPECT_EQ(Game_InfoProvider::NextSceneToLoad, "1.Room");
    EXPECT_EQ(Game_InfoProvider::s_instance->NotesTotal, 0);
    EXPECT_EQ(StatsFile().find("Glass Road"), std::string::npos);
}

TEST_F(SongEndChainTest, LeavingAFailedOutPlayWritesNothingButSavesTheSettings)
{
    GameControlManager* d = Play(2);
    d->ForceGameOver();
    d->isPlaying = false;
    // Changed on the driver only; leaving must carry it into the state object and the settings
    // file. 0.25 is exact in binary, so it can be searched for as text.
    d->musicVolume = 0.25f;
    chain->LeaveForMenu();
    chain->LeaveForMenu();  // once
    ASSERT_TRUE(ReachedHub());
    EXPECT_EQ(Game_InfoProvider::NextSceneToLoad, "1.Room");
    EXPECT_EQ(StatsFile().find("Glass Road"), std::string::npos);
    EXPECT_FLOAT_EQ(Game_InfoProvider::s_instance->MusicVolume, 0.25f);
    EXPECT_NE(readFile(dir / "data" / "settings.bin").find("0.25"), std::string::npos);
}

}  // namespace
}  // namespace orvex::testing
