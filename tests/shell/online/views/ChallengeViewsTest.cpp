/*
 * Follows the challenge views of the leaderboard panel from the server's JSON to the rows, cells
 * and markers shown. The helpers prepare the lists, log in, script a board's reply and open a
 * detail; the tests then compare the requested paths with what the panel displays. Replies have to
 * be set before the call that asks for them, and time has to pass before a board or a list is
 * filled. The current view, the selection and the deep link live partly in static state, which is
 * how they outlast the panel being switched off and on.
 */
#include "engine/core/Transform.h"
#include "engine/ui/RecycledList.h"
#include "online/views/ChallengeItem.h"
#include "shell/online/views/LeaderboardPanelFixture.h"
#include "state/InfoProviderStatics.h"
#include "state/LocalisedText.h"

namespace statetest {
namespace {

using Reply = TestGameServer::Reply;
using Type = Panel::LeaderboardType;

// The challenge views over the tests' server: challenge k is "c<k>" with
// hash "ch<k>" (Expert, rhythm), featured in list order; the finished list
// holds "old".
class ChallengeViewsTest : public LeaderboardPanelTest {
protected:
    // Featured falls as the id rises (id 0 gives 100, id 29 gives 71), which keeps the featured
    // order equal to the id order. The extra text must start with a comma, because it is placed
    // straight after the last field.
    static std::string ChallengeJson(int id, const std::string& extra = "")
    {
        return R"({"Id":)" + std::to_string(id) + R"(,"Name":"c)" + std::to_string(id) + R"(","LeaderboardHash":"ch)" +
               std::to_string(id) + R"(","Mode":0,"Difficulty":3,"Featured":)" + std::to_string(100 - id) +
               R"(,"EndDate":"2026-03-01")" + extra + "}";
    }
    // The lists must be on the server before Login, since the size check straight after it expects
    // them to be loaded. Only challenge 0 receives the extra fields.
    void LoginWith(int count, const std::string& firstExtra = "")
    {
        std::string list;
        for (int i = 0; i < count; ++i) list += (i ? "," : "") + ChallengeJson(i, i == 0 ? firstExtra : "");
        server->challengesJson = R"({"Challenges":[)" + list + "]}";
        server->finishedJson =
            R"({"Challenges":[{"Id":90,"Name":"old","LeaderboardHash":"old","EndDate":"2025-01-01"}]})";
        Login();
        ASSERT_EQ(GameServerClient::s_instance->InGameChallenges.challengesList.size(),
                  static_cast<std::size_t>(count));
    }
    // The kind goes between the fixed prefix and the hash: Board(0, "/around-player") gives
    // /game/leaderboard/around-player/ch0/mode/0/difficulty/3/modifiers/-1/. Mode 0 and difficulty
    // 3 match the defaults in ChallengeJson, so a challenge with other values needs another path.
    static std::string Board(int id, const char* kind = "")
    {
        return std::string("/game/leaderboard") + kind + "/ch" + std::to_string(id) +
               "/mode/0/difficulty/3/modifiers/-1/";
    }
    // Opens challenge `index` of the current list and waits for its board.
    void OpenDetail(int index)
    {
        Panel::TryChallengeDetailClickAction(index, false);
        Seconds(1.2);
    }
};

