/*
 * Checks what the end of a song writes: the final score and combo, the per-song statistics record,
 * the force averages, and the decision to upload. The fixture builds a fresh info object with a
 * fixed song name and wall clock, and Finished() supplies the figures of a completed play. Tests
 * that file statistics call WriteResults first and RecordStatistics second on the same figures,
 * then read the outcome from the info object and from Game_InfoProvider's statics. The upload gate
 * is a pure decision on its flags and score, so its test needs no fixture.
 */
#include "play/SongEndResults.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/util/Crypto.h"
#include "notes/LocalStatsUser.h"
#include "state/Game_InfoProvider.h"
#include "state/UserSongStats.h"
#include "support/GameTestFixture.h"
#include "support/StatsUserIdFrom.h"

#include <gtest/gtest.h>

#include <chrono>

namespace {

using orvex::Game_InfoProvider;
using orvex::PlayFigures;
using orvex::SongEndResults;

class SongEndResultsTest : public orvex::testing::GameTest {
protected:
    void SetUp() override
    {
        GameTest::SetUp();
        // The links are static and outlive a test, so they are reset before Create() here and
        // again in TearDown.
        Game_InfoProvider::ResetLinks();
        // A fixed clock lets the statistics test compare LastTimePlayed with an exact number.
        engine::Time::SetWallClock(std::chrono::system_clock::from_time_t(1767225600), 0);
        info = Game_InfoProvider::Create();
        ASSERT_NE(info, nullptr);
        // The tests dereference songStats directly, so one is made when Create() leaves it null.
        if (!info->songStats) info->songStats = std::make_unique<orvex::UserSongStats>();
        info->TrackName = "Lantern Run";
        info->Author = "Mirela Voss";
        info->Scene = "01.Stage";
        info->LeaderboardName = "LanternBoard";
        info->CurrentDifficulty = orvex::TrackDifficulty::Expert;
    }
    void TearDown() override
    {
        GameTest::TearDown();
        Game_InfoProvider::ResetLinks();
    }

    // Builds a play with all hit notes perfect. The packet figures are picked so the final score
    // falls exactly on a half: 1000 + 201 = 1201, plus 5 for each of 10 hit notes is 1251, and
    // half of that is 625.5. The manager's own score of 123 is far from it, so a mix-up of the two
    // shows.
    static PlayFigures Finished(float total, float complete)
    {
        PlayFigures p;
        p.currentScore = 123;
        p.maxCombo = 40;
        p.notesTotal = total;
        p.notesComplete = complete;
        p.totals.TotalPerfectNotes = static_cast<int>(complete);
        p.totals.packet.TotalPerfectNotesScore = 1000;
        p.totals.packet.TotalGoodNotesScore = 201;
        p.totals.packet.TotalHittedNotes = 10;
        p.modifierValues = {5, 0.5f};
        return p;
    }

