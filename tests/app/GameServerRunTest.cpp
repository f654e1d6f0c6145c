#include "RunnerTestFixture.h"
#include "app/MenuPlayer.h"
#include "app/PlayReport.h"
#include "app/Runner.h"
#include "engine/core/Runtime.h"
#include "online/server/GameServerProtocol.h"
#include "online/support/TestGameServer.h"
#include "state/InfoProviderStatics.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace {

namespace P = orvex::GameServerProtocol;

// The login's shared secret of the tests' game servers.
const std::string SECRET(64, 'c');

// "Lantern Run" on Normal from start-up in `folder`, logged in to the started
// `server`; the secret is in the environment for the run only. `adjust`
// changes the run's options before it starts.
void PlayLoggedIn(const orvex::testing::TestGameServer& server, const std::filesystem::path& folder,
                  const std::function<void(orvex::RunOptions&)>& adjust = {})
{
    ::setenv("ORVEX_EXCHANGE_SECRET", SECRET.c_str(), 1);
    orvex::RunOptions run = orvex::testing::RunInFolder(folder);
    run.launch.song = "Lantern Run";
    run.launch.difficulty = "Normal";
    run.frameGuard = 72 * 60 * 5;
    run.gameServer = server.Base();
    run.caFile = server.CaFile();
    if (adjust) adjust(run);
    std::string error;
    const int code = orvex::RunGame(run, error);
    ::unsetenv("ORVEX_EXCHANGE_SECRET");
    EXPECT_EQ(code, orvex::EXIT_OK) << error;
}

// A whole run that logs in to the tests' game server once the platform is up
// and uploads the song's score at its end.
TEST(GameServerRun, ARunLogsInAndUploadsItsScore)
{
    orvex::testing::ResetForRun();
    orvex::testing::TempDir tmp;
    orvex::testing::TestGameServer server(tmp.path() / "server", SECRET);
    server.Start();
    PlayLoggedIn(server, tmp.path());
    EXPECT_TRUE(orvex::LastPlayOutcome().reachedResults);

    ASSERT_EQ(server.RequestsTo(P::EXCHANGE_PATH).size(), 1u);
    EXPECT_EQ(server.RequestsTo(P::EXCHANGE_PATH)[0].Field("name"), "orvex_player");
    EXPECT_EQ(server.RequestsTo(P::CHALLENGES_PATH).size(), 1u);
    const auto uploads = server.RequestsTo(P::UPLOAD_PATH);
    ASSERT_EQ(uploads.size(), 1u);
    const auto j = nlohmann::json::parse(uploads[0].plain);
    EXPECT_EQ(j["LeaderboardInfo"]["SongName"], "Lantern Run");
    EXPECT_EQ(j["ScoreInfo"]["BaseScore"].get<int>(), orvex::LastPlayOutcome().score);
    EXPECT_EQ(j["ScoreInfo"]["NotesHit"].get<int>(), orvex::LastPlayOutcome().perfect);

    const std::string log = orvex::testing::readFile(tmp.path() / "data" / "ErrorLog.txt");
    EXPECT_EQ(log.find(SECRET), std::string::npos);
    EXPECT_EQ(log.find("sess-cookie"), std::string::npos);
    engine::ResetEngine();
    orvex::InfoProviderStatics::ResetStatics();
}

