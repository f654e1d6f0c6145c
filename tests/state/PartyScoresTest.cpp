/*
 * Checks score boards, the list of last names and the choice of a player name, all in memory. Rows
 * enter a model through UpdateScore under a board key and come back from GetScores as a map from
 * rank to row. The name functions work only on their arguments and share nothing with the boards.
 */
#include "state/PartyModeModel.h"

#include <gtest/gtest.h>

namespace {

using orvex::PartyModeModel;
using orvex::ScoreUser;

ScoreUser Row(const std::string& name, int score, std::int64_t stamp)
{
    ScoreUser s;
    s.username = name;
    s.score = score;
    s.timeStamp = stamp;
    return s;
}

std::vector<std::string> Names(const std::map<int, ScoreUser>& board)
{
    std::vector<std::string> out;
    // The map iterates by ascending rank, so the names run from best to worst.
    for (const auto& [rank, row] : board) out.push_back(row.username);
    return out;
}

TEST(PartyScores, BoardsKeepTheBestTenNewerFirstOnTies)
{
    PartyModeModel model;
    const std::string key = PartyModeModel::BoardKey("Song", "Expert");
    EXPECT_EQ(key, "Song-Expert");
    // Fills the board exactly: p0 has 100 points and p9 has 190, with stamps 0 to 9.
    for (int i = 0; i < 10; ++i) model.UpdateScore(key, Row("p" + std::to_string(i), 100 + i * 10, i));
    model.UpdateScore(key, Row("low", 50, 100));  // below all ten: dropped
    EXPECT_EQ(model.partyScores->at(key).size(), 10u);
    model.UpdateScore(key, Row("tieOld", 150, 1));   // ties p5 (stamp 5): ranks below it
    model.UpdateScore(key, Row("tieNew", 150, 50));  // ranks above p5

    const auto board = model.GetScores(key);
    // Each tie pushed out the lowest row, first p0 with 100 and then p1 with 110. The three rows
    // with 150 points follow their stamps: 50, 5, 1.
    EXPECT_EQ(Names(board),
              (std::vector<std::string>{"p9", "p8", "p7", "p6", "tieNew", "p5", "tieOld", "p4", "p3", "p2"}));
    // Map keys count from 0 while position counts from 1.
    EXPECT_EQ(board.begin()->first, 0);
    EXPECT_EQ(board.at(0).position, 1);
    EXPECT_EQ(board.at(9).position, 10);
    // Stored rows keep position 0; only the ranked view numbers them.
    EXPECT_EQ(model.partyScores->at(key).at(0).position, 0);

    EXPECT_TRUE(model.GetScores("Nothing-Easy").empty());
}

TEST(PartyScores, LastNamesPutTheNewNameFirstAndDropTheOneSortingLast)
{
    std::vector<std::string> names;
    PartyModeModel::AddNameToUserList(names, "mia");
    PartyModeModel::AddNameToUserList(names, "al");
    EXPECT_EQ(names, (std::vector<std::string>{"al", "mia"}));
    PartyModeModel::AddNameToUserList(names, "mia");  // already there: not even moved
    EXPECT_EQ(names, (std::vector<std::string>{"al", "mia"}));

    names = {"j", "i", "h", "g", "f", "e", "d", "c", "b", "a"};
    // The ten old names are sorted and j, the last, is dropped; zed then goes in front, although
    // it would sort last itself.
    PartyModeModel::AddNameToUserList(names, "zed");
    EXPECT_EQ(names, (std::vector<std::string>{"zed", "a", "b", "c", "d", "e", "f", "g", "h", "i"}));
}

TEST(PartyScores, KeyboardTextGivesTheName)
{
    struct Case {
        const char* entered;
        const char* current;
        const char* name;
    } cases[] = {{"Ann", "Bo", "Ann"}, {"", "Bo", "Bo"}, {"", "", "None"}};
    for (const Case& c : cases) EXPECT_EQ(PartyModeModel::NameFromKeyboard(c.entered, c.current), c.name) << c.entered;
}

}  // namespace
