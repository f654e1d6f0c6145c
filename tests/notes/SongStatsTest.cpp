/*
 * Checks the statistics kept for each song and stage, their JSON form, and the id file of the
 * local user. A test feeds plays to UpdateSongStat as a context, a song key, a score record, three
 * hit shares and a punch value, then the song name, an older key and the artist. GetStats and the
 * public maps show what was gathered. The small builders Play and On fill only the fields that
 * matter to a test.
 */
#include "engine/core/Log.h"
#include "engine/util/Json.h"
#include "state/UserSongStats.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

using orvex::ScoreUser;
using orvex::UserSongStats;
using Context = UserSongStats::PlayContext;

ScoreUser Play(int score, int perfect, std::int64_t stamp = 1700000000)
{
    ScoreUser s;
    s.score = score;
    s.wasPerfect = perfect;
    s.timeStamp = stamp;
    return s;
}

// A null tags pointer means there is no session, while an empty list means a session without tags;
// the pack lists treat the two differently. The context keeps only the pointer, so the list must
// live until the update has run.
Context On(int difficulty, int mode = 0, const std::vector<std::string>* tags = nullptr, bool custom = false)
{
    Context c;
    c.difficulty = difficulty;
    c.mode = mode;
    c.hasSession = tags != nullptr;
    c.tags = tags;
    c.isCustom = custom;
    return c;
}

TEST(SongStats, PlaysSumTheirSharesAndKeepTheStrictlyBestScore)
{
    UserSongStats stats;
    // A first play scoring 0 sets nothing of the best play.
    stats.UpdateSongStat(On(3, 2), "id", Play(0, 0, 10), 50, 30, 20, 90, "Song", "", "Ann");
    orvex::SongStat s = stats.GetStats("id");
    EXPECT_EQ(s.BestScore, 0);
    EXPECT_EQ(s.SelectedDifficulty, 0);
    EXPECT_EQ(s.SelectedMode, 0);

    stats.UpdateSongStat(On(4, 1), "id", Play(900, 1, 20), 100, 0, 0, 110, "Song", "", "Ann");
    stats.UpdateSongStat(On(2, 5), "id", Play(900, 0, 30), 10, 10, 10, 0, "Song v2", "", "Bo");  // a tie
    stats.UpdateSongStat(On(9, 5), "id", Play(100, 0, 40), 0, 0, 0, 0, "Song v2", "", "Bo");     // clamped to Custom
    s = stats.GetStats("id");
    EXPECT_EQ(s.TimesComplete, 4);
    EXPECT_EQ(s.TimesPerfect, 1);
    EXPECT_EQ(s.BestScore, 900);
    // The second 900 does not beat the first, so difficulty and mode stay those of the play that
    // reached it first.
    EXPECT_EQ(s.SelectedDifficulty, 4);
    EXPECT_EQ(s.SelectedMode, 1);
    // Shares and punch values are added up and not divided by the number of plays: 50 + 100 + 10 +
    // 0 = 160 and 90 + 110 + 0 + 0 = 200.
    EXPECT_FLOAT_EQ(s.PerfecHittPercent, 160);
    EXPECT_FLOAT_EQ(s.GoodHitPecent, 40);
    EXPECT_FLOAT_EQ(s.PoorHitPercent, 30);
    EXPECT_FLOAT_EQ(s.PunchIntesityAVG, 200);
    ASSERT_TRUE(s.DifficultiesMap);
    // One count for each difficulty index. The plays at 3, 4 and 2 count where they are, and the
    // one at 9 counts at the last index, 5.
    EXPECT_EQ(std::vector<std::int32_t>(*s.DifficultiesMap), (std::vector<std::int32_t>{0, 0, 1, 1, 1, 1}));
    // Name, artist and time follow the latest play, even though it scored only 100.
    EXPECT_EQ(s.SongName, "Song v2");
    EXPECT_EQ(s.SongArtist, "Bo");
    EXPECT_EQ(s.LastTimePlayed, 40);
}

TEST(SongStats, PerfectAndPackListsHoldEachSongOnce)
{
    UserSongStats stats;
    // PACK_ROCK stands first among the tags, yet the song is filed under PACK_RETRO: the order of
    // PackPriority decides, not that of the tags. "X" matches no pack.
    const std::vector<std::string> packed = {"X", "PACK_ROCK", "PACK_RETRO"};
    const std::vector<std::string> none;
    stats.UpdateSongStat(On(4, 0, &packed), "a", Play(5, 1), 100, 0, 0, 0, "A", "", "");
    stats.UpdateSongStat(On(4, 0, &packed), "a", Play(5, 1), 100, 0, 0, 0, "A", "", "");
    stats.UpdateSongStat(On(4, 0, &none, true), "b", Play(5, 0), 0, 0, 0, 0, "B", "", "");
    // With no matching tag and no custom flag the song falls to the third entry of PackPriority.
    stats.UpdateSongStat(On(1, 0, &none, false), "c", Play(5, 1), 0, 0, 0, 0, "C", "", "");
    stats.UpdateSongStat(On(1), "d", Play(5, 0), 0, 0, 0, 0, "D", "", "");  // no session: no pack count

    EXPECT_EQ(stats.GetStats("a").TimesPerfect, 2);
    EXPECT_EQ(std::vector<std::string>(stats.totalPerfectSongsByDiff->at("Master")), std::vector<std::string>{"a"});
    EXPECT_EQ(std::vector<std::string>(stats.totalPerfectSongsByDiff->at("Normal")), std::vector<std::string>{"c"});
    const auto& packs = *stats.totalPlayedSongsByPack;
    EXPECT_EQ(packs.size(), 3u);
    EXPECT_EQ(std::vector<std::string>(packs.at("PACK_RETRO")), std::vector<std::string>{"a"});  // first by priority
    EXPECT_EQ(std::vector<std::string>(packs.at("CUSTOM")), std::vector<std::string>{"b"});
    EXPECT_EQ(std::vector<std::string>(packs.at(UserSongStats::PackPriority()[2])), std::vector<std::string>{"c"});
}