    Game_InfoProvider* info = nullptr;
};

TEST_F(SongEndResultsTest, FinalScoreComesFromThePacketAndReplacesTheManagersScore)
{
    info->HighScore = 50;
    const int score = SongEndResults::WriteResults(*info, Finished(20, 20));
    // 0.5 × (5 × 10 + 1201) = 625.5, halves to even.
    EXPECT_EQ(score, 626);
    EXPECT_EQ(info->CurrentScore, score);
    EXPECT_EQ(info->HighScore, 123);  // raised by the manager's score, not the final one
    EXPECT_EQ(info->MaxCombo, 40);
    EXPECT_TRUE(info->NewMaxCombo);
    EXPECT_EQ(info->NotesTotal, 20);
}

TEST_F(SongEndResultsTest, StatisticsAreFiledUnderTheHashedIdWithTheOldBoardKeyMoved)
{
    orvex::testing::StatsUserIdFrom user([] { return "u42"; });
    user.Use();
    info->songStats->Init();
    // This record sits under the leaderboard name, the old key. Its 3 completions must turn into 4
    // under the hashed id, and its best of 900 must survive a play of 700.
    orvex::SongStat old;
    old.TimesComplete = 3;
    old.BestScore = 900;
    (*info->songStats->statsBySong)["LanternBoard"] = old;

    PlayFigures play = Finished(475, 475);
    // 200 perfect hits of 475 notes give 42.105 percent. The play still counts as perfect because
    // all 475 notes were completed, so completion and hit quality are judged apart.
    play.totals.TotalPerfectNotes = 200;
    SongEndResults::WriteResults(*info, play);
    SongEndResults::RecordStatistics(*info, play, 700);

    const std::string id = engine::crypto::sha256Hex("u42-Lantern Run-Mirela Voss-OST");
    EXPECT_EQ(id.size(), 64u);
    const orvex::SongStat s = info->songStats->GetStats(id);
    EXPECT_EQ(s.TimesComplete, 4);
    EXPECT_EQ(s.BestScore, 900);
    EXPECT_EQ(s.TimesPerfect, 1);
    EXPECT_NEAR(s.PerfecHittPercent, 42.105f, 0.001f);
    EXPECT_EQ(s.LastTimePlayed, 1767225600);
    EXPECT_EQ(info->songStats->statsBySong->count("LanternBoard"), 0u);
    EXPECT_EQ(info->songStats->stageStats->at("01.Stage"), 1);
    EXPECT_EQ(Game_InfoProvider::PartyScoreTemp.score, 700);
    EXPECT_EQ(Game_InfoProvider::PartyScoreTemp.wasPerfect, 1);
    // The best before this play, for the results scene's comparison.
    EXPECT_EQ(info->LastHightScore, 0);  // the old key's record was not yet under the id
    // By now the record is under the id, so the previous best of 900 is saved for comparison
    // before 950 replaces it.
    SongEndResults::RecordStatistics(*info, play, 950);
    EXPECT_EQ(info->LastHightScore, 900);
    EXPECT_EQ(info->songStats->GetStats(id).BestScore, 950);
}

TEST_F(SongEndResultsTest, AChartWithoutNotesRecordsZeroSharesAndNoPerfectPlay)
{
    // With zero notes a plain share would be 0 / 0. A NaN would also spoil the saved statistics,
    // hence the check that the JSON text can be read back.
    PlayFigures play = Finished(0, 0);
    SongEndResults::WriteResults(*info, play);
    SongEndResults::RecordStatistics(*info, play, 0);
    EXPECT_EQ(Game_InfoProvider::PartyScoreTemp.wasPerfect, 0);
    const std::string text = info->songStats->SerializeToJSON();
    EXPECT_EQ(text.find("NaN"), std::string::npos) << text;
    orvex::UserSongStats back;
    EXPECT_TRUE(engine::json::read(text, back));
}

TEST_F(SongEndResultsTest, ForcePlayAveragesOverTheForceNotes)
{
    PlayFigures play = Finished(10, 10);
    play.notePunchThreshold = 2;
    // The two hands' sums are added and divided by the force notes: (30 + 14) / 20 = 2.2. That
    // equals the stored threshold, which makes exactly 100 percent.
    play.rightAverageVelocity = 30;
    play.leftAverageVelocity = 14;
    play.totalPunchNotes = 20;
    SongEndResults::WriteResults(*info, play);
    EXPECT_FLOAT_EQ(Game_InfoProvider::PunchIntesityThreshold, 2.2f);
    EXPECT_FLOAT_EQ(Game_InfoProvider::PuchForceAverage, 2.2f);
    EXPECT_FLOAT_EQ(SongEndResults::ForcePercent(2.2f, 2.2f), 100.0f);
    // A threshold of zero yields 0 percent instead of a division by zero.
    EXPECT_EQ(SongEndResults::ForcePercent(3, 0), 0.0f);

    play.totalPunchNotes = 0;  // no force notes: no average, not a division by zero
    SongEndResults::WriteResults(*info, play);
    EXPECT_EQ(Game_InfoProvider::PuchForceAverage, 0.0f);
}

// Without a platform the statistics key must not change between starts, or
// offline plays are filed where no later start finds them.
TEST_F(SongEndResultsTest, WithoutAPlatformTheStatisticsKeyUsesTheStoredLocalId)
{
    std::string platform;
    // The lambda holds platform by reference, so the assignment of "p7" further down changes the
    // id without another Install.
    orvex::LocalStatsUser::Install([&] { return platform; });
    const std::string offline = Game_InfoProvider::SongStatKey("A", "B", true);
    const std::string local = orvex::LocalStatsUser::Id(info->recordFolder());
    EXPECT_EQ(offline, engine::crypto::sha256Hex(local + "-A-B"));
    orvex::LocalStatsUser::Install([&] { return platform; });  // a later start
    EXPECT_EQ(Game_InfoProvider::SongStatKey("A", "B", true), offline);
    platform = "p7";
    // Once the platform gives an id it takes the place of the local one, and the key changes with
    // it.
    EXPECT_EQ(Game_InfoProvider::SongStatKey("A", "B", true), engine::crypto::sha256Hex("p7-A-B"));
}

TEST(SongEndUpload, OnlyARealFinishedPlayWithAScoreIsUploaded)
{
    using Gate = SongEndResults::UploadGate;
    // The one passing combination. Values are given by position, so reordering the gate's fields
    // would silently change their meaning here.
    const Gate ok{false, true, true, false, false, true, 1};
    EXPECT_TRUE(SongEndResults::ShouldUpload(ok));
    Gate g = ok;
    g.score = 0;
    EXPECT_FALSE(SongEndResults::ShouldUpload(g));
    // One flag is flipped at a time from the passing gate, so a refusal can only come from that
    // flag.
    for (bool Gate::*flag : {&Gate::canUpdateLeaderboard, &Gate::productionMode, &Gate::platformReady}) {
        g = ok;
        g.*flag = false;
        EXPECT_FALSE(SongEndResults::ShouldUpload(g));
    }
    for (bool Gate::*flag : {&Gate::partyMode, &Gate::practice, &Gate::experienceStage}) {
        g = ok;
        g.*flag = true;
        EXPECT_FALSE(SongEndResults::ShouldUpload(g));
    }
}

}  // namespace
