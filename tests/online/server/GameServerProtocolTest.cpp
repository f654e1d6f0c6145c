#include "online/server/GameServerProtocol.h"

#include "online/server/GameServerClient.h"
#include "state/HMD.h"

#include "support/TempDir.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace {

namespace P = orvex::GameServerProtocol;

std::string Secret()
{
    std::string s;
    for (int i = 0; i < 32; ++i) s += "ab";
    return s;
}

TEST(GameServerProtocol, SessionKeyAndUploadCipherMatchTheServersValues)
{
    const std::string key = P::SessionKey(Secret(), "k3y", "1234567890");
    EXPECT_EQ(key, "28ec849b6ca7c2e4280c130001a11195");
    EXPECT_EQ(P::Encrypt(R"({"x":1})", key), "67BE147902DF7161DCEC90DD98A5C233");
    EXPECT_EQ(P::Decrypt("67BE147902DF7161DCEC90DD98A5C233", key), R"({"x":1})");
    // The IV is the key's first half upper-cased: the lower-case one decrypts to something else.
    EXPECT_NE(P::Decrypt(P::Encrypt(R"({"x":1})", key), "28EC849B6CA7C2E4280C130001A11195"), R"({"x":1})");
    EXPECT_EQ(P::Encrypt("data", "short"), "") << "no key, no cipher";
}

TEST(GameServerProtocol, ExchangeFormAndAuthType)
{
    EXPECT_EQ(P::ExchangeForm(1, "42", "n o&nce", {"7", "9"}, "Ana Ü").Encode(),
              "authType=1&playerId=42&nonce=n+o%26nce&friends=7%2C9&name=Ana+%C3%9C");
    EXPECT_EQ(P::ExchangeForm(4, "", "", {}, "Test-USER-NotPlatform").Encode(),
              "authType=4&playerId=&nonce=&friends=&name=Test-USER-NotPlatform")
        << "an empty friends list is an empty field";

    struct Case {
        const char* what;
        P::AuthPlatform platform;
        int authType;
    };
    const Case cases[] = {
        {"headset store", {true, false, false, false, false, false}, 1},
        {"Viveport build", {false, true, false, true, true, false}, 2},
        {"arcade build", {false, true, true, false, false, false}, 3},
        {"PC store on the Viveport board, store off", {false, true, false, true, false, false}, 4},
        {"plain PC store", {false, true, false, false, false, false}, 0},
        {"PlayStation", {false, false, false, false, false, true}, 3},
        {"no platform", {false, false, false, true, false, false}, 4},
    };
    for (const Case& c : cases) EXPECT_EQ(P::AuthType(c.platform), c.authType) << c.what;
}

TEST(GameServerProtocol, BoardQueryAddressesAndTheUploadRecord)
{
    using orvex::HMD;
    const std::vector<std::int32_t> twelve = {HMD::Unknown, HMD::CV1,    HMD::Vive,  HMD::VivePro,
                                              HMD::Windows, HMD::RiftS,  HMD::Quest, HMD::Index,
                                              HMD::Cosmos,  HMD::Quest2, HMD::Pico,  HMD::Nolo};
    EXPECT_EQ(P::BoardUrl("https://s/api", P::BoardKind::Global, "abc", 0, 3, -1, twelve),
              "https://s/api/game/leaderboard/abc/mode/0/difficulty/3/modifiers/-1/"
              "?hmd=0,1,2,4,8,16,32,64,128,256,512,1024");
    EXPECT_EQ(P::BoardUrl("https://s/api", P::BoardKind::Friends, "a b/c", 1, 0, 0, {HMD::Quest}),
              "https://s/api/game/leaderboard/friends/a%20b%2Fc/mode/1/difficulty/0/modifiers/0/"
              "?hmd=32,0,0,0,0,0,0,0,0,0,0,0");

    orvex::LeaderboardUploadData d;
    d.LeaderboardInfo.SongHash = "h";
    d.LeaderboardInfo.Difficulty = 2;
    d.ScoreInfo.BaseScore = 950;
    d.ScoreInfo.GoodHitPercent = 0.3;
    d.ScoreInfo.HMD = 256;
    EXPECT_EQ(d.ToJson(),
              R"({"LeaderboardInfo":{"SongHash":"h","SongName":"","SongSubName":"","SongAuthorName":"",)"
              R"("LevelAuthorName":"","BPM":0,"Difficulty":2,"Mode":0,"MaxScore":0,"MaxCombo":0,"Challenge":0},)"
              R"("ScoreInfo":{"BaseScore":950,"NotesHit":0,"Modifiers":0,"GoodHitPercent":0.3,"PoorHitPercent":0.0,)"
              R"("PerfectHitPercent":0.0,"PunchIntensityAvg":0.0,"MaxCombo":0,"HMD":256}})");
    EXPECT_EQ(orvex::LeaderboardUploadData::FromJson(d.ToJson()).ToJson(), d.ToJson());
}

TEST(GameServerProtocol, TheExchangeReplyIsReadInAnyCaseAndLoggedMasked)
{
    auto r = orvex::LeaderboardAuthResponce::Parse(R"({"KEY":"k","Cookie":"c","multiplayerbanned":2})");
    ASSERT_TRUE(r);
    EXPECT_EQ(r->key, "k");
    EXPECT_EQ(r->cookie, "c");
    EXPECT_EQ(r->multiplayerBanned, 2);
    EXPECT_FALSE(orvex::LeaderboardAuthResponce::Parse("{}"));
    EXPECT_FALSE(orvex::LeaderboardAuthResponce::Parse("<html>"));
    EXPECT_EQ(orvex::GameServerClient::MaskedReply(R"({"key":"k3y","Cookie":"s","multiplayerBanned":0})"),
              R"({"key":"***","Cookie":"***","multiplayerBanned":0})");
}

TEST(GameServerSettings, TheSecretComesFromTheEnvironmentOrTheFileItNames)
{
    orvex::testing::TempDir tmp;
    const auto file = tmp.path() / "secret.txt";
    orvex::testing::writeFile(file, Secret() + "\n");
    ::unsetenv("ORVEX_EXCHANGE_SECRET");
    ::setenv("ORVEX_EXCHANGE_SECRET_FILE", file.c_str(), 1);
    ::setenv("ORVEX_GAME_SERVER", "https://games.example", 1);
    auto s = orvex::GameServerClient::Settings::FromEnvironment();
    EXPECT_EQ(s.exchangeSecret, Secret());
    EXPECT_EQ(s.baseAddress, "https://games.example");
    EXPECT_EQ(s.timeoutSeconds, 15.0);
    EXPECT_EQ(s.maxReplyBytes, 1024u * 1024u);
    ::setenv("ORVEX_EXCHANGE_SECRET", "from-the-variable", 1);
    EXPECT_EQ(orvex::GameServerClient::Settings::FromEnvironment().exchangeSecret, "from-the-variable");
    for (const char* name : {"ORVEX_EXCHANGE_SECRET", "ORVEX_EXCHANGE_SECRET_FILE", "ORVEX_GAME_SERVER"})
        ::unsetenv(name);
}

}  // namespace
