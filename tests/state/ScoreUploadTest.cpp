/*
 * Follows a finished play from TrySendScoreToLeaderboard to the sender, and from SavePartyScore to
 * the local party board. A recording sender takes the place of the online one, so the tests can
 * count the sends and see which kind each was. The provider decides whether a send is allowed and
 * when retries stop, while the sender counts its own failures and calls the provider again.
 * Sender, session key and user data are static, so the fixture sets them before a test and clears
 * them after it.
 */
#include "support/StateTestFixture.h"

#include "state/GameServerSession.h"
#include "state/Game_InfoProvider.h"
#include "state/PlatformStatus.h"
#include "state/ScoreSender.h"
#include "support/StatsUserIdFrom.h"

#include <algorithm>

namespace statetest {
namespace {

using orvex::Game_InfoProvider;
using orvex::GameServerSession;
using orvex::PlatformStatus;

// Compared as a whole line, so it must agree with the track name, user name and user id that SetUp
// puts in place.
constexpr const char* LIMIT_LINE = "The maximun num of attempts for score upload was reached. Song: Glass Road - User "
                                   "ana_vr id user-7";

// Records each send (whether it was the challenge upload); a failing one
// retries as the online client does.
struct RecordingSender : orvex::ScoreSender {
    std::vector<bool> sends;
    bool failing = false;
    // On failure it raises the retry count and calls straight back into the provider, so one call
    // from a test runs through all the retries before it returns. The count must go up before that
    // call, because the provider's limit is the only thing that ends the recursion.
    void SendScore(Game_InfoProvider& state, bool challenge) override
    {
        sends.push_back(challenge);
        if (!failing) return;
        state.isOnUploadRetry = true;
        ++state.OnRetryAttemp;
        state.TrySendScoreToLeaderboard();
    }
};

class ScoreUploadTest : public StateTest {
protected:
    void SetUp() override
    {
        StateTest::SetUp();
        Reset();
        info = CreateProvider();
        ASSERT_NE(info, nullptr);
        info->TrackName = "Glass Road";
        // Must come after Reset, which clears the static user id source.
        user.Use();
        PlatformStatus::SetMyUserName("ana_vr");
        PlatformStatus::SetUserNonce("proof");
        GameServerSession::SALTED_KEY = "0123456789abcdef0123456789abcdef";
        // The provider keeps a plain pointer to a member of this fixture. TearDown sets it back to
        // null through Reset, before the fixture is destroyed.
        Game_InfoProvider::ScoreUploadSender = &sender;
    }
    void TearDown() override
    {
        Reset();
        StateTest::TearDown();
    }
    static void Reset()
    {
        Game_InfoProvider::ScoreUploadSender = nullptr;
        Game_InfoProvider::userId = nullptr;
        GameServerSession::SALTED_KEY.clear();
        PlatformStatus::ResetStatics();
    }
    int LimitLines() const
    {
        auto lines = LogMessages(logText());
        return static_cast<int>(std::count(lines.begin(), lines.end(), std::string(LIMIT_LINE)));
    }

