#include "online/server/GameServerTestFixture.h"
#include "online/server/Util_LeaderboardManager.h"
#include "state/Game_InfoProvider.h"

#include <nlohmann/json.hpp>

namespace statetest {
namespace {

using orvex::LeaderboardRows;
using orvex::ScoreUser;
using orvex::Util_LeaderboardInterface;
using orvex::Util_LeaderboardManager;
using Mode = orvex::OrvexSettings::ModifiersMode;

// The older board service on the tests' HTTPS server (under its "/api"),
// with a known salt and date, and an interface for the board "GlassRoad".
class LeaderboardServiceTest : public GameServerTest {
protected:
    void SetUp() override
    {
        GameServerTest::SetUp();
        auto& s = Util_LeaderboardManager::settings();
        s.baseAddress = server->Base() + "/api";
        s.salt = "ABCDEFG";
        s.caFile = server->CaFile();
        s.timeoutSeconds = 10;
        s.today = [] { return std::string("12/31/2026"); };
        Game_InfoProvider::HasInternetConection = true;
        info->CurrentDifficulty = orvex::TrackDifficulty::Hard;
        Game_InfoProvider::SetModifiersMode(Mode::Normal);
        Game_InfoProvider::SetModfierSubMode(0);
        board = engine::GameObject::Create("board")->AddComponent<Util_LeaderboardInterface>();
        board->leaderBoardName = "GlassRoad";
        board->LeaderboardUpdated.Add([this](Util_LeaderboardInterface*) { ++updates; });
        board->FriendsLeaderboardUpdated.Add([this](Util_LeaderboardInterface*) { ++friendUpdates; });
        board->Init();
        ASSERT_NE(board->leaderboardsManager(), nullptr);
    }
    void TearDown() override
    {
        Game_InfoProvider::HasInternetConection = false;
        Game_InfoProvider::PartyModeUserName.clear();
        Game_InfoProvider::PartyModeUserLastScore = 0;
        Game_InfoProvider::PartyModeUserLastTimeStamp = 0;
        GameServerTest::TearDown();
    }
    void List()
    {
        const int before = updates;
        board->CheckForUpdates();
        for (int i = 0; i < 30 && updates == before; ++i) Frame();
    }
    static std::string Name(const orvex::LeaderboardRow& row) { return std::get<ScoreUser>(row).username; }

    Util_LeaderboardInterface* board = nullptr;
    int updates = 0;
    int friendUpdates = 0;
};

TEST(LeaderboardServiceCodes, TokensAndModifierCodesMatchValuesWorkedByHand)
{
    EXPECT_EQ(Util_LeaderboardManager::ListToken("ABCDEFG", "GlassRoad", 2, 1, "12/31/2026"),
              "a64cee2d8ab9b337fe15cbacd0c9fdeb99c32d3c352da4988408592ee56130fb");
    EXPECT_EQ(Util_LeaderboardManager::UpdateToken("ABCDEFG", "GlassRoad", "ana_vr", 2, 3, 0, 950, "12/31/2026"),
              "8529ddfd139f7487384e58a168378b611cf2ac8a9fe18d9eb81e73345fba75f5");
    EXPECT_EQ(Util_LeaderboardManager::sha256_hash(""),
              "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855");
    const struct {
        Mode mode;
        int subMode;
        int code;
    } cases[] = {{Mode::Normal, 0, 1}, {Mode::Normal, 1, 3},       {Mode::Challenge, 2, 3}, {Mode::Boxing, 0, 5},
                 {Mode::Boxing, 1, 2}, {Mode::BoxingNormal, 0, 5}, {Mode::None, -1, 5}};
    for (const auto& c : cases)
        EXPECT_EQ(Util_LeaderboardManager::ModifierCode(c.mode, c.subMode), c.code)
            << static_cast<int>(c.mode) << " sub " << c.subMode;
    EXPECT_EQ(Util_LeaderboardManager::ShortDate(std::chrono::sys_days{std::chrono::year{2026} / 12 / 31}, "en-US"),
              "12/31/26");
}

TEST_F(LeaderboardServiceTest, TheListPostsItsJsonBodyAndFillsBothMapsInOrder)
{
    server->Script("/list/GlassRoad", TestGameServer::Reply::Body(
                                          200, R"({"status":"ok","errors":null,"data":{)"
                                               R"("scores":[{"username":"top","score":900,"position":1},)"
                                               R"({"username":"second","score":800,"position":2,"trackName":null}],)"
                                               R"("user":[{"username":"ana_vr","score":500,"position":7}]}})"));
    List();
    const auto requests = server->RequestsTo("/list/GlassRoad");
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].method, "POST");
    EXPECT_EQ(requests[0].Header("content-type"), "application/json");
    EXPECT_EQ(requests[0].body, R"({"modifier":1,"difficulty":2,"username":"ana_vr","date":"12/31/2026",)"
                                R"("TOKEN":"a64cee2d8ab9b337fe15cbacd0c9fdeb99c32d3c352da4988408592ee56130fb"})");
    EXPECT_FALSE(board->leaderboardQueryError);
    ASSERT_TRUE(board->SavedScores());
    ASSERT_EQ(board->SavedScores()->size(), 2u);
    EXPECT_EQ(Name(board->SavedScores()->at(0)), "top");
    EXPECT_EQ(Name(board->SavedScores()->at(1)), "second");
    ASSERT_EQ(board->SavedScoresUser()->size(), 1u);
    EXPECT_EQ(std::get<ScoreUser>(board->SavedScoresUser()->at(0)).position, 7);
    EXPECT_EQ(logText(), "");
}

