/*
 * Runs the game server client against a local https server and checks the login, the score uploads
 * and the simple leaderboard calls from both ends: the requests the server recorded, and the
 * state, log and store boards the client left. The login exchange supplies the session cookie and
 * key that later requests depend on. Work completes during frames, so a test starts a call, runs
 * some frames and then looks at the result. Script replaces the server's normal answer on one
 * path, for a given number of requests or, without a number, for those that follow.
 */
#include "online/server/GameServerTestFixture.h"

#include "engine/web/LocalServer.h"
#include "state/Game_InfoProvider.h"

#include <nlohmann/json.hpp>

#include <atomic>

namespace statetest {
namespace {

namespace P = orvex::GameServerProtocol;

TEST_F(GameServerTest, TheLoginSendsItsFormThenReadsBothListsWithTheSessionCookie)
{
    server->multiplayerBanned = 2;
    // The two replies spell the list key, Id, Name and Featured in different cases, and the reader
    // has to accept them alike.
    server->challengesJson = R"({"challenges":[{"Id":1,"Name":"low","Featured":0},{"id":2,"name":"top","featured":5},)"
                             R"({"Id":3,"Name":"store only","OculusLeaderboard":"GlassRoad-Hard","Featured":9}]})";
    server->finishedJson = R"({"Challenges":[{"Id":4,"EndDate":"2026-01-02"},{"Id":5,"EndDate":"2026-03-01"}]})";
    Login();
    EXPECT_EQ(completed, 1);

    const auto requests = server->Requests();
    ASSERT_EQ(requests.size(), 3u);
    const auto& exchange = requests[0];
    EXPECT_EQ(exchange.method, "POST");
    EXPECT_EQ(exchange.path, P::EXCHANGE_PATH);
    const std::vector<std::pair<std::string, std::string>> form = {{"authType", "1"},
                                                                   {"playerId", "1234567890"},
                                                                   {"nonce", "proof-n0nce"},
                                                                   {"friends", "7,9"},
                                                                   {"name", "ana_vr"}};
    // Comparing the whole vector also fixes the order of the fields and rules out an extra or
    // repeated one.
    EXPECT_EQ(exchange.form, form);
    EXPECT_EQ(exchange.Header("user-agent"), P::USER_AGENT);
    EXPECT_EQ(exchange.HeaderCount("cookie"), 0u) << "no session yet";
    for (std::size_t i : {1u, 2u}) {
        EXPECT_EQ(requests[i].method, "GET");
        EXPECT_EQ(requests[i].HeaderCount("cookie"), 1u);
        EXPECT_EQ(requests[i].Header("cookie"), "connect.sid=sess-cookie");
        EXPECT_EQ(requests[i].Header("user-agent"), P::USER_AGENT);
    }
    EXPECT_EQ(requests[1].path, P::CHALLENGES_PATH);
    EXPECT_EQ(requests[2].path, P::FINISHED_CHALLENGES_PATH);

    auto* client = GameServerClient::s_instance;
    EXPECT_TRUE(client->IsConnectedToLeaderboardAPI);
    // SALTED_KEY holds a value derived from SECRET, the reply's key and the player id, not the
    // reply's key itself.
    EXPECT_EQ(LMC::SALTED_KEY, P::SessionKey(SECRET, "k3y", "1234567890"));
    EXPECT_EQ(info->UserMultiplayerBanStatus, 2);
    // On the headset store the store-only challenge stays; highest Featured first.
    ASSERT_EQ(client->InGameChallenges.challengesList.size(), 3u);
    EXPECT_EQ(client->InGameChallenges.challengesList[0].Id, 3);
    EXPECT_EQ(client->InGameChallenges.challengesList[1].Name, "top");
    ASSERT_EQ(client->InGameChallenges.finishedChallengesList.size(), 2u);
    EXPECT_EQ(client->InGameChallenges.finishedChallengesList[0].Id, 5) << "newest end first";
    EXPECT_TRUE(client->InGameChallenges.finishedChallengesList[0].IsFinished);
    EXPECT_EQ(logText(), "");
}

TEST_F(GameServerTest, AFinishedPlayUploadsItsEncryptedRecordFieldByFieldAndWritesTheStoreBoard)
{
    Login();
    FinishedPlay();
    Game_InfoProvider::SetHoloMode(true);
    info->TrySendScoreToLeaderboard();
    Frames(4);

    const auto uploads = Uploads();
    ASSERT_EQ(uploads.size(), 1u);
    const auto& up = uploads[0];
    // The record travels as one encrypted field; plain is its decrypted text, which the JSON
    // checks below read.
    ASSERT_EQ(up.form.size(), 1u);
    EXPECT_EQ(up.form[0].first, "data");
    EXPECT_EQ(up.HeaderCount("expect"), 0u) << "no continue handshake on the play upload";
    EXPECT_EQ(up.Header("cookie"), "connect.sid=sess-cookie");
    EXPECT_EQ(up.Header("user-agent"), P::USER_AGENT);
    EXPECT_EQ(up.form[0].second.find_first_of("abcdef"), std::string::npos) << "upper-case hex";

    const auto j = nlohmann::json::parse(up.plain);
    const auto& i = j.at("LeaderboardInfo");
    EXPECT_EQ(i.at("SongHash"), "song-hash");
    EXPECT_EQ(i.at("SongName"), "Glass Road");
    EXPECT_EQ(i.at("SongSubName"), "");
    EXPECT_EQ(i.at("SongAuthorName"), "Mira");
    EXPECT_EQ(i.at("LevelAuthorName"), "") << "a built-in song";
    EXPECT_EQ(i.at("BPM"), 0);
    EXPECT_EQ(i.at("Difficulty"), 2);
    EXPECT_EQ(i.at("Mode"), 0);
    EXPECT_EQ(i.at("MaxScore"), 0);
    EXPECT_EQ(i.at("MaxCombo"), 10) << "the chart's notes";
    EXPECT_EQ(i.at("Challenge"), 0);
    const auto& s = j.at("ScoreInfo");
    EXPECT_EQ(s.at("BaseScore"), 950);
    EXPECT_EQ(s.at("NotesHit"), 10);
    EXPECT_EQ(s.at("Modifiers"), 64);
    // Despite their names these are shares from 0 to 1: 0.3, 0.1 and 0.6 of the 10 notes, adding
    // up to 1.
    EXPECT_DOUBLE_EQ(s.at("GoodHitPercent").get<double>(), 0.3);
    EXPECT_DOUBLE_EQ(s.at("PoorHitPercent").get<double>(), 0.1);
    EXPECT_DOUBLE_EQ(s.at("PerfectHitPercent").get<double>(), 0.6);
    EXPECT_EQ(s.at("PunchIntensityAvg"), 0.0);
    // The combo reached in the play, unlike the field of the same name in LeaderboardInfo, which
    // is 10 for the chart.
    EXPECT_EQ(s.at("MaxCombo"), 7);
    EXPECT_EQ(s.at("HMD"), orvex::HMD::Quest2);

    const auto board = StoreBoard("GlassRoad-Hard");
    ASSERT_EQ(board.size(), 1u);
    // The store board takes a different figure from the upload's BaseScore of 950.
    EXPECT_EQ(board[0].score, 5000);

    // Nothing of the session or the upload's text reaches the log.
    const std::string log = logText();
    for (const std::string& secret : {SECRET, LMC::SALTED_KEY, std::string("sess-cookie"), std::string("proof-n0nce"),
                                      std::string("Glass Road\",")})
        EXPECT_EQ(log.find(secret), std::string::npos) << secret;
}

// The two kinds of request treat an empty session cookie differently: the upload drops the header,
// while the list request sends the cookie's name with nothing after the equals sign.
TEST_F(GameServerTest, AnUploadLeavesTheCookieOutWhileTheSessionHasNone)
{
    server->cookie = "";
    Login();
    FinishedPlay();
    info->TrySendScoreToLeaderboard();
    Frames(4);
    ASSERT_EQ(Uploads().size(), 1u);
    EXPECT_EQ(Uploads()[0].HeaderCount("cookie"), 0u);
    EXPECT_EQ(server->RequestsTo(P::CHALLENGES_PATH)[0].Header("cookie"), "connect.sid=")
        << "the lists always carry it";
}

TEST_F(GameServerTest, ABaseScoreOfZeroSendsNothingWhileAChallengeWithoutNotesSendsZeroShares)
{
    Login();
    FinishedPlay();
    // An empty packet makes the base score 0, which holds back both the upload and the store
    // board.
    orvex::Game_ScoreManager::CurrentPlayTotals.packet = {};
    info->TrySendScoreToLeaderboard();
    Frames(4);
    EXPECT_TRUE(Uploads().empty());
    EXPECT_TRUE(StoreBoard("GlassRoad-Hard").empty());

    // A chart without notes: 0 of 0 is a share of 0, never a NaN JSON cannot carry.
    info->NotesTotal = 0;
    orvex::OrvexChallenge challenge;
    challenge.Id = 31;
    challenge.LeaderboardHash = "challenge-hash";
    // Building the record directly bypasses the send, so the zero base score set above does not
    // get in the way. The library writes a NaN as null, which would fail the comparisons with 0.0.
    const auto data = GameServerClient::BuildChallengeUpload(*info, challenge);
    const auto j = nlohmann::json::parse(data.ToJson());
    EXPECT_EQ(j["ScoreInfo"]["GoodHitPercent"], 0.0);
    EXPECT_EQ(j["ScoreInfo"]["PerfectHitPercent"], 0.0);
    EXPECT_EQ(j["LeaderboardInfo"]["Challenge"], 31);
}

TEST_F(GameServerTest, AFailingUploadGoesOutThreeTimesThenWritesTheLimitLineUntilReArmed)
{
    Login();
    FinishedPlay();
    // Without a count the 500 answers each upload that follows: the first send and two retries use
    // up the three tries, and the limit line comes after the third.
    server->Script(P::UPLOAD_PATH, TestGameServer::Reply::Status(500));
    info->TrySendScoreToLeaderboard();
    Frames(12);
    EXPECT_EQ(Uploads().size(), 3u);
    const std::string limit = "The maximun num of attempts for score upload was reached. Song: Glass Road - User "
                              "ana_vr id 1234567890";
    EXPECT_EQ(LogCount(limit), 1);
    EXPECT_EQ(LogCount("Error While Sending: HTTP status 500 ok"), 3);
    EXPECT_TRUE(StoreBoard("GlassRoad-Hard").empty()) << "a retried score writes no store board";

    // Re-arming gives the same score three new tries, so the totals go from 3 uploads to 6 and
    // from one limit line to two.
    info->ClearRetryAttemps();
    info->TrySendScoreToLeaderboard();
    Frames(12);
    EXPECT_EQ(Uploads().size(), 6u);
    EXPECT_EQ(LogCount(limit), 2);
}

TEST_F(GameServerTest, ASuccessfulRetryWritesNoStoreBoardAndNonStopPlayNeverRetries)
{
    Login();
    FinishedPlay();
    // One 500, then the normal answer: the second upload succeeds, yet the store board stays empty
    // because that send was a retry.
    server->Script(P::UPLOAD_PATH, TestGameServer::Reply::Status(500), 1);
    info->TrySendScoreToLeaderboard();
    Frames(8);
    EXPECT_EQ(Uploads().size(), 2u);
    EXPECT_TRUE(StoreBoard("GlassRoad-Hard").empty());

    info->ClearRetryAttemps();
    // On non-stop play the 503 is not retried, and with no retry under way the store board is
    // written even though the upload failed. The total of 3 includes the two sends above.
    info->isOnNonStopPlay = true;
    server->Script(P::UPLOAD_PATH, TestGameServer::Reply::Status(503));
    info->TrySendScoreToLeaderboard();
    Frames(8);
    EXPECT_EQ(Uploads().size(), 3u) << "one send, no retry";
    EXPECT_EQ(StoreBoard("GlassRoad-Hard").size(), 1u) << "no retry under way: the store board is written";
}

// A challenge play produces two records, one for the challenge and one for the song itself. The
// song's upload starts after the challenge's has ended, by success or by using up its tries, and
// each keeps its own count.
TEST_F(GameServerTest, AChallengePlaySendsTheChallengeWithItsRetriesThenTheSongScoreAlone)
{
    server->challengesJson =
        R"({"Challenges":[{"Id":31,"Name":"Weekly","SongName":"Glass Road","SongAuthorName":"Mira",)"
        R"("Difficulty":3,"Mode":1,"LeaderboardHash":"challenge-hash","OculusLeaderboard":"Weekly-Board"}]})";
    Login();
    auto* client = GameServerClient::s_instance;
    // A position in the list, not the challenge's Id of 31.
    client->CurrentSelectedChallengeIndex = 0;
    FinishedPlay();
    info->OnChallengePlay = true;
    // Two failures use up two of the three tries, so the challenge goes out three times and the
    // song once, four uploads in all.
    server->Script(P::UPLOAD_PATH, TestGameServer::Reply::Status(500), 2);
    info->TrySendScoreToLeaderboard();
    Frames(16);

    // The field holds the challenge's id, and 0 marks the plain song score, so this tells the two
    // records apart.
    auto challengeOf = [](const TestGameServer::Request& r) {
        return nlohmann::json::parse(r.plain)["LeaderboardInfo"]["Challenge"].get<int>();
    };
    auto uploads = Uploads();
    ASSERT_EQ(uploads.size(), 4u);
    EXPECT_EQ(challengeOf(uploads[0]), 31);
    EXPECT_EQ(challengeOf(uploads[1]), 31);
    EXPECT_EQ(challengeOf(uploads[2]), 31) << "the song score waits for the challenge's retries";
    EXPECT_EQ(challengeOf(uploads[3]), 0);
    // Hash, difficulty and mode come from the challenge entry, not from the played song, which
    // FinishedPlay sets up with difficulty 2 and mode 0.
    const auto challengeRecord = nlohmann::json::parse(uploads[0].plain)["LeaderboardInfo"];
    EXPECT_EQ(challengeRecord["SongHash"], "challenge-hash");
    EXPECT_EQ(challengeRecord["Difficulty"], 3);
    EXPECT_EQ(challengeRecord["Mode"], 1);
    EXPECT_EQ(client->InGameChallenges.filteredChallengeList[0].IsUserParticipating, true);
    // The challenge's board is written although its upload was retried, unlike the board of a
    // plain song score.
    EXPECT_EQ(StoreBoard("Weekly-Board").size(), 1u);

    // The song score's own retries resend the song score only, three times at most.
    info->ClearRetryAttemps();
    server->Script(P::UPLOAD_PATH, TestGameServer::Reply::Status(500));
    uploads.clear();
    client->SendScore(*info, true);  // as a new challenge play's upload would
    Frames(30);
    uploads = Uploads();
    ASSERT_GE(uploads.size(), 4u + 3u);
    const std::size_t challengeSends = 3, songSends = 3;
    int challenge = 0, song = 0;
    // Uploads returns everything since the start of the test, so the first four, from the play
    // above, are skipped. Of the rest, 3 are the challenge's and 3 the song's: the song still goes
    // out after the challenge has failed for good.
    for (std::size_t k = 4; k < uploads.size(); ++k) (challengeOf(uploads[k]) == 31 ? challenge : song)++;
    EXPECT_EQ(static_cast<std::size_t>(challenge), challengeSends);
    EXPECT_EQ(static_cast<std::size_t>(song), songSends) << "each upload has its own three tries";
}

// Each case ends in the same state: completed goes up by one, the key is empty, the client is not
// connected, the current list is empty, and one log line gives the cause without the key, the
// cookie or the nonce.
TEST_F(GameServerTest, BadAnswersToTheLoginLogOneLineClearTheKeyAndEndWithEmptyLists)
{
    struct Case {
        const char* what;
        TestGameServer::Reply reply;
        bool badBase;
        const char* cause;  // a part of the log line
    };
    TestGameServer::Reply tooBig;
    // One byte over the limit of 1048576 that the log line names.
    tooBig.size = 1024 * 1024 + 1;
    TestGameServer::Reply held;
    held.hold = true;
    TestGameServer::Reply dropped;
    dropped.drop = true;
    auto notJson = TestGameServer::Reply::Body(200, "<html>busy</html>");
    auto noKey = TestGameServer::Reply::Body(200, R"({"cookie":"c"})");
    // A reply that tries to write a log line of its own, with bytes a log cannot hold.
    auto forged = TestGameServer::Reply::Body(200, std::string("busy\r\nGame server login refused\0\xFF\\", 34));
    auto error = TestGameServer::Reply::Body(500, R"({"key":"k3y","cookie":"sess-cookie"})");
    const Case cases[] = {
        {"refused", TestGameServer::Reply::Status(200), true, "Cannot connect to destination host"},
        {"HTTP error", error, false, "HTTP status 500, server response {\"key\":\"***\",\"cookie\":\"***\"}"},
        {"time-out", held, false, "Request timeout"},
        {"not JSON", notJson, false, "server response <html>busy</html>, error the reply holds no key"},
        {"no key", noKey, false, "error the reply holds no key"},
        {"forged line", forged, false, "server response busy\\x0D\\x0AGame server login refused\\x00\\xFF\\x5C, error"},
        {"too large", tooBig, false, "Reply larger than 1048576 bytes"},
        {"dropped", dropped, false, "for ana_vr: "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        fs::remove(errorLog());
        // A leftover key and two list entries, so the checks after the login prove that the
        // failure cleared them.
        LMC::SALTED_KEY = "stale";
        GameServerClient::s_instance->InGameChallenges.challengesList.resize(2);
        // Only the held reply should run into the time-out: a short one on every case turns a slow
        // answer on a loaded machine into a time-out and the wrong log line.
        GameServerClient::settings().timeoutSeconds = c.reply.hold ? 0.5 : 10;
        GameServerClient::settings().baseAddress =
            c.badBase ? "https://127.0.0.1:" + std::to_string(ClosedPort()) : server->Base();
        server->Script(P::EXCHANGE_PATH, c.reply, 1);
        const int before = completed;
        Login();
        server->Release();
        EXPECT_EQ(completed, before + 1);
        EXPECT_EQ(LMC::SALTED_KEY, "");
        EXPECT_FALSE(GameServerClient::s_instance->IsConnectedToLeaderboardAPI);
        EXPECT_TRUE(GameServerClient::s_instance->InGameChallenges.challengesList.empty());
        const auto lines = LogMessages(logText());
        ASSERT_EQ(lines.size(), 1u) << logText();
        EXPECT_NE(lines[0].find(c.cause), std::string::npos) << lines[0];
        EXPECT_EQ(lines[0].find("k3y"), std::string::npos);
        EXPECT_EQ(lines[0].find("sess-cookie"), std::string::npos);
        EXPECT_EQ(lines[0].find("proof-n0nce"), std::string::npos);
    }
}

TEST_F(GameServerTest, ACertificateOfAnotherAuthorityIsAConnectionErrorAndHttpIsRefused)
{
    const auto other = orvex::testing::TestCertificates::Make("Another CA");
    writeFile(m_tmp.path() / "other-ca.pem", other.caPem);
    // The client now trusts an authority that did not sign the server's certificate, so TLS fails
    // before a request is sent.
    GameServerClient::settings().caFile = (m_tmp.path() / "other-ca.pem").string();
    Login();
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(LMC::SALTED_KEY, "");
    auto lines = LogMessages(logText());
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].rfind("The game server login exchange failed for ana_vr: ", 0), 0u) << lines[0];
    EXPECT_TRUE(server->Requests().empty()) << "the handshake never got as far as a request";