TEST_F(ChallengeViewsTest, ADetailBoardShowsFiveRowsAndTheAroundPlayerBoardEndsWithThePlayersOwnScore)
{
    LoginWith(3);
    server->Script(Board(0), Reply::Body(200, BoardJson(12)));
    OpenDetail(0);
    EXPECT_EQ(orvex::InfoProviderStatics::OnChallengeViewType, 2);
    EXPECT_TRUE(On(panel->challengeDetail));
    EXPECT_FALSE(On(panel->listsContainer));
    EXPECT_EQ(BoardPaths().back(), Board(0));
    EXPECT_EQ(ShownRows(panel->globalScoreItemsChallengeDetail), 5);
    EXPECT_FALSE(On(panel->ChallengeScoresDetailPreloader));
    EXPECT_EQ(panel->totalNotesTrackChallenge, 10);

    // Twelve scores are cut to five rows. The player's own score, rank 40, is not among them, so
    // it takes the fifth row while ranks 1 to 4 keep theirs.
    server->Script(Board(0, "/around-player"),
                   Reply::Body(200, BoardJson(12, ScoreJson(40, "ana_vr", "1234567890", 555))));
    panel->Interface__OnChallengeLeaderboardTypeSelected(1);
    Seconds(1.2);
    EXPECT_EQ(BoardPaths().back(), Board(0, "/around-player"));
    ASSERT_EQ(ShownRows(panel->selfScoreItemsChallengeDetail), 5);
    EXPECT_EQ(panel->selfScoreItemsChallengeDetail[3]->m_rankField->text(), "4");
    EXPECT_EQ(panel->selfScoreItemsChallengeDetail[4]->m_rankField->text(), "40") << "the player's own score";

    // The player among the five: the rows stay as the board has them.
    std::string board = BoardJson(3, ScoreJson(2, "ana_vr", "1234567890", 555));
    const std::string id = R"("PlayerId":"3001")";
    // The search starts at the "Scores" key so that the id replaced belongs to a listed row. With
    // the player now in the list, the third row must keep rank 3 and not be overwritten by the own
    // score of rank 2.
    board.replace(board.find(id, board.find("\"Scores\"")), id.size(), R"("PlayerId":"1234567890")");
    server->Script(Board(0, "/around-player"), Reply::Body(200, board));
    OpenDetail(0);
    panel->Interface__OnChallengeLeaderboardTypeSelected(1);
    Seconds(1.2);
    EXPECT_EQ(panel->selfScoreItemsChallengeDetail[2]->m_rankField->text(), "3");
}

TEST_F(ChallengeViewsTest, TheStreamerRowShowsOnlyForAnotherPlayerOutsideTheRowsOfABoardOfTwoOrMore)
{
    struct Case {
        const char* what;
        const char* streamerId;
        int scores;
        bool shown;
    };
    for (const Case& c : std::vector<Case>{{"another player, not in the rows", "77", 3, true},
                                           {"the player's own", "1234567890", 3, false},
                                           {"among the rows", "3001", 3, false},
                                           {"a single score", "77", 1, false}}) {
        SCOPED_TRACE(c.what);
        auto& list = GameServerClient::s_instance->InGameChallenges;
        // Login happens on the first case only. Later cases reuse the same challenge and replace
        // its streamer score and scripted board, so each one opens the detail afresh.
        if (list.challengesList.empty()) LoginWith(1);
        orvex::Score streamer;
        streamer.PlayerId = c.streamerId;
        streamer.Name = "streamer";
        streamer.Rank = 9;
        // The score is put into the filtered list because the detail view takes its challenge from
        // there.
        list.filteredChallengeList[0].StreamerScore = streamer;
        server->Script(Board(0), Reply::Body(200, BoardJson(c.scores)));
        OpenDetail(0);
        EXPECT_EQ(On(panel->streamerElement->gameObject()), c.shown);
        if (c.shown) {
            EXPECT_EQ(panel->streamerElement->m_userField->text(), "streamer");
            EXPECT_TRUE(On(panel->streamerElement->streamerUserBgItem)) << "marked as the streamer";
        }
    }
}

