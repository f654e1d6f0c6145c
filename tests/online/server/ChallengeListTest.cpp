/*
 * Builds challenge lists from JSON text and store challenges, without a server, and checks the
 * join, sort, filter and log lines that result. The constructor fills the current list, its
 * filtered copy and the store lookup; SetFinishedChallenges then fills the finished list from a
 * reply of its own. Three tests share the fixture's reply, whose ids, Featured values and dates
 * run in different orders, so a wrong sort key shows. The last test covers two helpers that turn
 * dates and play modes into text.
 */
#include "online/server/ChallengePlay.h"
#include "online/server/OrvexChallenge.h"
#include "online/views/ChallengeItem.h"
#include "state/Game_InfoProvider.h"
#include "state/Strings.h"
#include "support/StateTestFixture.h"

#include <nlohmann/json.hpp>

namespace statetest {
namespace {

using orvex::OrvexChallenge;
using orvex::OrvexChallenges;

engine::Challenge StoreChallenge(std::uint64_t id, const std::string& board)
{
    engine::Challenge c;
    c.id = id;
    c.leaderboardApiName = board;
    return c;
}

std::vector<int> Ids(const std::vector<OrvexChallenge>& list)
{
    std::vector<int> ids;
    for (const auto& c : list) ids.push_back(c.Id);
    return ids;
}

class ChallengeListTest : public StateTest {
protected:
    void SetUp() override
    {
        StateTest::SetUp();
        auto* info = CreateProvider();
        if (info->orvexStrings) {
            // Pins the locale so that EndDateText gives English day and month names whatever the
            // machine's own culture is.
            info->orvexStrings->Languages["en"]["languageLocale"] = "en-US";
            orvex::Game_InfoProvider::SetCurrentLangString("en");
        }
    }
    void TearDown() override
    {
        // The culture is static state, so it is reset here to keep it from leaking into the next
        // test.
        orvex::Strings::ResetCulture();
        StateTest::TearDown();
    }
    // Challenge 1 (featured 1, store board "B1"), 2 (featured 5, no store
    // board), 3 (featured 3, "B1"), 4 (featured 0, "B2"); keys in other cases.
    const std::string reply = R"({"challenges":[
        {"Id":1,"Name":"one","featured":1,"OculusLeaderboard":"B1","EndDate":"2026-01-02"},
        {"ID":2,"name":"two","Featured":5,"EndDate":"2026-03-01T00:00:00Z",
         "StreamerScore":{"PlayerId":"77","Name":"streamer","ModifiedScore":4000}},
        {"Id":3,"Name":"three","Featured":3,"OculusLeaderboard":"B1","EndDate":"not a date"},
        {"Id":4,"Name":"four","Featured":0,"OculusLeaderboard":"B2","IsUserParticipating":true,"EndDate":"2025-12-31"}]})";
};

TEST_F(ChallengeListTest, TheListJoinsTheStoresChallengesSortsByFeaturedAndOffTheStoreKeepsOnlyItsOwn)
{
    const std::vector<engine::Challenge> store = {StoreChallenge(11, "B1"), StoreChallenge(12, "B1"),
                                                  StoreChallenge(13, "B3")};
    const OrvexChallenges onStore(reply, store, true);
    // Featured descends 5, 3, 1, 0, which gives the ids 2, 3, 1, 4.
    EXPECT_EQ(Ids(onStore.challengesList), (std::vector<int>{2, 3, 1, 4}));
    EXPECT_EQ(Ids(onStore.filteredChallengeList), Ids(onStore.challengesList));
    EXPECT_TRUE(onStore.finishedChallengesList.empty());
    // Three store challenges give two entries, B1 and B3: the lookup is keyed by board name and
    // holds B3 although no challenge in the reply uses it.
    ASSERT_EQ(onStore.oculusChallengesLookUp.size(), 2u);
    EXPECT_EQ(onStore.oculusChallengesLookUp.at("B1").id, 11u) << "the first of a board name wins";
    for (const auto& c : onStore.challengesList) {
        const bool joined = c.Id == 1 || c.Id == 3;
        ASSERT_EQ(c.OculusChallenge.has_value(), joined) << c.Id;
        if (joined) {
            EXPECT_EQ(c.OculusChallenge->id, 11u);
        }
    }
    ASSERT_TRUE(onStore.challengesList[0].StreamerScore);
    EXPECT_EQ(onStore.challengesList[0].StreamerScore->PlayerId, "77");
    // The result is a position in challengesList, not an id: B2 belongs to id 4, which sorts to
    // index 3. An empty name gives -1 even though id 2 has no board.
    EXPECT_EQ(onStore.GetChallengeByOculusLeaderbaordName("B2"), 3);
    EXPECT_EQ(onStore.GetChallengeByOculusLeaderbaordName("B9"), -1);
    EXPECT_EQ(onStore.GetChallengeByOculusLeaderbaordName(""), -1);

    const OrvexChallenges offStore(reply, store, false);
    // Off the store a challenge with a board name is left out, so id 2, which has none, remains.
    EXPECT_EQ(Ids(offStore.challengesList), std::vector<int>{2});
    const OrvexChallenges empty("", std::nullopt, true);
    EXPECT_TRUE(empty.challengesList.empty());
}

