#include "app/PlayReport.h"
#include "app/Runner.h"
#include "engine/core/Runtime.h"
#include "online/server/GameServerProtocol.h"
#include "online/support/TestGameServer.h"
#include "state/Game_InfoProvider.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cstdlib>

namespace {

namespace P = orvex::GameServerProtocol;

// A whole run that logs in to the tests' game server once the platform is up
// and uploads the song's score at its end.
TEST(GameServerRun, ARunLogsInAndUploadsItsScore)
{
    engine::ResetEngine();
    orvex::Game_InfoProvider::ResetStatics();
    engine::Log::SetConsoleEnabled(false);
    orvex::testing::TempDir tmp;
    const std::string secret(64, 'c');
    orvex::testing::TestGameServer server(tmp.path() / "server", secret);
    server.Start();
    ::setenv("ORVEX_EXCHANGE_SECRET", secret.c_str(), 1);

    orvex::RunOptions run;
    run.dataDir = (tmp.path() / "data").string();
    run.storageRoots = {(tmp.path() / "storage").string()};
    run.contentDir = ORVEX_CONTENT_DIR;
    run.printReport = false;
    run.launch.song = "Lantern Run";
    run.launch.difficulty = "Normal";
    run.frameGuard = 72 * 60 * 5;
    run.gameServer = server.Base();
    run.caFile = server.CaFile();
    std::string error;
    const int code = orvex::RunGame(run, error);
    ::unsetenv("ORVEX_EXCHANGE_SECRET");
    EXPECT_EQ(code, orvex::EXIT_OK) << error;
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
    EXPECT_EQ(log.find(secret), std::string::npos);
    EXPECT_EQ(log.find("sess-cookie"), std::string::npos);
    engine::ResetEngine();
    orvex::Game_InfoProvider::ResetStatics();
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
        engine::ResetEngine();
        orvex::Game_InfoProvider::ResetStatics();
        engine::Log::SetConsoleEnabled(false);
        orvex::testing::TempDir tmp;
        const std::string secret(64, 'c');
        orvex::testing::TestGameServer server(tmp.path() / "server", secret);
        server.Start();
        ::setenv("ORVEX_EXCHANGE_SECRET", secret.c_str(), 1);
        ::unsetenv("ORVEX_ARCADE_NONCE");

        orvex::RunOptions run;
        run.dataDir = (tmp.path() / "data").string();
        run.storageRoots = {(tmp.path() / "storage").string()};
        run.contentDir = ORVEX_CONTENT_DIR;
        run.printReport = false;
        run.vrPlatform = c.platform;
        run.launch.song = "Lantern Run";
        run.launch.difficulty = "Normal";
        run.frameGuard = 72 * 60 * 5;
        run.gameServer = server.Base();
        run.caFile = server.CaFile();
        std::string error;
        const int code = orvex::RunGame(run, error);
        ::unsetenv("ORVEX_EXCHANGE_SECRET");
        EXPECT_EQ(code, orvex::EXIT_OK) << error;
        EXPECT_TRUE(orvex::LastPlayOutcome().reachedResults);
        EXPECT_GT(orvex::LastPlayOutcome().score, 0);
        EXPECT_TRUE(server.RequestsTo(P::UPLOAD_PATH).empty());

        const std::string log = orvex::testing::readFile(tmp.path() / "data" / "ErrorLog.txt");
        std::size_t said = 0;
        for (std::size_t at = log.find(c.line); at != std::string::npos; at = log.find(c.line, at + 1)) ++said;
        EXPECT_EQ(said, 1u) << log;
        engine::ResetEngine();
        orvex::Game_InfoProvider::ResetStatics();
    }
}

}  // namespace