TEST_F(ChallengeViewsTest, TheListRefillsFromThePageOfTheSelectedChallengeAfterHalfASecond)
{
    LoginWith(30);
    // Nine cells of size 1 fit the viewport, and the pool of ten checked below is one more than
    // that. Both sizes are set before the list is opened, so that the fill works with them.
    panel->challengesScroll->cellSize = 1.0f;
    panel->challengesScroll->viewportSize = 9.0f;
    panel->CurrentSelectedChallenge = 23;
    panel->Interface__OnShowChallengesList();
    EXPECT_EQ(orvex::InfoProviderStatics::OnChallengeViewType, 1);
    EXPECT_TRUE(On(panel->challengeList));
    EXPECT_FALSE(On(panel->listsContainer));
    EXPECT_EQ(panel->challengesScroll->totalCount, 0) << "filled only after the wait";
    Seconds(0.6);
    ASSERT_EQ(panel->challengesScroll->poolSize(), 10);
    EXPECT_EQ(panel->challengesScroll->totalCount, 30);
    // The list starts at the beginning of the selected challenge's page, not at the challenge
    // itself: 23 gives 20. With nine cells in view, 20 to 28 are shown and 23 is among them.
    EXPECT_EQ(panel->challengeArrowsIndex, 20);
    EXPECT_EQ(panel->challengesScroll->firstVisibleIndex(), 20);
    auto* cell = panel->challengesScroll->CellForIndex(20);
    ASSERT_NE(cell, nullptr);
    EXPECT_EQ(cell->GetComponent<orvex::ChallengeItem>()->nameField->text(), "c20");
    EXPECT_FALSE(On(panel->noChallengesFoundObject));

    // The player's own: none yet.
    panel->Interface__OnChallengeListTypeSelected(1);
    // Changing the filter refills the list at once; unlike opening the list, it needs no wait.
    EXPECT_EQ(panel->challengesScroll->totalCount, 0);
    EXPECT_TRUE(On(panel->noChallengesFoundObject));
    EXPECT_TRUE(On(panel->challengeFilterMarkers[1]));
    EXPECT_FALSE(On(panel->challengeFilterMarkers[0]));
}

TEST_F(ChallengeViewsTest, TheFinishedFilterReadsTheFinishedListAndAnIndexOutsideTheListOpensTheList)
{
    LoginWith(2);
    panel->Interface__OnChallengeListTypeSelected(2);
    EXPECT_TRUE(Panel::OnFinishedChallengeView());
    EXPECT_EQ(panel->challengesScroll->totalCount, 1);
    auto* cell = panel->challengesScroll->CellForIndex(0);
    ASSERT_NE(cell, nullptr);
    auto* item = cell->GetComponent<orvex::ChallengeItem>();
    EXPECT_EQ(item->nameField->text(), "old");
    EXPECT_FALSE(On(item->playButton)) << "a finished challenge cannot be played";
    // The click goes through the cell, so this also covers the cell passing on its own index and
    // list. The finished entry has no mode or difficulty in its JSON, which is why both are 0 in
    // the path below.
    item->OnDetailClick();
    Seconds(1.2);
    EXPECT_EQ(panel->challengeDetailItem->nameField->text(), "old");
    EXPECT_EQ(BoardPaths().back(), "/game/leaderboard/old/mode/0/difficulty/0/modifiers/-1/");

    // The list changed since: the index lies past it.
    Panel::TryChallengeDetailClickAction(5, true);
    EXPECT_EQ(orvex::InfoProviderStatics::OnChallengeViewType, 1);
    EXPECT_TRUE(On(panel->challengeList));
    EXPECT_FALSE(On(panel->challengeDetail));
    EXPECT_EQ(panel->CurrentSelectedChallenge, 0);
}

TEST_F(ChallengeViewsTest, ChallengeBoardsWithoutAHashOrWithARefusalAskNothingOrFallBackToTheSongBoard)
{
    LoginWith(2);
    // The hash is cleared on the client after login, which leaves challenge 0 intact for the
    // second half of the test.
    GameServerClient::s_instance->InGameChallenges.filteredChallengeList[1].LeaderboardHash.clear();
    // The count is taken before opening, since the login may already have asked for boards of its
    // own.
    const auto before = BoardPaths().size();
    OpenDetail(1);
    EXPECT_EQ(BoardPaths().size(), before) << "no hash, no request";
    EXPECT_TRUE(On(panel->ChallengeScoresDetailNotFound));
    EXPECT_FALSE(On(panel->ChallengeScoresDetailPreloader));

    // A refusal is handled differently from a missing hash: the panel leaves the challenge views
    // altogether. The second wait below gives the song board time to be requested.
    server->Script(Board(0), Reply::Status(403), 1);
    OpenDetail(0);
    EXPECT_EQ(orvex::InfoProviderStatics::OnChallengeViewType, 0) << "back on the score lists";
    EXPECT_TRUE(On(panel->listsContainer));
    Seconds(1.2);
    EXPECT_EQ(BoardPaths().back(), GLOBAL_BOARD) << "the song board is asked again";
}

