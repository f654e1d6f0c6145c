/*
 * Turns song statistics and party scores into JSON text and back, all in memory, and checks how
 * their lists are written. Each list becomes an object with a "$id" and its "$values", numbered
 * from 1 in the order the text is written. Reading accepts that form as well as a plain array. The
 * tests compare exact pieces of text, so spacing and field order count too.
 */
#include "state/PartyModeModel.h"
#include "state/UserSongStats.h"

#include <gtest/gtest.h>

namespace {

using orvex::NumberedList;

TEST(ScoreFiles, ListsAreNumberedInWritingOrderAcrossTheFile)
{
    orvex::UserSongStats stats;
    stats.Init();
    orvex::SongStat a;
    a.BestScore = 10;
    a.GoodHitPecent = 2.0f;
    a.DifficultiesMap = NumberedList<std::int32_t>{0, 1, 0, 0, 0, 0};
    (*stats.statsBySong)["a"] = a;
    (*stats.statsBySong)["b"] = orvex::SongStat{};
    (*stats.totalPerfectSongsByDiff)["Master"] = NumberedList<std::string>{"a"};
    const std::string text = stats.SerializeToJSON();

    // "a": its DifficultiesMap is list 1; "b" has no lists; the Master list is 2.
    EXPECT_NE(text.find("\"ModifiersUseCount\": null,\n      \"DifficultiesMap\": {\n        \"$id\": \"1\",\n"
                        "        \"$values\": [\n          0,\n          1,"),
              std::string::npos)
        << text;
    EXPECT_NE(text.find("\"Master\": {\n      \"$id\": \"2\",\n      \"$values\": [\n        \"a\"\n      ]\n    }"),
              std::string::npos)
        << text;
    // A whole float keeps its decimal part, so 2 is written as 2.0.
    EXPECT_NE(text.find("\"GoodHitPecent\": 2.0,"), std::string::npos);
    // Numbering starts again with every file.
    EXPECT_EQ(stats.SerializeToJSON(), text);

    orvex::UserSongStats back;
    // Reading and writing again must give the same text, which shows that nothing is lost and that
    // the numbers come out the same.
    ASSERT_TRUE(engine::json::read(text, back));
    EXPECT_EQ(back.SerializeToJSON(), text);
}

TEST(ScoreFiles, ListsReadInNumberedAndPlainForm)
{
    const char* text = R"({
        "partyScores": {
            "Song-Expert": {"$id": "1", "$values": [{"username": "ann", "score": 900, "timeStamp": 1700000000}]},
            "Song-Easy": [{"username": "bo", "score": 5}],
            "Song-Hard": {"$ref": "1"}
        }
    })";
    orvex::PartyModeModel model;
    ASSERT_TRUE(engine::json::read(text, model));
    ASSERT_TRUE(model.partyScores);
    EXPECT_EQ(model.partyScores->at("Song-Expert").at(0).username, "ann");
    EXPECT_EQ(model.partyScores->at("Song-Expert").at(0).timeStamp, 1700000000);
    EXPECT_EQ(model.partyScores->at("Song-Easy").at(0).score, 5);
    // A reference to an earlier list is not followed: "Song-Hard" names list 1, which has one
    // score, yet it reads as an empty list.
    EXPECT_TRUE(model.partyScores->at("Song-Hard").empty());

    const std::string written = model.SerializeToJSON();
    // The songs are written sorted by key, not in the order they were read, so "Song-Easy" takes
    // number 1 and "Song-Expert", which had it before, takes 2.
    EXPECT_NE(written.find("\"Song-Easy\": {\n      \"$id\": \"1\","), std::string::npos) << written;
    EXPECT_NE(written.find("\"Song-Expert\": {\n      \"$id\": \"2\","), std::string::npos) << written;
}

TEST(ScoreFiles, AMissingSongReadsAsZero)
{
    orvex::UserSongStats stats;
    // Init is not called here, so the look-up must cope with a fresh object and still leave the
    // song map in place.
    orvex::SongStat stat = stats.GetStats("nothing here");
    EXPECT_EQ(stat.BestScore, 0);
    EXPECT_FALSE(stat.DifficultiesMap.has_value());
    EXPECT_TRUE(stats.statsBySong.has_value());
}

}  // namespace