    Game_InfoProvider* info = nullptr;
    RecordingSender sender;
    // A reference into sender, so it has to be declared after it: members are initialised in the
    // order of their declaration.
    std::vector<bool>& sends = sender.sends;
    orvex::testing::StatsUserIdFrom user{[] { return std::string("user-7"); }};
};

TEST_F(ScoreUploadTest, SendsOnlyOutsidePartyModeWithTheUserProofAndTheSessionKey)
{
    struct Case {
        const char* what;
        bool partyMode;
        const char* nonce;
        const char* key;
        bool sent;
    };
    // The first row meets every condition, and each later row breaks exactly one, so a send that
    // is held back has a single cause.
    const Case cases[] = {
        {"logged in", false, "proof", "0123456789abcdef0123456789abcdef", true},
        {"party mode", true, "proof", "0123456789abcdef0123456789abcdef", false},
        {"no user proof", false, "", "0123456789abcdef0123456789abcdef", false},
        {"no session key", false, "proof", "", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        sends.clear();
        // All three conditions are set again for every row, so nothing carries over from the row
        // before.
        info->orvexSettings->OnPartyMode = c.partyMode;
        PlatformStatus::SetUserNonce(c.nonce);
        GameServerSession::SALTED_KEY = c.key;
        info->TrySendScoreToLeaderboard();
        EXPECT_EQ(sends.size(), c.sent ? 1u : 0u);
    }
    EXPECT_EQ(logText(), "") << "a skipped upload writes nothing, and no key or proof is logged";
}

TEST_F(ScoreUploadTest, AChallengePlayAsksForTheChallengeUpload)
{
    info->OnChallengePlay = true;
    info->TrySendScoreToLeaderboard();
    // One entry, and true: the challenge upload takes the place of the ordinary one and is not
    // sent in addition to it.
    EXPECT_EQ(sends, std::vector<bool>{true});
}

TEST_F(ScoreUploadTest, WithoutTheSenderNothingHappens)
{
    Game_InfoProvider::ScoreUploadSender = nullptr;
    info->TrySendScoreToLeaderboard();
    EXPECT_EQ(logText(), "");
}

TEST_F(ScoreUploadTest, AFailingSendGoesOutThreeTimesThenWritesTheLimitLineOnce)
{
    // A sender whose every request fails, retrying as the online client does.
    sender.failing = true;
    info->TrySendScoreToLeaderboard();
    // The sends leave the count at 1, 2 and 3. The fourth call finds the limit reached, writes the
    // line and sends nothing, which ends the chain.
    EXPECT_EQ(sends.size(), 3u);
    EXPECT_EQ(LimitLines(), 1);

    // The limit line is forced: a repeat right away is not dropped even outside debug mode.
    info->OnDebugMode = false;
    info->TrySendScoreToLeaderboard();
    // The count is still at its limit, so this call goes straight to the log line without a send.
    EXPECT_EQ(sends.size(), 3u);
    EXPECT_EQ(LimitLines(), 2);

    // The results scene re-arms the retries.
    info->ClearRetryAttemps();
    EXPECT_FALSE(info->isOnUploadRetry);
    info->TrySendScoreToLeaderboard();
    // After the count is cleared a full round of three goes out again, on top of the first three.
    EXPECT_EQ(sends.size(), 6u);
}

TEST_F(ScoreUploadTest, PartyModeIsCheckedBeforeTheRetryLimit)
{
    // Puts the provider in the state that three failed sends leave behind, without sending
    // anything.
    info->isOnUploadRetry = true;
    info->OnRetryAttemp = 3;
    info->orvexSettings->OnPartyMode = true;
    info->TrySendScoreToLeaderboard();
    // In party mode the call ends before it looks at the count, so no line is written. Once the
    // mode is off, the same count gives the line at once.
    EXPECT_EQ(LimitLines(), 0);
    info->orvexSettings->OnPartyMode = false;
    info->TrySendScoreToLeaderboard();
    EXPECT_EQ(LimitLines(), 1);
    EXPECT_TRUE(sends.empty());
}

TEST_F(ScoreUploadTest, APartyScoreIsKeptUnderTheSongsBoardAndDifficultyWithThePlaysModes)
{
    info->LeaderboardName = "GlassRoad";
    info->Author = "Mira";
    info->CurrentDifficulty = orvex::TrackDifficulty::Hard;
    Game_InfoProvider::PartyModeUserName = "Kit";
    orvex::ScoreUser& play = Game_InfoProvider::PartyScoreTemp;
    // The pending score is static, so it is cleared first to keep values from an earlier play out
    // of the row.
    play = {};
    play.score = 4200;
    play.wasPerfect = 1;
    play.usingRainbow = 1;
    play.usingSpiralIntensity = 2;
    play.timeStamp = 5;
    // Vanish and rotation are set on the game and not on the pending score; saving must copy them
    // into the row from there.
    Game_InfoProvider::VanishMode = 2;
    Game_InfoProvider::SetRotationModeEnabled(orvex::RotationMode::HALF);
    info->SavePartyScore();

    // The key is the board name, a hyphen and the difficulty. It uses LeaderboardName,
    // "GlassRoad", and not the track name with its space.
    const auto board = Game_InfoProvider::GetScoreParty("GlassRoad-Hard");
    ASSERT_TRUE(board);
    ASSERT_EQ(board->size(), 1u);
    const orvex::ScoreUser& row = board->at(0);
    EXPECT_EQ(row.username, "Kit");
    EXPECT_EQ(row.score, 4200);
    EXPECT_EQ(row.wasPerfect, 1);
    EXPECT_EQ(row.usingRainbow, 1);
    EXPECT_EQ(row.usingSpiralIntensity, 2);
    EXPECT_EQ(row.usingVanish, 2);
    EXPECT_EQ(row.usingSpingMode, static_cast<int>(orvex::RotationMode::HALF));
    EXPECT_EQ(row.trackName, "Glass Road");
    EXPECT_EQ(row.trackArtist, "Mira");
    // The 5 put in above must be replaced by the current time, and the same stamp is kept as the
    // user's last one.
    EXPECT_GT(row.timeStamp, 1700000000) << "the time it was kept, in Unix seconds";
    EXPECT_EQ(Game_InfoProvider::PartyModeUserLastScore, 4200);
    EXPECT_EQ(Game_InfoProvider::PartyModeUserLastTimeStamp, row.timeStamp);
    // The board is written to disk as part of the save, with its key readable in the file.
    EXPECT_NE(readFile(data() / "partymode.bin").find("GlassRoad-Hard"), std::string::npos);
    // Reset does not touch this static setting, so it is put back here for the tests that follow.
    Game_InfoProvider::VanishMode = 0;
}

}  // namespace
}  // namespace statetest
