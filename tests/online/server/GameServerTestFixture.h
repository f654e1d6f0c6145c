#pragma once

#include "engine/core/GameObject.h"
#include "engine/services/StorePlatform.h"
#include "engine/web/WebClient.h"
#include "notes/Game_ScoreManager.h"
#include "online/platform/Util_PlatformManager.h"
#include "online/server/GameServerClient.h"
#include "online/support/TestGameServer.h"
#include "online/views/LeaderboardManagementController.h"
#include "state/Game_InfoProvider.h"
#include "state/HMD.h"
#include "support/ClosedPort.h"
#include "support/StateTestFixture.h"
#include "support/StatsUserIdFrom.h"

#include <algorithm>
#include <chrono>
#include <memory>

namespace statetest {

using orvex::Game_InfoProvider;
using orvex::GameServerClient;
using orvex::Util_PlatformManager;
using orvex::testing::TestGameServer;
using LMC = orvex::LeaderboardManagementController;

// "ab" 32 times: the secret of every test; never one of the game's.
inline const std::string SECRET = [] {
    std::string s;
    for (int i = 0; i < 32; ++i) s += "ab";
    return s;
}();

// A logged-in store user (id 1234567890, "ana_vr", proof "proof-n0nce",
// friends 7 and 9), the game server client, and the tests' server on a free
// port, trusted only through the client's CA-file setting. Frames wait for
// web replies, so each step of the client's chain lands on a known frame.
class GameServerTest : public StateTest {
protected:
    void SetUp() override
    {
        StateTest::SetUp();
        info = CreateProvider();
        Game_InfoProvider::ResetAllSelectedModifiers();
        server = std::make_unique<TestGameServer>(m_tmp.path() / "server", SECRET);
        server->Start();
        auto& s = GameServerClient::settings();
        s.baseAddress = server->Base();
        s.exchangeSecret = SECRET;
        s.caFile = server->CaFile();
        s.timeoutSeconds = 10;

        auto& store = engine::StorePlatform::Instance();
        store.script().user = {1234567890, "ana_vr", "Ana", ""};
        store.script().friends = {{7, "ben", "Ben", ""}, {9, "cy", "Cy", ""}};
        store.script().nonce = "proof-n0nce";
        engine::GameObject::Create("[OCULUS]")->AddComponent<orvex::Util_OculusHelper>();
        Util_PlatformManager::BuildPlatformObjects();
        auto* manager = Util_PlatformManager::s_instance;
        (void)manager;
        GameServerClient::Build();
        platformUserId.Use();
        completeToken = Game_InfoProvider::UserAuthenticationCompleteAction.Add([this] { ++completed; });
        engine::Runtime::SetAwaitBackgroundWork(true);
        Frames(6);
    }
    void TearDown() override
    {
        Game_InfoProvider::UserAuthenticationCompleteAction.Remove(completeToken);
        engine::Runtime::SetAwaitBackgroundWork(false);
        Game_InfoProvider::userId = nullptr;
        StateTest::TearDown();
        server.reset();
    }
    static void Frames(int n)
    {
        for (int i = 0; i < n; ++i) Frame();
    }
    void Login()
    {
        const int before = completed;
        GameServerClient::TryAutethicantingTheUser();
        for (int i = 0; i < 20 && completed == before; ++i) Frame();
    }
    // A finished play of "Glass Road": 10 notes, 6 perfect, 3 good, 1 bad.
    void FinishedPlay()
    {
        info->TrackName = "Glass Road";
        info->Author = "Mira";
        info->LeaderboardName = "board-name";
        info->LeaderboardHash = "song-hash";
        info->OculusLeaderboardName = "GlassRoad-Hard";
        info->PlayDifficulty = orvex::TrackDifficulty::Hard;
        info->NotesTotal = 10;
        info->MaxCombo = 7;
        info->CurrentScore = 5000;
        auto& totals = orvex::Game_ScoreManager::CurrentPlayTotals;
        totals.Reset();
        totals.packet = {600, 300, 50, 10};
        totals.TotalPerfectNotes = 6;
        totals.TotalNormalNotes = 3;
        totals.TotalBadNotes = 1;
    }
    std::vector<TestGameServer::Request> Uploads() const
    {
        return server->RequestsTo(orvex::GameServerProtocol::UPLOAD_PATH);
    }
    int LogCount(const std::string& line) const
    {
        auto lines = LogMessages(logText());
        return static_cast<int>(std::count(lines.begin(), lines.end(), line));
    }
    // Entries of a store board, read through the store.
    std::vector<engine::LeaderboardEntry> StoreBoard(const std::string& name)
    {
        std::vector<engine::LeaderboardEntry> entries;
        engine::StorePlatform::Instance().GetLeaderboardEntries(name, {},
                                                                [&](const auto& r) { entries = r.data.entries; });
        Frames(2);
        return entries;
    }

    Game_InfoProvider* info = nullptr;
    std::unique_ptr<TestGameServer> server;
    int completed = 0;
    std::uint64_t completeToken = 0;
    // The user id of the state's lines, as a build that files by the platform id has it.
    orvex::testing::StatsUserIdFrom platformUserId{[] { return GameServerClient::PlatformUserId(); }};
};

}  // namespace statetest