TEST_F(LeaderboardServiceTest, FailedAndUnreadableRepliesReportAnErrorAndAServiceErrorDoesNot)
{
    const struct {
        TestGameServer::Reply reply;
        bool hasError;
        std::string logPart;
    } cases[] = {
        {TestGameServer::Reply::Status(500), true, "Leaderboards error HTTP status 500"},
        {TestGameServer::Reply::Body(200, R"({"status":"ok","data":{"scores":[{"username":"sec)"), true,
         "GlassRoad - Leaderboards error the reply is not readable at byte"},
        {TestGameServer::Reply::Body(200, R"({"status":"fail","errors":["board closed","x"],)"
                                          R"("data":{"scores":[{"username":"a"}]}})"),
         false, "GlassRoad - Leaderboards error board closed"},
    };
    for (const auto& c : cases) {
        board->RefreshInterface();
        board->Init();
        server->Script("/list/GlassRoad", c.reply, 1);
        List();
        EXPECT_EQ(board->leaderboardQueryError, c.hasError) << c.logPart;
        EXPECT_TRUE(!board->SavedScores() || board->SavedScores()->empty()) << c.logPart;
        EXPECT_NE(logText().find(c.logPart), std::string::npos) << logText();
        EXPECT_EQ(logText().find("\"sec"), std::string::npos) << "the body stays out of the log";
    }
    // Without a connection nothing is asked.
    const auto asked = server->RequestsTo("/list/GlassRoad").size();
    Game_InfoProvider::HasInternetConection = false;
    board->RefreshInterface();
    board->Init();
    List();
    EXPECT_TRUE(board->leaderboardQueryError);
    EXPECT_EQ(server->RequestsTo("/list/GlassRoad").size(), asked);
}

TEST_F(LeaderboardServiceTest, ThePartyBoardStandsForEveryListAndASubmitGoesIntoIt)
{
    info->orvexSettings->OnPartyMode = true;
    Game_InfoProvider::PartyModeUserName = "guest one";
    Util_LeaderboardManager::ScoreFlags flags;
    flags.usingGridScale = 1;
    flags.usingEnergy = 1;
    board->leaderboardsManager()->SubmitMatchScoresGlobal(640, flags);
    EXPECT_EQ(Game_InfoProvider::PartyModeUserLastScore, 640);
    EXPECT_GT(Game_InfoProvider::PartyModeUserLastTimeStamp, 0);
    List();
    EXPECT_TRUE(server->RequestsTo("/list/GlassRoad").empty());
    EXPECT_FALSE(board->leaderboardQueryError);
    ASSERT_TRUE(board->SavedScoresFriend());
    for (const auto* rows : {&*board->SavedScores(), &*board->SavedScoresUser(), &*board->SavedScoresFriend()}) {
        ASSERT_EQ(rows->size(), 1u);
        const auto& row = std::get<ScoreUser>(rows->begin()->second);
        EXPECT_EQ(row.username, "guest one");
        EXPECT_EQ(row.usingMirror, 1) << "mirror follows the grid-scale flag";
        EXPECT_EQ(row.usingOnelife, 1);
    }
}