TEST_F(ChallengeViewsTest, PlayingAChallengeSelectsItAndHandsItToTheSongSelection)
{
    LoginWith(3);
    int plays = 0;
    panel->playSelectedChallenge.Add([&] { ++plays; });
    Panel::TryChallengePlayAction(2);
    EXPECT_EQ(plays, 1);
    EXPECT_EQ(panel->CurrentSelectedChallenge, 2);
    // The index is kept by both the panel and the client; the client's copy is the one the song
    // selection plays from.
    EXPECT_EQ(GameServerClient::s_instance->CurrentSelectedChallengeIndex, 2);

    // The view comes back after a scene change on the same challenge and filter.
    OpenDetail(2);
    panel->gameObject()->SetActive(false);
    // The field is cleared while the panel is off, so a 2 afterwards can only have been restored
    // from state kept outside it.
    panel->CurrentSelectedChallenge = 0;
    panel->gameObject()->SetActive(true);
    EXPECT_EQ(panel->CurrentSelectedChallenge, 2);
    EXPECT_TRUE(On(panel->challengeDetail));
    EXPECT_EQ(panel->challengeDetailItem->nameField->text(), "c2");
}

TEST_F(ChallengeViewsTest, ADeepLinkOpensTheChallengeOfItsStoreBoardAndIsForgottenEitherWay)
{
    // The lists are written by hand because LoginWith can add fields to challenge 0 only. Putting
    // the store board on challenge 1 means that a match can't be confused with the default
    // selection of 0.
    server->challengesJson = R"({"Challenges":[)" + ChallengeJson(0) + "," +
                             ChallengeJson(1, R"(,"OculusLeaderboard":"Song1-Expert")") + "]}";
    Login();
    ASSERT_EQ(GameServerClient::s_instance->InGameChallenges.challengesList.size(), 2u) << "on the headset store";

    orvex::InfoProviderStatics::DeepLinkOculusChallengeApiName = "Song1-Expert";
    // The link is read when the panel is enabled, so switching it off and on stands for arriving
    // from the link.
    panel->gameObject()->SetActive(false);
    panel->gameObject()->SetActive(true);
    EXPECT_EQ(orvex::InfoProviderStatics::OnChallengeViewType, 2);
    EXPECT_EQ(panel->CurrentSelectedChallenge, 1);
    EXPECT_EQ(panel->challengeDetailItem->nameField->text(), "c1");
    EXPECT_TRUE(orvex::InfoProviderStatics::DeepLinkOculusChallengeApiName.empty());

    // No such board: the stored view stays, the name goes.
    orvex::InfoProviderStatics::OnChallengeViewType = 0;
    orvex::InfoProviderStatics::DeepLinkOculusChallengeApiName = "Nothing-Easy";
    panel->gameObject()->SetActive(false);
    panel->gameObject()->SetActive(true);
    EXPECT_EQ(orvex::InfoProviderStatics::OnChallengeViewType, 0);
    EXPECT_TRUE(On(panel->listsContainer));
    EXPECT_TRUE(orvex::InfoProviderStatics::DeepLinkOculusChallengeApiName.empty());
}