TEST_F(ChallengeListTest, TheFinishedListIsAllFinishedNewestFirstAndFilteredLikeTheCurrentOne)
{
    OrvexChallenges lists(reply, std::nullopt, true);
    lists.SetFinishedChallenges(reply, true);
    EXPECT_EQ(Ids(lists.finishedChallengesList), (std::vector<int>{2, 1, 4, 3})) << "an unreadable date goes last";
    for (const auto& c : lists.finishedChallengesList) EXPECT_TRUE(c.IsFinished);
    // A further call replaces the finished list instead of adding to it.
    lists.SetFinishedChallenges(reply, false);
    EXPECT_EQ(Ids(lists.finishedChallengesList), std::vector<int>{2});
    lists.SetFinishedChallenges("", true);
    EXPECT_TRUE(lists.finishedChallengesList.empty());
}

TEST_F(ChallengeListTest, RepliesThatDoNotReadLeaveTheListsEmptyAndLogOnlyWhereTheyBroke)
{
    // A cut-off object, an object where the list belongs, a string where the id should be a
    // number, and an array at the top level.
    for (const char* bad :
         {R"({"Challenges":[{"Id":1,"Name":"secret-token")", R"({"Challenges":{"Name":"secret-token"}})",
          R"({"Challenges":[{"Id":"secret-token"}]})", R"(["secret-token"])"}) {
        SCOPED_TRACE(bad);
        fs::remove(errorLog());
        OrvexChallenges lists(bad, std::vector<engine::Challenge>{StoreChallenge(1, "B1")}, true);
        EXPECT_TRUE(lists.challengesList.empty());
        EXPECT_TRUE(lists.filteredChallengeList.empty());
        EXPECT_TRUE(lists.oculusChallengesLookUp.empty());
        lists.SetFinishedChallenges(bad, true);
        EXPECT_TRUE(lists.finishedChallengesList.empty());
        const auto lines = LogMessages(logText());
        // One line comes from the constructor and one from SetFinishedChallenges. A JSON parser's
        // message can quote its input, so the reply's text has to be kept out of both.
        ASSERT_EQ(lines.size(), 2u) << logText();
        for (const auto& line : lines) {
            EXPECT_EQ(line.rfind("There was a error getting the challenges list ", 0), 0u) << line;
            EXPECT_EQ(line.find("secret-token"), std::string::npos) << line;
        }
    }
}

TEST_F(ChallengeListTest, TheFilterKeepsThePlayersOwnAndAJoinCountsOnce)
{
    OrvexChallenges lists(reply, std::nullopt, true);
    lists.ShowOnlyUserChallenges(true);
    EXPECT_EQ(Ids(lists.filteredChallengeList), std::vector<int>{4});
    lists.ShowOnlyUserChallenges(false);
    // The argument is a challenge id, not a position: index 2 holds id 1, but the entry that
    // changes is index 0, id 2.
    lists.SetChallengedAsPlayedByUser(2);
    lists.SetChallengedAsPlayedByUser(2);
    EXPECT_EQ(lists.challengesList[0].Participants, 1);
    EXPECT_TRUE(lists.challengesList[0].IsUserParticipating);
    lists.ShowOnlyUserChallenges(true);
    EXPECT_EQ(Ids(lists.filteredChallengeList), (std::vector<int>{2, 4}));
}

TEST_F(ChallengeListTest, EndDatesReadAsWeekdayMonthAndDayAndStagesFollowTheModes)
{
    EXPECT_EQ(orvex::ChallengeItem::EndDateText("2026-03-01T10:00:00Z"), "Sun, Mar 01");
    EXPECT_EQ(orvex::ChallengeItem::EndDateText("2025-12-31"), "Wed, Dec 31");
    EXPECT_EQ(orvex::ChallengeItem::EndDateText("tomorrow"), "");

    using orvex::ChallengePlay;
    struct Case {
        bool spin, spiral;
        const char* current;
        const char* stage;
    };
    // Spiral mode forces its own stage, with or without spin. Spin alone gives an empty name. With
    // neither, the current stage is kept unless its name contains Spiral, as in My Spiral Garden.
    for (const Case& c : std::vector<Case>{{false, false, "02.Neon Stage", "02.Neon Stage"},
                                           {false, false, "01.Spiral Stage", ""},
                                           {false, false, "My Spiral Garden", ""},
                                           {false, true, "02.Neon Stage", "01.Spiral Stage"},
                                           {true, false, "02.Neon Stage", ""},
                                           {true, true, "02.Neon Stage", "01.Spiral Stage"}})
        EXPECT_EQ(ChallengePlay::StageFor(c.spin, c.spiral, c.current), c.stage)
            << c.spin << c.spiral << " " << c.current;
}

}  // namespace
}  // namespace statetest