TEST_F(LeaderboardServiceTest, ASubmitPostsTheUpdateBodyThenWritesTheStoreBoard)
{
    Game_InfoProvider::SetModfierSubMode(1);
    Util_LeaderboardManager::ScoreFlags flags;
    flags.wasPerfect = 1;
    flags.usingGridScale = 1;
    flags.usingSpeed = 1;
    board->leaderboardsManager()->SubmitMatchScoresGlobal(950, flags);
    Frames(6);
    const auto requests = server->RequestsTo("/update/GlassRoad");
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].Header("content-type"), "application/json");
    const auto body = nlohmann::ordered_json::parse(requests[0].body);
    std::vector<std::string> keys;
    for (auto it = body.begin(); it != body.end(); ++it) keys.push_back(it.key());
    const std::vector<std::string> order = {
        "modifier",      "difficulty",   "platform",       "username",       "score",        "date",
        "TOKEN",         "wasPerfect",   "usingAccuracy",  "usingBoxing",    "usingHolo",    "usingMirror",
        "usingNofail",   "usingSpeed",   "usingNotesize",  "usingObstacles", "usingOnelife", "usingRainbow",
        "usingCollSize", "mapperWinner", "streamerWinner", "usingGridScale", "gameVersion"};
    EXPECT_EQ(keys, order);
    EXPECT_EQ(body["modifier"], 3);
    EXPECT_EQ(body["platform"], 0);
    EXPECT_EQ(body["usingMirror"], 1);
    EXPECT_EQ(body["usingSpeed"], 1);
    EXPECT_EQ(body["TOKEN"], "8529ddfd139f7487384e58a168378b611cf2ac8a9fe18d9eb81e73345fba75f5");
    const auto store = StoreBoard("GlassRoad-Hard");
    ASSERT_EQ(store.size(), 1u);
    EXPECT_EQ(store[0].score, 950);
    EXPECT_EQ(nlohmann::json::parse(store[0].extraData)["wasPerfect"], 1);
}

TEST_F(LeaderboardServiceTest, TheStoreChainReadsPagesOfNineAndTopScoreNeverAsks)
{
    auto& store = engine::StorePlatform::Instance();
    for (int i = 0; i < 12; ++i)
        store.SeedLeaderboardEntry("GlassRoad-Hard",
                                   {static_cast<std::uint64_t>(100 + i), "p" + std::to_string(i), "", ""}, 1000 - i);
    board->leaderboardsManager()->CheckForUpdates();
    for (int i = 0; i < 20 && friendUpdates == 0; ++i) Frame();
    ASSERT_EQ(friendUpdates, 1);
    auto* manager = board->leaderboardsManager();
    ASSERT_TRUE(manager->m_highScores);
    EXPECT_EQ(manager->m_highScores->size(), 12u) << "two pages from the top";
    EXPECT_EQ(std::get<engine::LeaderboardEntry>(manager->m_highScores->at(9)).user.id, 109u);
    EXPECT_TRUE(manager->steamLeaderboardUp);

    Util_LeaderboardInterface* top = engine::GameObject::Create("top")->AddComponent<Util_LeaderboardInterface>();
    int topFriends = 0;
    top->FriendsLeaderboardUpdated.Add([&](Util_LeaderboardInterface*) { ++topFriends; });
    top->Init();
    top->leaderboardsManager()->QueryOculusBoards(Util_LeaderboardManager::LeaderboardType::FRIENDS);
    EXPECT_EQ(topFriends, 1) << "answered at once";
    EXPECT_TRUE(top->SavedScoresFriend() && top->SavedScoresFriend()->empty());
}

}  // namespace
}  // namespace statetest