TEST_F(ChallengeViewsTest, ACellShowsTheChallengesModeModifiersDateAndItsRowParts)
{
    using M = orvex::LeaderboardModifier;
    // One modifier is chosen for each labelled icon, plus NoFail and VanishNotes. The holo
    // modifier is left out on purpose, so its icon has to stay off while its neighbours light up.
    const int mask = static_cast<int>(M::Spin360Plus) | static_cast<int>(M::NJS2x) | static_cast<int>(M::SmallNotes) |
                     static_cast<int>(M::SpinStyled) | static_cast<int>(M::SpiralMild) | static_cast<int>(M::NoFail) |
                     static_cast<int>(M::VanishNotes);
    // Mode now appears twice in the JSON of challenge 0, first as 0 and then as 1. The checks for
    // the force icon and label rely on the later value winning.
    LoginWith(2, R"(,"Mode":1,"Modifiers":)" + std::to_string(mask) + R"(,"OculusLeaderboard":"Song0-Expert")");
    // The cell is put together by hand instead of taken from the list, so its parts must all be
    // assigned before Init uses them.
    auto* go = engine::GameObject::Create("Cell");
    auto* cell = go->AddComponent<orvex::ChallengeItem>();
    auto text = [&](const char* name) {
        return engine::GameObject::CreateChild(go, name)->AddComponent<engine::Text>();
    };
    auto icon = [&](const char* name) { return engine::GameObject::CreateChild(go, name); };
    cell->nameField = text("Name");
    cell->modeLabelField = text("Mode");
    cell->endDateLabelField = text("EndLabel");
    cell->rhythmIcon = icon("Rhythm");
    cell->forceIcon = icon("Force");
    for (auto* slot :
         {&cell->spinIcon, &cell->speedIcon, &cell->sizeIcon, &cell->spinIntensityIcon, &cell->spiralIcon}) {
        slot->icon = icon("Icon");
        slot->label = text("Label");
    }
    cell->noFailIcon = icon("NoFail");
    cell->holoIcon = icon("Holo");
    cell->vanishIcon = icon("Vanish");
    cell->storeOnlyIcon = icon("StoreOnly");
    cell->featuredMarquee = icon("Featured");
    cell->playButton = icon("Play");
    // The title's transform is that of the name field itself, so shifting the title moves the name
    // text.
    cell->titleTransform = cell->nameField->transform();

    cell->Init(0);
    EXPECT_EQ(cell->nameField->text(), "c0");
    EXPECT_TRUE(On(cell->forceIcon));
    EXPECT_FALSE(On(cell->rhythmIcon));
    EXPECT_EQ(cell->modeLabelField->text(), orvex::LocalisedText::GetString("labelForceMode"));
    EXPECT_EQ(cell->spinIcon.label->text(), "360+");
    EXPECT_EQ(cell->speedIcon.label->text(), "2x");
    EXPECT_EQ(cell->sizeIcon.label->text(), orvex::LocalisedText::GetString("labelSmall"));
    EXPECT_EQ(cell->spinIntensityIcon.label->text(), orvex::LocalisedText::GetString("modeSpinIntensityStyled"));
    EXPECT_EQ(cell->spiralIcon.label->text(), orvex::LocalisedText::GetString("Spiral") + " " +
                                                  orvex::LocalisedText::GetString("modeSpinIntensityMild"));
    EXPECT_TRUE(On(cell->noFailIcon) && On(cell->vanishIcon));
    EXPECT_FALSE(On(cell->holoIcon));
    EXPECT_TRUE(On(cell->storeOnlyIcon));
    // The title moves aside by 0.5 when the store-only icon is shown.
    EXPECT_FLOAT_EQ(cell->titleTransform->localPosition().x, 0.5f);
    EXPECT_TRUE(On(cell->featuredMarquee));
    EXPECT_TRUE(On(cell->playButton));
    EXPECT_EQ(cell->endDateLabelField->text(), orvex::LocalisedText::GetString("endDateLabel"));

    // The plain challenge: no icons, the rhythm label, the title back in its place.
    cell->Init(1);
    EXPECT_TRUE(On(cell->rhythmIcon));
    EXPECT_EQ(cell->modeLabelField->text(), orvex::LocalisedText::GetString("labelEnduranceMode"));
    EXPECT_FALSE(On(cell->spinIcon.icon) || On(cell->speedIcon.icon) || On(cell->noFailIcon));
    EXPECT_FALSE(On(cell->storeOnlyIcon));
    EXPECT_FLOAT_EQ(cell->titleTransform->localPosition().x, 0.0f);

    // Past the list: hidden.
    cell->Init(5);
    EXPECT_FALSE(go->activeSelf());
}

}  // namespace
}  // namespace statetest
