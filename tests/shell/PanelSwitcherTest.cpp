/*
 * Feeds leaderboard results by hand to the older panel and checks its rows, layers and forwarded
 * score. SetUp wires the switcher while its object is inactive and then shows it, which builds one
 * pool of thirty rows: 0 to 9 belong to the global panel, 10 to 19 to the player's own and 20 to
 * 29 to the friends. Results arrive through the lookup interface; the switcher draws them into its
 * share of the pool, hides the preloader and passes the player's score on to its listeners.
 * PlatformStatus holds the player's name and platform, which decide whose row is highlighted and
 * whether store friends are drawn.
 */
#include "engine/core/GameObject.h"
#include "engine/core/SceneSingletons.h"
#include "engine/core/Transform.h"
#include "engine/ui/Text.h"
#include "online/views/Util_PanelSwitcher.h"
#include "online/views/Util_RankItem.h"
#include "shell/LeaderboardPanelLayout.h"
#include "state/BoardSongSelection.h"
#include "state/CurrentSongState.h"
#include "state/InfoProviderRecords.h"
#include "state/InfoProviderSession.h"
#include "state/PlatformStatus.h"
#include "support/StateTestFixture.h"

namespace statetest {
namespace {

using orvex::LeaderboardRows;
using orvex::PlatformStatus;
using orvex::ScoreUser;
using orvex::Util_PanelSwitcher;
using orvex::Util_RankItem;

// A song selection, found as the scene's, with nothing selected, that writes
// down the board scores handed back to it.
struct HeardSelection : orvex::BoardSongSelection {
    // Borrowed from the test, which sets it before the first result is fed in.
    std::vector<std::pair<int, std::string>>* best = nullptr;
    std::optional<SelectedTrack> BoardSelectedTrack() const override { return std::nullopt; }
    void RefreshBestScoreFromLeaderboard(int score, const std::string& board) override
    {
        best->emplace_back(score, board);
    }
};
// Registered with the scene singletons by address, so the pointer has to outlive a test's body.
// The test points it at a local object and sets it back to null before that object goes.
HeardSelection* s_heardSelection = nullptr;

// The older panel with its three panels, fed by hand through the older
// service's interface; the player is "ana" on the headset store's board platform.
class PanelSwitcherTest : public StateTest {
protected:
    void SetUp() override
    {
        StateTest::SetUp();
        // Comes first, since the song and session states written below are reached through
        // Current() and dereferenced at once.
        CreateProvider();
        auto& song = *orvex::CurrentSongState::Current();
        song.TrackName = "Glass Road";
        song.Author = "Mira";
        orvex::InfoProviderSession::Current()->CurrentDifficulty = orvex::TrackDifficulty::Hard;
        PlatformStatus::SetMyUserName("ana");
        PlatformStatus::SetCurrentBoardPlatform(PlatformStatus::LeaderboardPlatform::STEAM);
        lookup = engine::GameObject::Create("[Boards]")->AddComponent<orvex::Util_LeaderboardInterface>();
        auto* object = engine::GameObject::Create("[PanelSwitcher]");
        // Kept inactive until the factory, lists and layers are in place, because the pool of rows
        // is built from them once the object is shown.
        object->SetActive(false);
        switcher = object->AddComponent<Util_PanelSwitcher>();
        switcher->lookupInterface = lookup;
        switcher->m_rankItemFactory = [](engine::GameObject* parent) {
            Util_RankItem* row = orvex::MakeRankRow(parent, "Row");
            // A colour for the player's own row that the tests can tell from that of the other
            // rows.
            row->m_loggedUserRankColor = engine::Color::yellow;
            return row;
        };
        switcher->yOffset = 0.5f;
        // The order sets the index: 0 global, 1 own, 2 friends. TogglePanel, the filter buttons
        // and the split of the pool all follow it.
        for (const char* name : {"Global", "Self", "Friends"}) {
            auto* panel = engine::GameObject::CreateChild(object, name);
            switcher->m_panelsList.push_back(panel);
            switcher->m_panelsListTransform.push_back(
                engine::GameObject::CreateChild(panel, "[Content Layer]")->transform());
        }
        for (const char* name : {"GlobalFilter", "SelfFilter", "FriendsFilter"})
            switcher->filterButtons.push_back(engine::GameObject::CreateChild(object, name));
        auto layer = [&](const char* name) { return engine::GameObject::CreateChild(object, name); };
        switcher->m_noConectionMessage = layer("NoConnection");
        switcher->m_preloaderObject = layer("Preloader");
        switcher->m_preloaderObjectFriends = layer("PreloaderFriends");
        switcher->m_noFoundObject = layer("NotFound");
        switcher->m_noFoundObjectSelf = layer("NotFoundSelf");
        switcher->m_noFoundObjectFriends = layer("NotFoundFriends");
        switcher->m_tittleField = layer("Title")->AddComponent<engine::Text>();
        // This name comes back with the player's score, so listeners can tell which board it
        // belongs to.
        switcher->SetLeaderBoardName("board");
        object->SetActive(true);
        Frame();
    }
    // Makes rows keyed from 0 with positions from 1 and falling scores; three rows score 3000,
    // 2000 and 1000. They all get the one platform passed in, despite the parameter's name.
    static LeaderboardRows Rows(int count, int firstPlatform = 1)
    {
        LeaderboardRows rows;
        for (int i = 0; i < count; ++i) {
            ScoreUser u;
            u.username = "p" + std::to_string(i);
            u.position = i + 1;
            u.score = 1000 * (count - i);
            u.platform = firstPlatform;
            rows[i] = u;
        }
        return rows;
    }
    // Counts the showing rows from "from" up to but not including "to", so a panel's share is
    // asked for as (10, 20). Each active row adds 1.
    int Shown(int from, int to) const
    {
        int n = 0;
        for (int i = from; i < to; ++i)
            n += switcher->rankItemsPool[static_cast<std::size_t>(i)]->gameObject()->activeSelf();
        return n;
    }
    static bool On(engine::GameObject* go) { return go->activeSelf(); }

