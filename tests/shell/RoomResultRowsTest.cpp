// The room's score and results rows: what one row shows of a player.
#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "notes/Game_ScoreSceneController.h"
#include "notes/MultiplayerRankItem.h"
#include "notes/RoomScoreBoard.h"
#include "shell/ResultsRoomRows.h"
#include "state/SessionPlayerState.h"
#include "support/GameTestFixture.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using orvex::MultiplayerRankItem;

// A session player whose figures and name are plain fields a test can set. SessionStats hands out
// a pointer into this component, so changing stats after an Init is enough for the next Init to
// show the new figures.
struct Player : orvex::SessionPlayerState {
    orvex::SessionStatsRecord stats;
    std::string nick;
    orvex::SessionStatsRecord* SessionStats() override { return &stats; }
    std::string Nickname() const override { return nick; }
};

class RoomResultRowsTest : public orvex::testing::GameTest {
protected:
    void SetUp() override
    {
        GameTest::SetUp();
        // The results scene's own rows, on a controller that never wakes.
        auto* holder = engine::GameObject::Create("Results");
        // The object is switched off before the controller is added, since a component on an
        // active object would wake at once. MakeRoomRows then fills the row list on the sleeping
        // controller.
        holder->SetActive(false);
        auto* controller = holder->AddComponent<orvex::Game_ScoreSceneController>();
        orvex::MakeRoomRows(*controller, engine::GameObject::Create("Rows"));
        // A fatal failure here ends SetUp and keeps the test body from running, so no test goes on
        // with a null row.
        ASSERT_FALSE(controller->MultiplayerRankItems.empty());
        row = controller->MultiplayerRankItems[0];
    }
    // The nickname also names the game object. The component belongs to that object, so a test
    // must not delete the returned pointer.
    Player* MakePlayer(const std::string& nick)
    {
        auto* p = engine::GameObject::Create(nick)->AddComponent<Player>();
        p->nick = nick;
        return p;
    }

    MultiplayerRankItem* row = nullptr;
};

TEST_F(RoomResultRowsTest, ARankRowShowsThePlayersFigures)
{
    Player* p = MakePlayer("ana");
    struct Case {
        int score, maxMultiplier, perfect, good, poor, total;
        const char *scoreText, *multiplier, *notes;
        bool perfectIcon;
    };
    // The notes text is perfect, good and poor hits added up, over the total: 3 + 3 + 3 gives
    // "9/10". The mark needs every note hit, not every hit perfect, so 6 + 3 + 1 of 10 lights it.
    // A multiplier of 0 is shown as "1X".
    const Case cases[] = {
        {1, 0, 0, 0, 0, 10, "0", "1X", "0/10", false},  // a play that scored nothing streams 1
        {2, 1, 3, 3, 3, 10, "2", "1X", "9/10", false},
        {1234567, 8, 6, 3, 1, 10, "1,234,567", "8X", "10/10", true},
        {500, 4, 0, 0, 0, 0, "500", "4X", "0/0", false},  // no notes is no perfect play
    };
    for (const Case& c : cases) {
        // One player and one row serve all the cases, so the record is cleared to keep figures of
        // the case before out of this one.
        p->stats = {};
        p->stats.score = c.score;
        p->stats.maxMultiplier = c.maxMultiplier;
        p->stats.perfectHits = c.perfect;
        p->stats.goodHits = c.good;
        p->stats.poorHits = c.poor;
        p->stats.totalNotes = c.total;
        p->stats.longestStreaak = 7;
        p->stats.totalSpecials = 5;
        p->stats.specialsComplete = 2;
        row->Init(p, 2);
        EXPECT_EQ(row->totalScoreField->text(), c.scoreText) << c.score;
        EXPECT_EQ(row->maxMultiplierField->text(), c.multiplier) << c.score;
        EXPECT_EQ(row->notesHitField->text(), c.notes) << c.score;
        EXPECT_EQ(row->perfectIcon->activeSelf(), c.perfectIcon) << c.score;
        EXPECT_EQ(row->rankField->text(), "2");
        EXPECT_EQ(row->specialsField->text(), "2/5");
        EXPECT_EQ(row->longestStreakField->text(), "7");
        EXPECT_FALSE(row->disconnectedMarker->activeSelf());
    }
    // The perfect mark sits just after the name as it is drawn.
    EXPECT_FLOAT_EQ(row->perfectIcon->transform()->localPosition().x,
                    row->nameField->renderedWidth() + MultiplayerRankItem::PERFECT_ICON_GAP);
    // A longer name has another drawn width, so this second check fails if Init places the mark
    // once and then leaves it there.
    p->nick = "a much longer name";
    row->Init(p, 2);
    EXPECT_FLOAT_EQ(row->perfectIcon->transform()->localPosition().x,
                    row->nameField->renderedWidth() + MultiplayerRankItem::PERFECT_ICON_GAP);

    // A place below 1: the disconnected mark instead of the rank.
    row->Init(p, 0);
    EXPECT_TRUE(row->disconnectedMarker->activeSelf());
    EXPECT_FALSE(row->rankField->gameObject()->activeSelf());
    EXPECT_FALSE(row->perfectIcon->activeSelf());
}