// Viveport, and the arcade without its nonce, give the game server no user
// proof: the play goes on, nothing is uploaded, and the error log says why.
TEST(GameServerRun, APlatformWithoutAUserProofUploadsNothingAndTheErrorLogSaysWhy)
{
    struct Case {
        const char* platform;
        const char* line;
    };
    for (const Case c : {Case{"viveport", "Viveport gives no user proof: scores are not uploaded to the game server"},
                         Case{"arcade", "The arcade nonce is not set (ORVEX_ARCADE_NONCE): scores are not uploaded to "
                                        "the game server"}}) {
        SCOPED_TRACE(c.platform);
        orvex::testing::ResetForRun();
        orvex::testing::TempDir tmp;
        orvex::testing::TestGameServer server(tmp.path() / "server", SECRET);
        server.Start();
        ::unsetenv("ORVEX_ARCADE_NONCE");
        PlayLoggedIn(server, tmp.path(), [&c](orvex::RunOptions& run) { run.vrPlatform = c.platform; });
        EXPECT_TRUE(orvex::LastPlayOutcome().reachedResults);
        EXPECT_GT(orvex::LastPlayOutcome().score, 0);
        EXPECT_TRUE(server.RequestsTo(P::UPLOAD_PATH).empty());

        const std::string log = orvex::testing::readFile(tmp.path() / "data" / "ErrorLog.txt");
        std::size_t said = 0;
        for (std::size_t at = log.find(c.line); at != std::string::npos; at = log.find(c.line, at + 1)) ++said;
        EXPECT_EQ(said, 1u) << log;
        engine::ResetEngine();
        orvex::InfoProviderStatics::ResetStatics();
    }
}

// --board: on the song panel, before play, the player presses the board
// panel's global key and the run reads the board the game server answered
// off the panel's rows; then the song plays and its score goes up as usual.
TEST(GameServerRun, TheBoardKeyShowsTheServersBoardOfTheChosenSongBeforeItPlays)
{
    struct Case {
        const char* name;
        std::string board;
        std::vector<std::string> rows;
    };
    const std::string scores =
        R"({"Leaderboard":{"LeaderboardInfo":{"Id":1,"MaxCombo":40,"PlayerScore":null},"Scores":[)"
        R"({"Rank":1,"Name":"ada","PlayerId":"3001","ModifiedScore":91000,"NotesHit":40,"Modifiers":0,)"
        R"("PerfectHitPercent":0.9,"GoodHitPercent":0.1,"PoorHitPercent":0,"MaxCombo":40,"Hmd":32},)"
        R"({"Rank":2,"Name":"bo","PlayerId":"3002","ModifiedScore":45000,"NotesHit":30,"Modifiers":0,)"
        R"("PerfectHitPercent":0.5,"GoodHitPercent":0.25,"PoorHitPercent":0.25,"MaxCombo":12,"Hmd":32}]}})";
    for (const Case& c :
         {Case{"two scores", scores, {"1  ada  91,000", "2  bo  45,000"}},
          Case{"an empty board", R"({"Leaderboard":{"LeaderboardInfo":null,"Scores":[]}})", {"no scores"}}}) {
        SCOPED_TRACE(c.name);
        orvex::testing::ResetForRun();
        orvex::testing::TempDir tmp;
        orvex::testing::TestGameServer server(tmp.path() / "server", SECRET);
        server.boardJson = c.board;
        server.Start();
        PlayLoggedIn(server, tmp.path(), [](orvex::RunOptions& run) { run.launch.board = true; });
        EXPECT_EQ(orvex::LastMenuJob().board, c.rows);
        EXPECT_TRUE(orvex::LastMenuJob().played);
        EXPECT_TRUE(orvex::LastPlayOutcome().reachedResults);

        // The board asked for is the chosen song's at its difficulty, and it came before the upload.
        std::ptrdiff_t board = -1, upload = -1;
        const auto requests = server.Requests();
        for (std::size_t i = 0; i < requests.size(); ++i) {
            const std::string& path = requests[i].path;
            if (board < 0 && path.rfind("/game/leaderboard/", 0) == 0) board = static_cast<std::ptrdiff_t>(i);
            if (path == P::UPLOAD_PATH) upload = static_cast<std::ptrdiff_t>(i);
        }
        ASSERT_GE(board, 0);
        EXPECT_NE(requests[static_cast<std::size_t>(board)].path.find("/mode/0/difficulty/1/"), std::string::npos)
            << requests[static_cast<std::size_t>(board)].path;
        EXPECT_GT(upload, board);
        engine::ResetEngine();
        orvex::InfoProviderStatics::ResetStatics();
    }
}

}  // namespace