    orvex::Util_LeaderboardInterface* lookup = nullptr;
    Util_PanelSwitcher* switcher = nullptr;
};

TEST_F(PanelSwitcherTest, ThePoolOfThirtyRowsDrawsTenPerPanelAndHandsThePlayersScoreOn)
{
    ASSERT_EQ(switcher->rankItemsPool.size(), 30u);
    EXPECT_EQ(Shown(0, 30), 0);
    // Even rows have the alternating background on and odd rows have it off, before anything is
    // drawn.
    EXPECT_TRUE(On(switcher->rankItemsPool[0]->m_AlternatingBackground));
    EXPECT_FALSE(On(switcher->rankItemsPool[1]->m_AlternatingBackground));
    EXPECT_EQ(switcher->songTitle, "Mira - Glass Road<size=80%>\n<color=#575454>Hard</color>");

    std::vector<std::pair<int, std::string>> best, room;
    HeardSelection selection;
    selection.best = &best;
    s_heardSelection = &selection;
    engine::SceneSingletons::Register<HeardSelection, orvex::BoardSongSelection>(&s_heardSelection);
    // A second listener next to the scene's selection; both have to hear the same score.
    switcher->roomScoreFromBoard.Add([&](int s, const std::string& b) { room.emplace_back(s, b); });
    LeaderboardRows around = Rows(3);
    // Row 1 of three scores 1000 * (3 - 1) = 2000, the value expected back from both listeners.
    std::get<ScoreUser>(around[1]).username = "ana";
    std::get<ScoreUser>(around[2]).username = "ana";
    std::get<ScoreUser>(around[2]).platform = 0;  // the same name on another board platform
    // The first set goes to the global panel and the second to the player's own. The last argument
    // would report a failed request.
    lookup->OnHighScoreLeaderboardUpdated(Rows(15), around, {}, false);

    EXPECT_EQ(Shown(0, 10), 10) << "15 entries, 10 rows";
    EXPECT_EQ(Shown(10, 13), 3);
    EXPECT_EQ(switcher->rankItemsPool[9]->transform()->parent(), switcher->m_panelsListTransform[0]);
    // Rows are stacked downwards by yOffset, so row 9 lies at -(9 * 0.5) = -4.5.
    EXPECT_FLOAT_EQ(switcher->rankItemsPool[9]->transform()->localPosition().y, -4.5f);
    EXPECT_EQ(switcher->rankItemsPool[11]->transform()->parent(), switcher->m_panelsListTransform[1]);
    // Pool rows 11 and 12 hold entries 1 and 2 of the player's panel. Both are named "ana", but
    // only the first is on the player's platform and gets the colour.
    EXPECT_EQ(switcher->rankItemsPool[11]->m_rankField->color(), engine::Color::yellow);
    EXPECT_NE(switcher->rankItemsPool[12]->m_rankField->color(), engine::Color::yellow);
    EXPECT_TRUE(switcher->rankItemsPool[0]->steamIcon->activeSelf());
    for (const auto& key : switcher->rankItemsPool[0]->scoreBadgesList) EXPECT_NE(key, "usingSpinIntensity");
    // Exactly one pair: the namesake's 1000 from the other platform is not handed on.
    EXPECT_EQ(best, (std::vector<std::pair<int, std::string>>{{2000, "board"}}));
    EXPECT_EQ(room, best);
    EXPECT_FALSE(On(switcher->m_preloaderObject));
    EXPECT_FALSE(switcher->isRunning);
    s_heardSelection = nullptr;
}

TEST_F(PanelSwitcherTest, ErrorsEmptyCachesAndStoreFriendsShowTheirLayers)
{
    // With the error flag set, empty results mean no connection. The same empty results without
    // it, further down, mean that nothing was found.
    lookup->OnHighScoreLeaderboardUpdated({}, {}, {}, true);
    EXPECT_TRUE(On(switcher->m_noConectionMessage));
    EXPECT_FALSE(On(switcher->m_preloaderObject));

    lookup->OnHighScoreLeaderboardUpdated({}, {}, {}, false);
    EXPECT_TRUE(On(switcher->m_noFoundObject));
    EXPECT_TRUE(On(switcher->m_noFoundObjectSelf));

    // Store entries stand on the friends panel of the headset store only.
    engine::LeaderboardEntry entry;
    entry.rank = 4;
    entry.score = 321;
    entry.user.oculusID = "ben";
    // Store entries carry their play options as JSON in extraData, where other entries have them
    // as fields of ScoreUser.
    entry.extraData = R"({"wasPerfect":1,"usingNofail":1,"usingSpeed":1})";
    LeaderboardRows friends{{0, entry}};
    // On this platform the store's friends are not drawn, yet the friends' preloader still has to
    // go away.
    PlatformStatus::SetCurrentVRPlatform(PlatformStatus::VRPlatform::STEAM);
    lookup->OnHighScoreFriendsLeaderboardUpdated(friends, false);
    EXPECT_EQ(Shown(20, 30), 0);
    EXPECT_FALSE(On(switcher->m_preloaderObjectFriends));
    PlatformStatus::SetCurrentVRPlatform(PlatformStatus::VRPlatform::OCULUS);
    lookup->OnHighScoreFriendsLeaderboardUpdated(friends, false);
    ASSERT_EQ(Shown(20, 30), 1);
    // Row 20 is the first of the friends' share of the pool.
    Util_RankItem* row = switcher->rankItemsPool[20];
    EXPECT_EQ(row->m_userField->text(), "ben");
    // The rank comes from the entry and not from the row's place, which would be 1.
    EXPECT_EQ(row->m_rankField->text(), "4");
    EXPECT_TRUE(row->oculusIcon->activeSelf());
    EXPECT_EQ(row->wasPerfect, 1);
    // The JSON names just usingNofail and usingSpeed. The badge keys differ from these in spelling
    // or name, and usingRhythm comes first without a key there. The comparison covers the order
    // too.
    EXPECT_EQ(row->scoreBadgesList, (std::vector<std::string>{"usingRhythm", "usingNoFail", "usingJump"}));
    EXPECT_NE(row->m_rankField->color(), engine::Color::yellow) << "no platform user: no one is the player";
}

TEST_F(PanelSwitcherTest, ARefreshHidesEveryRowAndAPanelSwitchWaitsItsDelay)
{
    // Rows are drawn in two panels first, so that hiding them all is a visible change.
    lookup->OnHighScoreLeaderboardUpdated(Rows(4), Rows(2), {}, false);
    switcher->RefreshSelectedScores();
    EXPECT_EQ(Shown(0, 30), 0);
    EXPECT_TRUE(On(switcher->m_preloaderObject));
    EXPECT_TRUE(switcher->isRunning);
    EXPECT_TRUE(On(switcher->filterButtons[0]));

    switcher->TogglePanel(2);
    // Checked before a frame has run: the old panel stays until the delay is over, and the frames
    // below outlast it.
    EXPECT_TRUE(On(switcher->m_panelsList[0]));
    for (int i = 0; i < 16; ++i) Frame();
    EXPECT_FALSE(On(switcher->m_panelsList[0]));
    EXPECT_TRUE(On(switcher->m_panelsList[2]));
    EXPECT_EQ(switcher->currFilter, 2);

    orvex::InfoProviderRecords::Current()->orvexSettings->OnPartyMode = true;
    // Party mode is taken up by a refresh, which hides the filter buttons that were on after the
    // refresh above.
    switcher->RefreshSelectedScores();
    EXPECT_FALSE(On(switcher->filterButtons[0]));
    // The party icon is set while rows are drawn, so new results have to come in before it can be
    // checked.
    lookup->OnHighScoreLeaderboardUpdated(Rows(2), {}, {}, false);
    EXPECT_TRUE(switcher->rankItemsPool[0]->partyModeIcon->activeSelf());
}

}  // namespace
}  // namespace statetest