    fs::remove(errorLog());
    GameServerClient::settings().caFile = server->CaFile();
    // The address is turned down for its scheme and no request reaches the server, but the login
    // still ends, which takes completed to 2.
    GameServerClient::settings().baseAddress = "http://127.0.0.1:" + std::to_string(server->port());
    Login();
    EXPECT_EQ(completed, 2);
    EXPECT_EQ(LogMessages(logText()),
              std::vector<std::string>{"Game server login refused: the game server address is not https"});
    EXPECT_TRUE(server->Requests().empty());
}

TEST_F(GameServerTest, TheLoginFollowsNoRedirectAwayFromHttpsAndNoMoreThanFive)
{
    // A plain http server where a redirect would re-send the login's form in clear.
    orvex::testing::LocalServer clear;
    // Atomic because the handler runs on the server's own thread while the test reads the count.
    std::atomic<int> clearRequests{0};
    clear.server.Post(R"(/.*)", [&](const httplib::Request&, httplib::Response& res) {
        ++clearRequests;
        res.set_content(R"({"key":"k3y","cookie":"c"})", "application/json");
    });
    clear.Start();
    const std::string path = std::string("/api") + P::EXCHANGE_PATH;
    const std::string inClear = clear.Url(path);
    const std::string onHttps = server->Base() + path;
    struct Case {
        const char* what;
        TestGameServer::Reply reply;
        int times;
        bool loggedIn;
        std::size_t exchanges;  // requests the tests' server saw
    };
    // Five redirects and the final answer make 6 requests. With six redirects the sixth is not
    // followed, which also makes 6, so loggedIn is what tells the two cases apart.
    const Case cases[] = {
        {"307 to http", TestGameServer::Reply::Redirect(307, inClear), 1, false, 1},
        {"301 to http", TestGameServer::Reply::Redirect(301, inClear), 1, false, 1},
        {"five redirects on https", TestGameServer::Reply::Redirect(307, onHttps), 5, true, 6},
        {"six redirects on https", TestGameServer::Reply::Redirect(307, onHttps), 6, false, 6},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        server->Script(P::EXCHANGE_PATH, c.reply, c.times);
        LMC::SALTED_KEY = "";
        // Requests pile up over the cases, so each case counts the difference from here.
        const std::size_t seen = server->RequestsTo(P::EXCHANGE_PATH).size();
        const int before = completed;
        Login();
        EXPECT_EQ(completed, before + 1);
        EXPECT_EQ(!LMC::SALTED_KEY.empty(), c.loggedIn);
        EXPECT_EQ(server->RequestsTo(P::EXCHANGE_PATH).size() - seen, c.exchanges);
        EXPECT_EQ(clearRequests.load(), 0) << "nothing is sent in clear";
    }
}

// A list that fails does not fail the login: the client stays connected, both lists are empty, and
// each failure writes its own line in request order. The second body is valid JSON, but an array
// instead of an object.
TEST_F(GameServerTest, BadChallengeListsLeaveThemEmptyAndTheLoginStillEnds)
{
    server->Script(P::CHALLENGES_PATH, TestGameServer::Reply::Status(404));
    server->Script(P::FINISHED_CHALLENGES_PATH, TestGameServer::Reply::Body(200, "[1,2]"));
    Login();
    EXPECT_EQ(completed, 1);
    EXPECT_TRUE(GameServerClient::s_instance->IsConnectedToLeaderboardAPI);
    EXPECT_TRUE(GameServerClient::s_instance->InGameChallenges.challengesList.empty());
    EXPECT_TRUE(GameServerClient::s_instance->InGameChallenges.finishedChallengesList.empty());
    const auto lines = LogMessages(logText());
    ASSERT_EQ(lines.size(), 2u) << logText();
    EXPECT_EQ(lines[0], "There was a error getting the challenges list HTTP status 404");
    EXPECT_EQ(lines[1].rfind("There was a error getting the challenges list ", 0), 0u);
}

TEST_F(GameServerTest, StartingTheLoginAgainAbortsTheExchangeInFlight)
{
    // With this on, a frame would wait for the held exchange instead of returning while it is
    // still in flight.
    engine::Runtime::SetAwaitBackgroundWork(false);
    TestGameServer::Reply held;
    held.hold = true;
    server->Script(P::EXCHANGE_PATH, held, 1);
    GameServerClient::TryAutethicantingTheUser();
    // The first exchange reaches the server and hangs there.
    for (int i = 0; i < 2000 && server->RequestsTo(P::EXCHANGE_PATH).empty(); ++i) {
        engine::WebClient::Default().WaitForCompleted(std::chrono::milliseconds(5));
        Frame();
    }
    ASSERT_EQ(server->RequestsTo(P::EXCHANGE_PATH).size(), 1u);
    GameServerClient::TryAutethicantingTheUser();
    engine::Runtime::SetAwaitBackgroundWork(true);
    Frames(8);
    server->Release();
    // Frames after the release give a late ending of the first exchange the chance to show. The
    // empty log also proves that an abort is not reported as an error.
    Frames(4);
    EXPECT_EQ(completed, 1) << "only the second login ends";
    EXPECT_EQ(server->RequestsTo(P::EXCHANGE_PATH).size(), 2u);
    EXPECT_FALSE(LMC::SALTED_KEY.empty());
    EXPECT_EQ(logText(), "");
}

}  // namespace
}  // namespace statetest

