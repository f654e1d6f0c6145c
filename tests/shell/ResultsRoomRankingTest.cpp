// The results scene in a room: the players' places once every one of them
// has finished, with the in-process room service.
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneManager.h"
#include "engine/services/RoomService.h"
#include "engine/ui/Text.h"
#include "notes/Game_ScoreManager.h"
#include "notes/Game_ScoreSceneController.h"
#include "notes/MultiplayerRankItem.h"
#include "shell/MenuRoomScene.h"
#include "shell/ResultsScene.h"
#include "state/Game_InfoProvider.h"
#include "state/RoomEvents.h"
#include "state/SessionPlayerState.h"
#include "support/GameTestFixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using orvex::Game_InfoProvider;
using orvex::Game_ScoreSceneController;

// The score is read through the pointer SessionStats returns, so a test changes a player's result
// by writing to stats directly, even while the scene is up.
struct Player : orvex::SessionPlayerState {
    orvex::SessionStatsRecord stats;
    std::string nick;
    orvex::SessionStatsRecord* SessionStats() override { return &stats; }
    std::string Nickname() const override { return nick; }
};

class ResultsRoomRankingTest : public orvex::testing::GameTest {
protected:
    void SetUp() override
    {
        GameTest::SetUp();
        orvex::Game_ScoreManager::ResetStatics();
        engine::SceneManager::RegisterScene(Game_ScoreSceneController::HUB_SCENE,
                                            [] { engine::GameObject::Create("[Hub]"); });
        orvex::RegisterResultsScene();
        info = Game_InfoProvider::Create();
        orvex::BuildKeyboard(nullptr);
        auto& rooms = engine::RoomService::Instance();
        rooms.ConnectUsingSettings();
        // Requests take effect when their callbacks are dispatched, so each one is followed by a
        // dispatch before the room is checked.
        rooms.DispatchCallbacks();
        rooms.CreateRoom("room", orvex::RoomEvents::MakeRoomOptions(true));
        rooms.DispatchCallbacks();
        ASSERT_TRUE(rooms.inRoom());
    }
    void TearDown() override
    {
        GameTest::TearDown();
        orvex::Game_ScoreManager::ResetStatics();
    }
    // Players enter SessionPlayers in call order, and that order settles ties. The returned
    // pointer belongs to the player's game object; the test doesn't free it.
    Player* Add(const std::string& nick, int score, bool inGame = false)
    {
        auto* go = engine::GameObject::Create(nick);
        // The players are made before the results scene is loaded and must outlive that load,
        // since info keeps referring to them.
        engine::Object::DontDestroyOnLoad(go);
        auto* p = go->AddComponent<Player>();
        p->nick = nick;
        p->stats.score = score;
        p->inGame = inGame;
        info->SessionPlayers.emplace_back(p);
        return p;
    }
    // Steps whole frames at 72 per second and rounds up: 0.1 s is 7.2 frames, so 8 are run.
    static void Seconds(double s)
    {
        for (double t = 0; t < s; t += 1.0 / 72.0) engine::Runtime::Step(1.0 / 72.0);
    }
    std::vector<std::string> Shown(const Game_ScoreSceneController& results) const
    {
        std::vector<std::string> rows;
        // Hidden rows are skipped, so an empty result means that no place is on show, whether or
        // not row objects exist. A shown row reads like "1 ana".
        for (const orvex::MultiplayerRankItem* row : results.MultiplayerRankItems)
            if (row->gameObject()->activeSelf()) rows.push_back(row->rankField->text() + " " + row->nameField->text());
        return rows;
    }

    Game_InfoProvider* info = nullptr;
};

TEST_F(ResultsRoomRankingTest, PlacesShowOnceNobodyPlaysEqualScoresKeepTheTablesOrder)
{
    Player* me = Add("me", 500);
    me->isMine = true;
    me->isSetAsReady = true;
    Add("ana", 900);
    Add("bo", 0);  // left before scoring: no place
    Player* cy = Add("cy", 0, true);

    engine::SceneManager::LoadScene(Game_ScoreSceneController::SCENE);
    Seconds(0.1);
    Game_ScoreSceneController* results = Game_ScoreSceneController::s_instance;
    ASSERT_NE(results, nullptr);
    EXPECT_FALSE(me->isSetAsReady) << "ready again only when asked";
    EXPECT_TRUE(results->MultiplayerRankPreloader->activeSelf()) << "cy still plays";
    EXPECT_TRUE(Shown(*results).empty());

    // cy ends level with ana at 900. Ana was added first and takes place 1; cy gets 2 rather than
    // a shared 1, and me follows at 3 with 500.
    cy->inGame = false;
    cy->stats.score = 900;
    // About 4.1 s have passed since the load here, short of the 5 s between tries; the further 1.5
    // s goes past it.
    Seconds(4);
    EXPECT_TRUE(Shown(*results).empty()) << "the next try comes 5 s later";
    Seconds(1.5);
    EXPECT_EQ(Shown(*results), (std::vector<std::string>{"1 ana", "2 cy", "3 me"}));
    EXPECT_FALSE(results->MultiplayerRankPreloader->activeSelf());
    EXPECT_TRUE(results->AllMultiplayerUserFinished);

    // Done: later changes do not reorder the rows.
    me->stats.score = 5000;
    // Six seconds is longer than the wait between tries, so another ranking would have run by now
    // and put me first with 5000.
    Seconds(6);
    EXPECT_EQ(Shown(*results), (std::vector<std::string>{"1 ana", "2 cy", "3 me"}));
}

}  // namespace
