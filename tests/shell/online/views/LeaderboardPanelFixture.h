/*
 * Puts the leaderboard panel on a fake game server and a fixed song, so that a test can drive the
 * panel and read back both what it shows and what it asked for. SetUp fills the shared song and
 * session state first and then builds the panel, since the requested paths carry the song's hash
 * and difficulty. The helpers work in two directions: some write the JSON that a test scripts into
 * the server, the others count requests and visible rows. Time moves only when a test runs frames,
 * so waits are exact.
 */
#pragma once

#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "online/server/GameServerTestFixture.h"
#include "online/views/LeaderboardManagementController.h"
#include "online/views/Util_RankItem.h"
#include "shell/LeaderboardPanelLayout.h"
#include "state/CurrentSongState.h"
#include "state/InfoProviderSession.h"

#include <nlohmann/json.hpp>

#include <string>
#include <vector>

namespace statetest {

using Panel = orvex::LeaderboardManagementController;

// The board panel of the layout, over the tests' game server, showing "Glass
// Road" by Mira on Hard (hash "song-hash", 10 notes). Each frame is 1/72 s.
class LeaderboardPanelTest : public GameServerTest {
protected:
    // Written without the query string, because BoardPaths cuts it off before a test compares.
    // Difficulty 2 is what Hard, set in SetUp, becomes in the path.
    static constexpr const char* GLOBAL_BOARD = "/game/leaderboard/song-hash/mode/0/difficulty/2/modifiers/0/";
    static constexpr const char* SELF_BOARD =
        "/game/leaderboard/around-player/song-hash/mode/0/difficulty/2/modifiers/0/";

    void SetUp() override
    {
        // The base comes first: the server and the state objects written below belong to its
        // set-up.
        GameServerTest::SetUp();
        auto& song = *orvex::CurrentSongState::Current();
        song.TrackName = "Glass Road";
        song.Author = "Mira";
        song.LeaderboardName = "board-name";
        song.LeaderboardHash = "song-hash";
        song.NotesTotal = 10;
        orvex::InfoProviderSession::Current()->CurrentDifficulty = orvex::TrackDifficulty::Hard;
        root = engine::GameObject::Create("[Menu]");
        panel = orvex::BuildLeaderboardPanel(root, 10);
        // The logged user's rows stand out.
        for (auto* rows : {&panel->globalScoreItems, &panel->selfScoreItems, &panel->friendsScoreItems,
                           &panel->globalScoreItemsChallengeDetail, &panel->selfScoreItemsChallengeDetail})
            for (auto* row : *rows) row->m_loggedUserRankColor = engine::Color::yellow;
        panel->gameObject()->SetActive(true);
        Frames(2);
    }

    // Frames for `seconds` of play time, and one more.
    static void Seconds(double seconds) { Frames(static_cast<int>(seconds * 72.0) + 1); }

    // Keeps the order in which the server got the requests. Login calls are left out by the prefix
    // test, and a path without a query stays whole, since substr accepts npos as a length.
    std::vector<std::string> BoardPaths() const
    {
        std::vector<std::string> paths;
        for (const auto& r : server->Requests())
            if (r.path.rfind("/game/leaderboard", 0) == 0) paths.push_back(r.path.substr(0, r.path.find('?')));
        return paths;
    }

    static std::string ScoreJson(int rank, const std::string& name, const std::string& playerId, int score = 1000,
                                 int modifiers = 0)
    {
        return nlohmann::json{{"Rank", rank},
                              {"Name", name},
                              {"PlayerId", playerId},
                              {"ModifiedScore", score},
                              {"NotesHit", 10},
                              {"Modifiers", modifiers},
                              {"PerfectHitPercent", 0.5},
                              {"GoodHitPercent", 0.25},
                              {"PoorHitPercent", 0.125},
                              {"MaxCombo", 12},
                              {"Hmd", 32}}
            .dump();
    }
    // A board reply of `count` scores ranked from 1, with the player's own score when given.
    static std::string BoardJson(int count, const std::string& own = "null", int maxCombo = 10)
    {
        std::string scores;
        // The comma goes before each score but the first, so a count of 0 gives a valid empty
        // list. Names and ids follow the index: rank 1 is "p0" with id 3000.
        for (int i = 0; i < count; ++i)
            scores += (i ? "," : "") + ScoreJson(i + 1, "p" + std::to_string(i), std::to_string(3000 + i));
        // The player's own score is pasted in as raw JSON, so it must be "null" or a full object
        // such as ScoreJson returns.
        return R"({"Leaderboard":{"LeaderboardInfo":{"Id":1,"MaxCombo":)" + std::to_string(maxCombo) +
               R"(,"PlayerScore":)" + own + R"(},"Scores":[)" + scores + "]}}";
    }

    // Reads a row's own flag only: a shown row still counts while its list container is hidden.
    static int ShownRows(const std::vector<orvex::Util_RankItem*>& rows)
    {
        int n = 0;
        for (auto* row : rows) n += row->gameObject()->activeSelf() ? 1 : 0;
        return n;
    }
    // A null object counts as off, so an expectation of false also passes when the layout lacks
    // the object.
    static bool On(engine::GameObject* go) { return go && go->activeSelf(); }

    engine::GameObject* root = nullptr;
    Panel* panel = nullptr;
};

}  // namespace statetest