namespace statetest {
namespace {

namespace P = orvex::GameServerProtocol;

// The simple calls build their record from a name, a hash and a score instead of the state of a
// play. Their outcome arrives through two events in a later frame, and the latest error also stays
// in LeaderboardRequestErrorMessage and goes to the log.
TEST_F(GameServerTest, SimpleCallsSendTheirOwnRecordAndQueryTheGlobalBoardOfEveryModifier)
{
    auto* client = GameServerClient::s_instance;
    std::vector<std::string> errors;
    int done = 0;
    GameServerClient::OnSimpleLeaderboardRequestError.Add([&](const std::string& m) { errors.push_back(m); });
    GameServerClient::OnSimpleLeaderboardRequestCompleted.Add([&] { ++done; });

    // Not logged in: the error comes a frame later.
    client->TrySendSimpleScoreToLeaderboard("Demo", "hash-1", 10);
    client->TryGetSimpleLeaderboard("hash-1");
    // Nothing may have fired yet: a caller that subscribes right after the call can still receive
    // the error.
    EXPECT_TRUE(errors.empty());
    Frames(2);
    EXPECT_EQ(errors, (std::vector<std::string>{
                          "TrySendSimpleScoreToLeaderboard Error: User is not connected to leaderboard api",
                          "TryGetSimpleLeaderboard error: User is not connected to leaderboard api"}));
    EXPECT_EQ(client->LeaderboardRequestErrorMessage, errors.back());
    EXPECT_EQ(LogCount(errors.back()), 1);

    Login();
    client->TrySendSimpleScoreToLeaderboard("Demo", "hash-1", 10);
    Frames(3);
    const auto uploads = Uploads();
    ASSERT_EQ(uploads.size(), 1u);
    EXPECT_EQ(uploads[0].HeaderCount("user-agent"), 0u);
    EXPECT_EQ(uploads[0].Header("cookie"), "connect.sid=sess-cookie");
    const auto j = nlohmann::json::parse(uploads[0].plain);
    EXPECT_EQ(j["LeaderboardInfo"]["SongHash"], "hash-1");
    EXPECT_EQ(j["LeaderboardInfo"]["SongAuthorName"], "Orvex Tullas Engine");
    EXPECT_EQ(j["LeaderboardInfo"]["MaxCombo"], 1);
    EXPECT_EQ(j["ScoreInfo"]["BaseScore"], 10);
    EXPECT_EQ(j["ScoreInfo"]["GoodHitPercent"], 1.0);
    // The two refused calls before the login raised errors and no completion, so this is the
    // first.
    EXPECT_EQ(done, 1);

    client->TryGetSimpleLeaderboard("hash-1");
    Frames(3);
    const auto queries = server->RequestsTo("/game/leaderboard/hash-1/mode/0/difficulty/0/modifiers/-1/"
                                            "?hmd=0,1,2,4,8,16,32,64,128,256,512,1024");
    ASSERT_EQ(queries.size(), 1u);
    EXPECT_EQ(queries[0].Header("cookie"), "connect.sid=sess-cookie");
    EXPECT_EQ(queries[0].HeaderCount("user-agent"), 0u);
    EXPECT_EQ(done, 2);
    EXPECT_TRUE(client->SimpleLeaderBoardRequestResult.contains("Leaderboard"));

    // The scripted path has no query string, so a script matches on the path alone, while the
    // RequestsTo call above included the query.
    server->Script("/game/leaderboard/hash-1/mode/0/difficulty/0/modifiers/-1/", TestGameServer::Reply::Status(403));
    client->TryGetSimpleLeaderboard("hash-1");
    Frames(4);
    EXPECT_EQ(errors.back(), "SimpleLeaderboardRequest error: HTTP status 403");
    // The failed query clears the earlier result, so a caller cannot take the old board for the
    // new answer.
    EXPECT_TRUE(client->SimpleLeaderBoardRequestResult.is_null());
}

}  // namespace
}  // namespace statetest