TEST(SongStats, ARecordUnderTheOldKeyMovesToTheNewOne)
{
    UserSongStats stats;
    // Init comes first because the map is dereferenced directly below, before an update has run.
    stats.Init();
    orvex::SongStat old;
    old.TimesComplete = 7;
    old.BestScore = 300;
    (*stats.statsBySong)["OldBoard"] = old;
    orvex::SongStat stale;
    stale.TimesComplete = 99;
    (*stats.statsBySong)["new"] = stale;

    // The record under the older key replaces the one already under "new", and then the play is
    // added: 7 + 1 = 8, not 99 + 1. The moved best of 300 stands against the new 200.
    stats.UpdateSongStat(On(0), "new", Play(200, 0), 0, 0, 0, 0, "S", "OldBoard", "A");
    EXPECT_EQ(stats.statsBySong->count("OldBoard"), 0u);
    EXPECT_EQ(stats.GetStats("new").TimesComplete, 8);
    EXPECT_EQ(stats.GetStats("new").BestScore, 300);
    // An older record without the difficulty table gains one.
    EXPECT_EQ(stats.GetStats("new").DifficultiesMap->size(), 6u);
}

TEST(SongStats, StageCountsAccumulate)
{
    UserSongStats stats;
    stats.UpdateStageStat("01.Stage");
    stats.UpdateStageStat("01.Stage");
    stats.UpdateStageStat("02.Stage");
    EXPECT_EQ(stats.stageStats->at("01.Stage"), 2);
    EXPECT_EQ(stats.stageStats->at("02.Stage"), 1);
}

// A chart that finished with no notes used to divide by zero and store NaN,
// which the next start could not parse, losing every statistic.
TEST(SongStats, AChartWithoutNotesStoresZeroSharesAndTheFileReadsBack)
{
    // A total of 0 gives 0 without dividing. Otherwise the share is part over total times 100, so
    // 200 of 475 is about 42.105.
    EXPECT_EQ(UserSongStats::SharePercent(0, 0), 0.0f);
    EXPECT_FLOAT_EQ(UserSongStats::SharePercent(200, 475), 42.105263f);

    UserSongStats stats;
    const float nan = std::numeric_limits<float>::quiet_NaN();
    // NaN and infinity are passed in directly, past SharePercent, so the way from the update to
    // the JSON text has to keep them out by itself.
    stats.UpdateSongStat(On(1), "id", Play(0, 1), UserSongStats::SharePercent(0, 0), nan,
                         std::numeric_limits<float>::infinity(), 0, "S", "", "A");
    const std::string text = stats.SerializeToJSON();
    EXPECT_EQ(text.find("NaN"), std::string::npos) << text;
    EXPECT_EQ(text.find("Infinity"), std::string::npos) << text;
    EXPECT_NE(text.find("\"PerfecHittPercent\": 0.0,"), std::string::npos) << text;

    UserSongStats back;
    ASSERT_TRUE(engine::json::read(text, back));
    EXPECT_EQ(back.GetStats("id").TimesPerfect, 1);
    // Writing the read copy again must give the same text, which would show a field lost or
    // changed on the way.
    EXPECT_EQ(back.SerializeToJSON(), text);
}

}  // namespace

#include "notes/LocalStatsUser.h"
#include "support/TempDir.h"

namespace {

// The first call finds no file, so it has to make an id of 32 characters and store it. Overwriting
// the file then shows that later calls read and check it: unusable content leads to a new id,
// which is kept in turn.
TEST(LocalStatsUser, OneIdIsKeptAcrossStartsAndABrokenFileIsReplaced)
{
    orvex::testing::TempDir dir;
    const std::string folder = (dir / "records").string();
    const std::string first = orvex::LocalStatsUser::Id(folder);
    EXPECT_EQ(first.size(), 32u);
    EXPECT_EQ(orvex::LocalStatsUser::Id(folder), first);  // the next start finds the same id

    orvex::testing::writeFile(dir / "records" / orvex::LocalStatsUser::FILE_NAME, "not an id");
    const std::string second = orvex::LocalStatsUser::Id(folder);
    EXPECT_EQ(second.size(), 32u);
    EXPECT_NE(second, "not an id");
    EXPECT_EQ(orvex::LocalStatsUser::Id(folder), second);
}

}  // namespace