TEST_F(RoomResultRowsTest, QualityColumnsSwitchBetweenHitsAndPoints)
{
    Player* p = MakePlayer("ana");
    // Hits and points differ in all three columns, so each text tells which view is on.
    p->stats.perfectHits = 5, p->stats.perfectPoints = 500;
    p->stats.goodHits = 4, p->stats.goodPoints = 200;
    p->stats.poorHits = 3, p->stats.poorPoints = 30;
    row->Init(p, 1);
    // "5", "4" and "3" joined give "543": a row starts out showing hits.
    EXPECT_EQ(row->perfectField->text() + row->goodField->text() + row->poorField->text(), "543");
    row->ShowPoints();
    EXPECT_EQ(row->perfectField->text() + "/" + row->goodField->text() + "/" + row->poorField->text(), "500/200/30");
    // A new player keeps the chosen view.
    p->stats.perfectPoints = 600;
    // Only Init is called here, not ShowPoints, so "600" instead of "5" shows that the row
    // remembers its view.
    row->Init(p, 1);
    EXPECT_EQ(row->perfectField->text(), "600");
    // The switch rewrites the columns from the player the row already has; no further Init is
    // needed.
    row->ShowHits();
    EXPECT_EQ(row->perfectField->text(), "5");
}

TEST_F(RoomResultRowsTest, TheLocalNameColourGoesWithThePlayerWhenARowIsReused)
{
    Player* me = MakePlayer("me");
    me->isMine = true;
    Player* other = MakePlayer("other");
    // Read before the first Init, because Init for the local player replaces this colour and the
    // row must be able to return to it.
    const engine::Color plain = row->nameField->color();
    row->Init(me, 1);
    EXPECT_EQ(row->nameField->color(), row->playingUserColor);
    row->Init(other, 1);
    EXPECT_EQ(row->nameField->color(), plain);

    // The same for the live board's rows during the song.
    auto* go = engine::GameObject::Create("Row");
    auto* live = go->AddComponent<orvex::MultiplayerPlayerScoreItem>();
    // This row is put together by hand, so the parts that Init writes to must be set before it is
    // called.
    live->nameField = engine::GameObject::CreateChild(go, "Name")->AddComponent<engine::Text>();
    live->rankField = engine::GameObject::CreateChild(go, "Rank")->AddComponent<engine::Text>();
    live->disconnectedMarker = engine::GameObject::CreateChild(go, "Disconnected");
    const engine::Color livePlain = live->nameField->color();
    // The third argument marks the local player and picks the name colour. The fourth marks a lost
    // connection and swaps the rank for the marker, as the second Init shows.
    live->Init("me", "1", true, false);
    EXPECT_EQ(live->nameField->color(), live->playingUserColor);
    live->Init("other", "2", false, true);
    EXPECT_EQ(live->nameField->color(), livePlain);
    EXPECT_TRUE(live->disconnectedMarker->activeSelf());
    EXPECT_FALSE(live->rankField->gameObject()->activeSelf());
}

}  // namespace
