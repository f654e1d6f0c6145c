/*
 * Drives the leaderboard panel through its interface handlers and checks the requests that reach
 * the server, the views that are switched on and the text in the rows. Most tests follow one path:
 * log in, script a reply, trigger a refresh, run frames past the one second wait, then look at the
 * result. The wait matters throughout, because a refresh inside it replaces the earlier one and a
 * check made too soon sees no request. Party mode is the exception, with a local board that needs
 * neither server nor wait.
 */
#include "shell/online/views/LeaderboardPanelFixture.h"

#include "engine/ui/Graphic.h"
#include "state/Game_InfoProvider.h"
#include "state/HMD.h"
#include "state/InfoProviderRecords.h"
#include "state/PartyModeModel.h"

namespace statetest {
namespace {

using orvex::Game_InfoProvider;
using orvex::Score;
using orvex::Util_RankItem;
namespace P = orvex::GameServerProtocol;
using Reply = TestGameServer::Reply;

TEST_F(LeaderboardPanelTest, ARefreshAsksOneSecondLaterForTheChosenSongDifficultyModeAndModifiers)
{
    // Not logged in: the error view, and nothing is asked.
    panel->TryGetLeaderboardFromServer();
    // Longer than the one second wait, so a request that was merely delayed would show up here.
    Seconds(1.5);
    EXPECT_TRUE(On(panel->connectionError));
    EXPECT_FALSE(On(panel->preloader));
    EXPECT_TRUE(BoardPaths().empty());

    Login();
    panel->TryGetLeaderboardFromServer();
    EXPECT_TRUE(On(panel->preloader));
    EXPECT_FALSE(On(panel->connectionError));
    // 70 frames are 0.97 s, just short of the wait; the 6 below bring it to 76 frames, or 1.06 s.
    Frames(70);
    EXPECT_TRUE(BoardPaths().empty()) << "nothing before the second is up";
    Frames(6);
    ASSERT_EQ(BoardPaths(), std::vector<std::string>{GLOBAL_BOARD});
    EXPECT_EQ(server->Requests().back().path, std::string(GLOBAL_BOARD) + "?hmd=0,1,2,4,8,16,32,64,128,256,512,1024");
    EXPECT_EQ(panel->selectedSongNameField->text(),
              "Mira - Glass Road<size=60%>\n<color=#808080>" + Game_InfoProvider::GetLocalizedDiff(2) + "</color>");

    // A refresh within the wait of another stops it: one request, for the latest list.
    panel->TryGetLeaderboardFromServer();
    // Half of the wait passes before the list changes. After 70 more frames the first refresh
    // would be 106 frames old and long since sent, so a count still at 1 proves that it was
    // stopped. The 15 frames of the last step then take the second refresh to 85, past its own 72.
    Frames(36);
    panel->Interface__OnLeaderboardTypeSelected(2);
    Frames(70);
    EXPECT_EQ(BoardPaths().size(), 1u);
    Seconds(0.2);
    ASSERT_EQ(BoardPaths().size(), 2u);
    EXPECT_EQ(BoardPaths()[1], "/game/leaderboard/friends/song-hash/mode/0/difficulty/2/modifiers/0/");

    // A force play with a modifier asks for the force board of that flag.
    orvex::InfoProviderRecords::Current()->orvexSettings->SelModsMode = orvex::OrvexSettings::ModifiersMode::Boxing;
    // The flag appears in the path as its number, 16, and the force play turns the mode from 0 to
    // 1. The list stays on friends from the step above.
    Game_InfoProvider::SetModifiersOfChallenge(1, static_cast<int>(orvex::LeaderboardModifier::NoFail));
    panel->TryGetLeaderboardFromServer();
    Seconds(1.1);
    EXPECT_EQ(BoardPaths().back(), "/game/leaderboard/friends/song-hash/mode/1/difficulty/2/modifiers/16/");
}

// The panel separates two kinds of failure: a refused or dropped request shows the connection
// error, while a server error or an unreadable reply shows the empty board view. All of them leave
// one log line, which names the board and the reason but quotes nothing from the body.
TEST_F(LeaderboardPanelTest, FailedBoardsShowTheConnectionErrorOrNoScoresAndNeverLogTheReply)
{
    Login();
    struct Case {
        const char* what;
        Reply reply;
        bool connectionError;
        const char* logged;
    };
    Reply dropped;
    dropped.drop = true;
    // The two malformed bodies carry a marker word, so a log line that quoted the reply would be
    // caught. One breaks off in the middle of the JSON; the other parses, but has text where the
    // rank should be a number.
    const std::vector<Case> cases = {
        {"refused", Reply::Status(403), true, "HTTP status 403"},
        {"dropped", dropped, true, "could not be downloaded"},
        {"server error", Reply::Status(500), false, "HTTP status 500"},
        {"not JSON", Reply::Body(200, R"({"Leaderboard": {"Scores": [secret-token)"), false, "not JSON at byte"},
        {"wrong shape", Reply::Body(200, R"({"Leaderboard": {"Scores": [{"Rank": "secret-token"}]}})"), false,
         "wrong type"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The log starts empty for each case; otherwise the count of one line below would include
        // the cases before it.
        fs::remove(errorLog());
        server->Script(GLOBAL_BOARD, c.reply, 1);
        panel->TryGetLeaderboardFromServer();
        Seconds(1.2);
        EXPECT_EQ(On(panel->connectionError), c.connectionError);
        // Exactly one of the two views may be on, so this one is expected to be the opposite of
        // the error view.
        EXPECT_EQ(On(panel->noScoresFound), !c.connectionError);
        EXPECT_FALSE(On(panel->preloader));
        EXPECT_EQ(ShownRows(panel->globalScoreItems), 0);
        const auto lines = LogMessages(logText());
        ASSERT_EQ(lines.size(), 1u) << logText();
        EXPECT_NE(lines[0].find(c.logged), std::string::npos) << lines[0];
        EXPECT_NE(lines[0].find("song-hash"), std::string::npos) << "the line names the board";
        EXPECT_EQ(lines[0].find("secret-token"), std::string::npos) << "the reply stays out of the log";
    }
}

TEST_F(LeaderboardPanelTest, ThreeFilterTogglesWithinTheDebounceAskOnceForTheFinalFilter)
{
    Login();
    // The toggles are 7 frames apart, 21 frames in all, so each falls within the 72 frame wait
    // that the one before it started.
    for (int i = 0; i < 3; ++i) {
        panel->Interface__OnLeaderboardFilterTypeChanged();
        Frames(7);
    }
    EXPECT_EQ(panel->currentLeaderbaordFilterSelected, Panel::LeaderboardFilterType::COMBINED);
    EXPECT_EQ(Game_InfoProvider::s_instance->LeaderboardViewFilterType(), 1) << "kept with the settings";
    EXPECT_TRUE(On(panel->consolidatedLeaderboardIcons[0]));
    EXPECT_FALSE(On(panel->modifiersLeaderboardIcons[0]));
    // 101 frames pass, enough for a request from any of the three toggles to have arrived. The
    // single path has modifiers -1, the combined board, in place of the 0 used by default.
    Seconds(1.4);
    EXPECT_EQ(BoardPaths(), std::vector<std::string>{"/game/leaderboard/song-hash/mode/0/difficulty/2/modifiers/-1/"});
}

TEST_F(LeaderboardPanelTest, AFilledListShowsAgainWithoutARequestAndMoreScoresThanRowsFillEveryRow)
{
    Login();
    // Two scores more than the ten rows the fixture built: ranks 11 and 12 have no row, and the
    // last row must hold rank 10.
    server->Script(GLOBAL_BOARD, Reply::Body(200, BoardJson(12)));
    panel->TryGetLeaderboardFromServer();
    Seconds(1.2);
    EXPECT_EQ(ShownRows(panel->globalScoreItems), 10);
    EXPECT_EQ(panel->globalScoreItems[9]->m_rankField->text(), "10");
    EXPECT_FALSE(On(panel->noScoresFound));

    panel->Interface__OnLeaderboardTypeSelected(1);
    EXPECT_TRUE(On(panel->listContainers[1]));
    EXPECT_FALSE(On(panel->listContainers[0]));
    Seconds(1.2);
    // The self list was never filled, so choosing it does ask the server. The global request above
    // is the first of the two.
    ASSERT_EQ(BoardPaths().size(), 2u);
    EXPECT_EQ(BoardPaths()[1], SELF_BOARD);

    EXPECT_EQ(ShownRows(panel->selfScoreItems), 0) << "the tests' server has no one around the player";
    EXPECT_TRUE(On(panel->noScoresFound));

    // Another list's refresh forgot the global board; the one just filled is kept.
    panel->Interface__OnLeaderboardTypeSelected(1);
    // The full wait runs even though no request is expected, so that a late one would be counted.
    Seconds(1.2);
    EXPECT_EQ(BoardPaths().size(), 2u) << "a filled list is not asked for again";
    panel->Interface__OnLeaderboardTypeSelected(0);
    Seconds(1.2);
    // The third request finds the scripted reply still in force, which is why ten rows are shown
    // again.
    EXPECT_EQ(BoardPaths().size(), 3u);
    EXPECT_EQ(ShownRows(panel->globalScoreItems), 10);
}

// The reply has no scores in its list but does carry the player's own one. The panel puts that in
// the first row instead of showing the empty view, with the real rank 40 and not the row's
// position.
TEST_F(LeaderboardPanelTest, AnEmptyAroundPlayerBoardShowsThePlayersOwnScore)
{
    Login();
    // The row is coloured as the logged user's only when its player id matches the login, so this
    // id has to be that of the test account.
    server->Script(SELF_BOARD, Reply::Body(200, BoardJson(0, ScoreJson(40, "ana_vr", "1234567890", 777), 10)));
    panel->Interface__OnLeaderboardTypeSelected(1);
    Seconds(1.2);
    EXPECT_FALSE(On(panel->noScoresFound));
    ASSERT_EQ(ShownRows(panel->selfScoreItems), 1);
    EXPECT_EQ(panel->selfScoreItems[0]->m_rankField->text(), "40");
    ASSERT_TRUE(panel->CurrentUserScore());
    EXPECT_EQ(panel->CurrentUserScore()->ModifiedScore, 777);
    EXPECT_EQ(panel->selfScoreItems[0]->m_rankField->color(), panel->selfScoreItems[0]->m_loggedUserRankColor)
        << "the logged user's row";
}

// A retry has two stages, the login and then the download, and reconnectingProcess is true only
// during the first. The test takes it through a failed login, a successful one, and a retry made
// when the login is already there.
TEST_F(LeaderboardPanelTest, TheRetryLogsInAgainThenDownloadsOrShowsTheErrorAgain)
{
    panel->TryGetLeaderboardFromServer();
    Frames(2);
    ASSERT_TRUE(On(panel->connectionError));

    // The login fails: the error view comes back and nothing is asked.
    server->Script(P::EXCHANGE_PATH, Reply::Status(500), 1);
    panel->Interface__TryRetryLeaderboardsConnection();
    EXPECT_TRUE(panel->reconnectingProcess);
    EXPECT_TRUE(On(panel->preloader));
    // A list change during the login is refused as a whole: neither the selection nor the visible
    // container may move, or the two would disagree once the retry ends.
    panel->Interface__OnLeaderboardTypeSelected(2);
    EXPECT_EQ(panel->currentLeaderboadTypeSelected, Panel::LeaderboardType::GLOBAL) << "friends wait for the retry";
    EXPECT_FALSE(On(panel->listContainers[2]));
    Seconds(1.5);
    EXPECT_FALSE(panel->reconnectingProcess);
    EXPECT_TRUE(On(panel->connectionError));
    EXPECT_TRUE(BoardPaths().empty());

    // Again, with a server that answers: the board is asked for.
    panel->Interface__TryRetryLeaderboardsConnection();
    // Longer than the other waits, because the login has to finish before the one second wait of
    // the download starts.
    Seconds(2.5);
    EXPECT_FALSE(panel->reconnectingProcess);
    EXPECT_FALSE(On(panel->connectionError));
    EXPECT_EQ(BoardPaths(), std::vector<std::string>{GLOBAL_BOARD});

    // Connected now: a retry goes straight to the download.
    panel->Interface__TryRetryLeaderboardsConnection();
    // Checked without running a frame: with a login in place the flag is not raised at all.
    EXPECT_FALSE(panel->reconnectingProcess);
    Seconds(1.2);
    EXPECT_EQ(BoardPaths().size(), 2u);
}

// The retry leaves the panel waiting for an event. Raising both events after the panel is gone
// shows that it no longer listens; a handler left behind would run on a destroyed object or send a
// request.
TEST_F(LeaderboardPanelTest, APanelDestroyedDuringARetryHearsNeitherEvent)
{
    panel->Interface__TryRetryLeaderboardsConnection();
    engine::Object::Destroy(root);
    // The destruction gets a frame to take effect before the events are raised.
    Frames(1);
    Game_InfoProvider::UserAuthenticationCompleteAction.Raise();
    Util_PlatformManager::OnInitialized.Raise();
    Seconds(2.5);
    EXPECT_TRUE(BoardPaths().empty());
    EXPECT_EQ(Panel::s_instance, nullptr);
}

TEST_F(LeaderboardPanelTest, ARowShowsItsPlatformFlagsPerfectMarksAndNoteTotals)
{
    // Platform icons by headset and id range.
    struct IdCase {
        std::string id;
        int hmd;
        int platform;
    };
    // The ids sit on both sides of each limit: 70000000000000000 and up gives 1, from
    // 2000000000000000 to just below that gives 0, and smaller ones give 3. Text and a number too
    // long for 64 bits both give 5. The last two cases show that the headset wins over the id,
    // since the same ids gave 3 and 1 above.
    for (const IdCase& c : std::vector<IdCase>{{"70000000000000000", 32, 1},
                                               {"69999999999999999", 32, 0},
                                               {"2000000000000000", 32, 0},
                                               {"1999999999999999", 32, 3},
                                               {"123", 32, 3},
                                               {"not a number", 32, 5},
                                               {"99999999999999999999999", 32, 5},
                                               {"123", orvex::HMD::PSVR, 6},
                                               {"70000000000000000", orvex::HMD::Pico, 7}}) {
        Score s;
        s.PlayerId = c.id;
        s.Hmd = c.hmd;
        EXPECT_EQ(Panel::PlatformOfScore(s), c.platform) << c.id << " on headset " << c.hmd;
    }

    // Each flag group gives its badge and tool-tip; gold perfect and the perfect mark.
    using M = orvex::LeaderboardModifier;
    Score s;
    s.Rank = 3;
    s.Name = "ana";
    s.ModifiedScore = 1234567;
    s.PlayerId = "1234567890";
    s.NotesHit = 10;
    s.PerfectHitPercent = 1.0;
    // Twelve flags give thirteen badges, because "usingRhythm" is there even without a flag, as
    // the end of this test shows. The badges come in the panel's own order, not in the order of
    // the flags here.
    s.Modifiers = static_cast<int>(M::Spin180) | static_cast<int>(M::NoFail) | static_cast<int>(M::NJS3x) |
                  static_cast<int>(M::BigNotes) | static_cast<int>(M::SpinWild) | static_cast<int>(M::SpiralStyled) |
                  static_cast<int>(M::SeatedMode) | static_cast<int>(M::VanishNotes) |
                  static_cast<int>(M::SuddenDeath) | static_cast<int>(M::PrismaticNotes) |
                  static_cast<int>(M::HaloNotes) | static_cast<int>(M::NoObstacles);
    Util_RankItem* row = panel->globalScoreItems[0];
    panel->totalNotesInfo = 10;
    panel->IntLeaderbaordItem(s, row, 10);
    EXPECT_TRUE(row->gameObject()->activeSelf());
    EXPECT_EQ(row->scoreBadgesList,
              (std::vector<std::string>{"usingRhythm", "usingSeated", "usingSpin", "usingNoFail", "usingObstacles",
                                        "usingHalo", "usingJump", "usingRainbow", "usingEnergy", "usingNoteSize",
                                        "usingVanish", "usingSpinIntensity", "usingSpiralIntensity"}));
    // Labels are found by a fixed place and not by the position of the badge: "usingJump" is the
    // seventh badge, yet its text is in label 4.
    EXPECT_EQ(row->TooltipsLabel[0]->text(), "180");
    EXPECT_EQ(row->TooltipsLabel[4]->text(), "3x");
    EXPECT_TRUE(row->ShowPerfectGold);
    EXPECT_EQ(row->wasPerfect, 1);
    EXPECT_EQ(row->m_scoreField->text(), "1,234,567");
    EXPECT_EQ(row->userID, "1234567890");
    // The id 1234567890 is below 2000000000000000, so it falls in the lowest id range of the table
    // above.
    EXPECT_TRUE(row->oculusIcon->activeSelf() == false && row->springBoardIcon->activeSelf());

    // The board's note total is the larger of the chart's and the board's.
    s.Modifiers = 0;
    // The same row is filled a second time, so whatever the first score left behind has to be
    // cleared. The chart has 10 notes and the board 12, so 12 becomes the total and 11 hits are
    // not perfect.
    s.NotesHit = 11;
    s.PerfectHitPercent = 0.9;
    panel->IntLeaderbaordItem(s, row, 12);
    EXPECT_EQ(row->wasPerfect, 0) << "11 of 12 notes";
    EXPECT_FALSE(row->ShowPerfectGold);
    EXPECT_EQ(panel->totalNotesInfo, 12);
    EXPECT_EQ(row->scoreBadgesList, std::vector<std::string>{"usingRhythm"});
}

TEST_F(LeaderboardPanelTest, TheScoreDetailShowsSharesAsPercentOrCountsAndClampsNotesHit)
{
    struct Case {
        double share;
        int notes;
        const char* percent;
        int count;
    };
    // Halves round to the even number: 0.5 of 3 is 1.5 and gives 2, but 0.5 of 5 is 2.5 and gives
    // 2 as well. Percent text has two decimals only when the value is not whole.
    for (const Case& c : std::vector<Case>{
             {0.5, 3, "50%", 2}, {0.125, 8, "12.50%", 1}, {0.5, 5, "50%", 2}, {1.0, 4, "100%", 4}, {0.0, 4, "0%", 0}}) {
        EXPECT_EQ(Panel::PercentText(c.share), c.percent) << c.share;
        EXPECT_EQ(Panel::CountOf(c.share, c.notes), c.count) << c.share << " of " << c.notes;
    }

    Util_RankItem* row = panel->globalScoreItems[0];
    Score s;
    s.Name = "ana";
    // More hits and a longer combo than the chart's 10 notes; the detail view must cut both to 10.
    s.NotesHit = 14;
    s.MaxCombo = 15;
    s.PerfectHitPercent = 0.5;
    s.GoodHitPercent = 0.3;
    s.PoorHitPercent = 0.2;
    s.PunchIntensityAvg = 0.75;
    panel->totalNotesInfo = 10;
    panel->IntLeaderbaordItem(s, row, 10);
    panel->Interface__OnScoreDetailClick(row);
    EXPECT_TRUE(On(panel->scoreDetail));
    EXPECT_FALSE(On(panel->scoreChallengesContainer));
    EXPECT_EQ(panel->notesHitField->text(), "10/10");
    EXPECT_EQ(panel->maxComboField->text(), "10");
    EXPECT_EQ(panel->perfectField->text(), "50%");
    EXPECT_EQ(panel->goodField->text(), "30%");
    // The shares also drive the picture: the good share becomes the opacity of its graphic, and
    // the punch intensity the width of the force bar.
    EXPECT_FLOAT_EQ(panel->goodRenderer->color().a, 0.3f);
    EXPECT_FLOAT_EQ(panel->forceScaleTransform->localScale().x, 0.75f);
    // The open detail is redrawn at once as counts of the 10 notes: 0.5 gives 5 and 0.2 gives 2.
    panel->Interface__ChangeShowAsPercentState(false);
    EXPECT_EQ(panel->perfectField->text(), "5");
    EXPECT_EQ(panel->poorField->text(), "2");
    panel->Interface__OnReturnFromScoreDetail();
    EXPECT_FALSE(On(panel->scoreDetail));
    EXPECT_TRUE(On(panel->scoreChallengesContainer));
}

TEST_F(LeaderboardPanelTest, PartyModeShowsTheLocalBoardAtOnceAndItsRowsOpenNoDetail)
{
    orvex::InfoProviderRecords::Current()->orvexSettings->OnPartyMode = true;
    orvex::ScoreUser a;
    a.username = "kim";
    a.score = 900;
    a.position = 1;
    a.timeStamp = 50;
    // Copied so that both users share the time stamp 50; only name, score and position tell them
    // apart.
    orvex::ScoreUser b = a;
    b.username = "lee";
    b.score = 800;
    b.position = 2;
    // Built from the board name that SetUp gave the song and the party difficulty, so the panel
    // looks up the same board.
    const std::string key = orvex::PartyModeModel::BoardKey("board-name", Game_InfoProvider::PartyModeDifficulty());
    Game_InfoProvider::UpdateScoreParty(key, a);
    Game_InfoProvider::UpdateScoreParty(key, b);
    // Name, score and time stamp together describe the last party player. They match the second
    // entry, so that row gets the highlight.
    Game_InfoProvider::PartyModeUserName = "lee";
    Game_InfoProvider::PartyModeUserLastScore = 800;
    Game_InfoProvider::PartyModeUserLastTimeStamp = 50;
    // Switching the panel off and on makes it take up the party setting, which was changed after
    // SetUp had already activated it.
    panel->gameObject()->SetActive(false);
    panel->gameObject()->SetActive(true);
    EXPECT_TRUE(On(panel->partyContainer));
    EXPECT_FALSE(On(panel->navigation));

    // No frame runs between this call and the checks: the local board is drawn within the call
    // itself.
    panel->TryGetLeaderboardFromServer();
    ASSERT_EQ(ShownRows(panel->globalScoreItems), 2);
    EXPECT_EQ(panel->globalScoreItems[0]->m_userField->text(), "kim");
    EXPECT_TRUE(panel->globalScoreItems[0]->partyModeIcon->activeSelf());
    EXPECT_EQ(panel->globalScoreItems[1]->m_rankField->color(), panel->globalScoreItems[1]->m_loggedUserRankColor);
    EXPECT_FALSE(On(panel->preloader));
    EXPECT_TRUE(BoardPaths().empty());

    panel->Interface__OnScoreDetailClick(panel->globalScoreItems[0]);
    EXPECT_FALSE(On(panel->scoreDetail));
}

}  // namespace
}  // namespace statetest
