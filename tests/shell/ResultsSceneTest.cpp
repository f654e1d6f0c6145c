/*
 * Runs the results scene from its load to the scene that follows it, and checks the figures, the
 * ways on, the achievements, party names and a room's win. The fixture fills the shared state
 * object and the static play totals first, because the scene reads them as it starts; a test that
 * changes them does so before calling Open. Time passes only when a test steps frames, so waits
 * are loops with a frame limit that stop early once the awaited scene or volume is reached. A way
 * on is judged by NextSceneToLoad and the active scene, or by a recorder registered in place of
 * the game's links. Tests that register a recorder put the game's own registration back at the
 * end.
 */
#include "shell/ResultsScene.h"
#include "engine/audio/AudioListener.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/services/RoomService.h"
#include "engine/ui/Text.h"
#include "engine/vr/Interactable.h"
#include "notes/Game_ScoreManager.h"
#include "notes/Game_ScoreSceneController.h"
#include "notes/LastPartyModeUserItem.h"
#include "notes/LastPartyModeUsersView.h"
#include "notes/PartyModeKeyboard.h"
#include "online/views/LeaderboardManagementController.h"
#include "online/views/Util_RankItem.h"
#include "shell/MenuRoomScene.h"
#include "shell/ResultsLinksRecorder.h"
#include "state/Game_InfoProvider.h"
#include "state/ModifiersProfile.h"
#include "state/PartyModeModel.h"
#include "state/RoomEvents.h"
#include "state/SessionPlayerState.h"
#include "support/GameTestFixture.h"
#include "support/TempDir.h"
#include "ui/widgets/InputFieldKeyboard.h"
#include "ui/widgets/VRKey.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <vector>

namespace {

using orvex::Game_InfoProvider;
using orvex::Game_ScoreManager;
using orvex::Game_ScoreSceneController;

// At most two decimals are shown and trailing zeros are dropped: 200 of 475 is 42.105 percent and
// reads "42.11%", while 1 of 8 reads "12.5%". A total of 0 gives "0%" even with a count of 5, so
// there is no division by zero.
TEST(ResultsPercent, SharesShowWithTwoDecimalsAndZeroWithoutNotes)
{
    struct Case {
        float count, total;
        const char* text;
    } cases[] = {{200, 475, "42.11%"}, {0, 0, "0%"},       {5, 0, "0%"},
                 {1, 3, "33.33%"},     {475, 475, "100%"}, {1, 8, "12.5%"}};
    for (const Case& c : cases) EXPECT_EQ(Game_ScoreSceneController::Percent(c.count, c.total), c.text) << c.count;
}

// The base fixture is set up first and the statics are cleared at both ends, because the play
// totals and party values are static and would carry over between tests. The values set here are
// the play that the expected texts below are worked out from.
class ResultsSceneTest : public orvex::testing::GameTest {
protected:
    void SetUp() override
    {
        GameTest::SetUp();
        Game_ScoreManager::ResetStatics();
        engine::SceneManager::RegisterScene(Game_ScoreSceneController::HUB_SCENE,
                                            [] { engine::GameObject::Create("[Hub]"); });
        orvex::RegisterResultsScene();
        info = Game_InfoProvider::Create();
        ASSERT_NE(info, nullptr);
        orvex::BuildKeyboard(nullptr);  // one of the run-long objects
        ASSERT_TRUE(info->orvexSettings);
        info->TrackName = "Glass Road";
        info->Author = "Ana";
        // The stage a retry goes back to; the tests expect this name in NextSceneToLoad.
        info->Scene = "01.Stage";
        info->LeaderboardName = "GlassBoard";
        info->CurrentScore = 5000;
        info->CurrentCombo = 31;
        info->NotesTotal = 475;
        // Agrees with the three totals below: 200 + 250 + 20 = 470 notes hit, 5 short of the 475
        // in the song. The shown shares are taken from 475, not from 470.
        info->NotesComplete = 470;
        Game_ScoreManager::CurrentPlayTotals.TotalPerfectNotes = 200;
        Game_ScoreManager::CurrentPlayTotals.TotalNormalNotes = 250;
        Game_ScoreManager::CurrentPlayTotals.TotalBadNotes = 20;
        info->MaxMultiplier = 0;
        info->SpecialTotals = 4;
        info->SpecialsCompleted = 3;
    }
    void TearDown() override
    {
        GameTest::TearDown();
        Game_ScoreManager::ResetStatics();
    }
    // Loads the scene afresh each time, so a test can call it repeatedly with changed state.
    // Pointers taken from an earlier call belong to the scene that was replaced and mustn't be
    // used afterwards.
    Game_ScoreSceneController* Open()
    {
        engine::SceneManager::LoadScene(Game_ScoreSceneController::SCENE);
        Frame();
        Frame();
        return Game_ScoreSceneController::s_instance;
    }
    static void Frame(double dt = 1.0 / 72.0) { engine::Runtime::Step(dt); }
    static bool KeyboardOpen() { return orvex::Utils::InputFieldKeyboard::IsKeyboardOpen(); }
    // The last party names' buttons the scene made, in the order laid out.
    static std::vector<orvex::LastPartyModeUserItem*> NameButtons()
    {
        std::vector<orvex::LastPartyModeUserItem*> buttons;
        auto* results = Game_ScoreSceneController::s_instance;
        // With no scene or no names view the list is empty, so a test can ask for "no buttons"
        // without checking for either first.
        if (!results || !results->lastPartyModeUsersView) return buttons;
        engine::Transform* view = results->lastPartyModeUsersView->transform();
        // Walks the view's direct children and passes over those without the button component.
        // Child order is the order of layout, which lets tests index the result.
        for (std::size_t i = 0; i < view->childCount(); ++i)
            if (auto* item =
                    view->GetChild(static_cast<int>(i))->gameObject()->GetComponent<orvex::LastPartyModeUserItem>())
                buttons.push_back(item);
        return buttons;
    }
    // The laser on a button and a pull of the trigger.
    static void Use(orvex::LastPartyModeUserItem* button)
    {
        auto* interactable = button->interactable.get();
        ASSERT_NE(interactable, nullptr);
        // With no controller object in the scene the button stands in as the hand, so the calls
        // below still get an object.
        engine::GameObject* hand = engine::GameObject::Find("RightController");
        if (!hand) hand = button->gameObject();
        // Touch and use are begun and ended in nested order, as a real pull of the trigger would
        // do, which leaves the button neither touched nor in use.
        interactable->StartTouching(hand);
        interactable->StartUsing(hand);
        interactable->StopUsing(hand);
        interactable->StopTouching(hand);
    }
    // Types on the VR keyboard's keys, by their names, as the laser would.
    static void Press(std::initializer_list<const char*> keys)
    {
        for (const char* key : keys)
            ASSERT_TRUE(orvex::VRKey::Press(orvex::Utils::InputFieldKeyboard::s_instance->gameObject(), key)) << key;
    }

    Game_InfoProvider* info = nullptr;
};

TEST_F(ResultsSceneTest, ShowsTheFiguresOfThePlayAndThePreviousBestOnlyWhenBeaten)
{
    // The play scored 5000. A previous best of 0 means there is none to show, 6000 wasn't beaten,
    // and 5000 was only equalled; 4000 alone is shown.
    struct Case {
        int lastBest;
        bool shown;
    } cases[] = {{0, false}, {6000, false}, {5000, false}, {4000, true}};
    for (const Case& c : cases) {
        // Set before Open, since the texts are made while the scene starts.
        info->LastHightScore = c.lastBest;
        Game_ScoreSceneController* results = Open();
        ASSERT_NE(results, nullptr);
        EXPECT_EQ(engine::SceneManager::GetActiveScene().name(), "3.GameEnd");
        EXPECT_EQ(results->shown.totalScore, "5,000");
        EXPECT_EQ(results->shown.longestStreak, "31");
        EXPECT_EQ(results->shown.maxMultiplier, "6X");  // a stored 0 shows the top multiplier
        EXPECT_EQ(results->shown.specialCombo, "3/4");
        EXPECT_EQ(results->shown.notesHit, "470/475");
        EXPECT_EQ(results->shown.perfectField, "42.11%");
        // 20 bad notes of 475 are 4.21 percent.
        EXPECT_EQ(results->shown.badField, "4.21%");
        EXPECT_EQ(results->shown.previousBestScoreField.empty(), !c.shown) << c.lastBest;
        if (c.shown) {
            // Only the start of the coloured part is looked for, with the thousands separator; the
            // wording around it is left open.
            EXPECT_NE(results->shown.previousBestScoreField.find("<color=#FF1D6B>4,000"), std::string::npos);
        }
        // Index 0 switches the perfect field alone from its share to its count of 200. The good
        // field keeps its share, 250 of 475.
        results->ShowAsFullValue(0);
        EXPECT_EQ(results->shown.perfectField, "200");
        EXPECT_EQ(results->shown.goodField, "52.63%");
    }
}

TEST_F(ResultsSceneTest, ExitAndRetryGoThroughTheHubOnce)
{
    Game_ScoreSceneController* results = Open();
    results->RetryAction();
    // Were this call to win, NextSceneToLoad would be "1.Room" in place of the stage checked
    // below.
    results->ExitAction();  // ignored: a way on is under way
    // Gives the fade and the hub 360 frames, five seconds, to reach the preloader. The limit turns
    // a way on that never arrives into a failed check instead of an endless loop.
    for (int i = 0; i < 72 * 5 && engine::SceneManager::GetActiveScene().name() != "4.PreloaderRoom"; ++i) Frame();
    EXPECT_EQ(engine::SceneManager::GetActiveScene().name(), "4.PreloaderRoom");
    EXPECT_EQ(Game_InfoProvider::NextSceneToLoad, "01.Stage");

    // A newly loaded scene has no way on under way, so the exit that was ignored before is taken
    // now.
    results = Open();
    results->ExitAction();
    for (int i = 0; i < 72 * 5 && engine::SceneManager::GetActiveScene().name() != "4.PreloaderRoom"; ++i) Frame();
    EXPECT_EQ(Game_InfoProvider::NextSceneToLoad, "1.Room");
}

TEST_F(ResultsSceneTest, AfterAnExperienceOrInARoomTheWaysOnLeadToTheMenu)
{
    // Local to this test, so the game's links have to be registered again at the end, before it
    // goes out of scope.
    orvex::testing::ResultsLinksRecorder links;
    orvex::RegisterResultsScene(links);
    // With these set, the recorder counts a call and does nothing more. No song is drawn and no
    // challenge started, so NextSceneToLoad stays empty in the cases that expect "".
    links.onChallenge = links.onRandom = [] {};
    // References, so the loop condition and the checks below read the recorder's current counts.
    const int& challenges = links.challenges;
    const int& randoms = links.randoms;
    enum class Way { Retry, Random, Challenge };
    struct Case {
        const char* name;
        Way way;
        bool experience, room;
        const char* next;  // "" when the way on took over
        int randoms, challenges;
    } cases[] = {
        {"a retry", Way::Retry, false, false, "01.Stage", 0, 0},
        {"a retry in a room", Way::Retry, false, true, "1.Room", 0, 0},
        {"a random song", Way::Random, false, false, "", 1, 0},
        {"a random song after an experience", Way::Random, true, false, "1.Room", 0, 0},
        {"a challenge", Way::Challenge, false, false, "", 0, 1},
        {"a challenge after an experience", Way::Challenge, true, false, "1.Room", 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        links.challenges = links.randoms = 0;
        // Cleared for each case: the retry in a room leaves "1.Room" behind, which would spoil the
        // "" expected by the random song after it.
        Game_InfoProvider::NextSceneToLoad.clear();
        info->WasLastPlayAndExperience = c.experience;
        // Both flags are raised for every case, so that the retry cases can show them being
        // cleared.
        info->WasASpinExperience = info->WasASpiralExperience = true;
        engine::RoomService& rooms = engine::RoomService::Instance();
        if (c.room) {
            ASSERT_TRUE(rooms.ConnectUsingSettings());
            rooms.DispatchCallbacks();
            ASSERT_TRUE(rooms.CreateRoom("room", orvex::RoomEvents::MakeRoomOptions(true)));
            rooms.DispatchCallbacks();
        }
        Game_ScoreSceneController* results = Open();
        ASSERT_NE(results, nullptr);
        switch (c.way) {
        case Way::Retry: results->RetryAction(); break;
        case Way::Random: results->RandomAction(); break;
        case Way::Challenge: results->PlayChallengeAction(); break;
        }
        // Ends as soon as the scene has changed or a link has been called; in the link cases the
        // scene never changes, and waiting for that alone would use up all the frames.
        for (int i = 0;
             i < 72 * 5 && engine::SceneManager::GetActiveScene().name() == "3.GameEnd" && randoms + challenges == 0;
             ++i)
            Frame();
        EXPECT_EQ(Game_InfoProvider::NextSceneToLoad, c.next);
        EXPECT_EQ(randoms, c.randoms);
        EXPECT_EQ(challenges, c.challenges);
        if (c.way == Way::Retry) {
            EXPECT_FALSE(info->WasASpinExperience || info->WasASpiralExperience);
        }
        if (c.room) {
            // The queue is read while the service from this case still exists, before the reset
            // below.
            EXPECT_FALSE(rooms.isMessageQueueRunning()) << "held until the menu is up";
        }
        // Takes the room away, since a retry in a room leads to the menu and the following cases
        // must start outside one.
        engine::RoomService::ResetInstance();
    }
    orvex::RegisterResultsScene();
}

TEST_F(ResultsSceneTest, TheSceneIsHeardAfterTheStagesFadeAndFadesOutOnItsWayOn)
{
    engine::AudioListener::setVolume(0);  // as the stage's fade-out left it
    Game_ScoreSceneController* results = Open();
    // Allows two seconds for the fade-in and leaves the loop at full volume, so the check after it
    // fails only if the fade stopped short.
    for (int i = 0; i < 72 * 2 && engine::AudioListener::volume() < 1; ++i) Frame();
    EXPECT_EQ(engine::AudioListener::volume(), 1.0f);

    results->ExitAction();
    // The fade-out gets one second and must reach exactly 0.
    for (int i = 0; i < 72 && engine::AudioListener::volume() > 0; ++i) Frame();
    EXPECT_EQ(engine::AudioListener::volume(), 0.0f);
}

TEST_F(ResultsSceneTest, TheEarnedAchievementsGoToTheServiceInTheirOrder)
{
    orvex::testing::ResultsLinksRecorder links;
    orvex::RegisterResultsScene(links);
    std::vector<int>& sent = links.achievements;
    struct Case {
        bool force, allHit, challenge, customProfile, playlist;
        std::vector<int> ids;
    };
    // Id 0 is sent with no condition met. The last case shows that a full hit and a song from a
    // playlist bring 3 and 9 between them; the other three conditions account for 1, 7 and 8.
    // Whole lists are compared, so an extra id, a repeat or a changed order fails too.
    const Case cases[] = {
        {false, false, false, false, false, {0}},
        {true, true, true, true, true, {0, 1, 3, 7, 8, 9}},
        {false, true, false, false, true, {0, 3, 9}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::PrintToString(c.ids));
        // sent refers to the recorder's own list, which would otherwise still hold the ids of the
        // case before.
        sent.clear();
        info->orvexSettings->NotePunchThreshold = c.force ? 1 : 0;
        // All 475 notes, or 470, which is enough to miss the full hit.
        info->NotesComplete = c.allHit ? info->NotesTotal : info->NotesTotal - 5;
        info->OnChallengePlay = c.challenge;
        orvex::ModifiersProfile profile;
        profile.OwnershipLevel = c.customProfile ? orvex::OwnershipLevel::CUSTOM : orvex::OwnershipLevel::DEFAULT;
        info->SetCurrentSelectedModifiersProfile(profile);
        info->orvexSettings->SongSelected.filter =
            static_cast<int>(c.playlist ? orvex::SongListFilter::PlayerPlaylist : orvex::SongListFilter::Pack);
        Game_ScoreSceneController* results = Open();
        ASSERT_NE(results, nullptr);
        EXPECT_EQ(sent, c.ids);
    }
    // Puts the game's registration back, then opens the scene once more to see that its links are
    // the game's own and no longer the recorder.
    orvex::RegisterResultsScene();
    Game_ScoreSceneController* results = Open();
    ASSERT_NE(results, nullptr);
    EXPECT_EQ(results->links, &orvex::GameResultsLinks()) << "the game's registration links the service";
}

TEST_F(ResultsSceneTest, TheRandomWayOnDrawsASongInsteadOfLeavingForTheMenu)
{
    // Raised beforehand so that the draw can be seen to clear it.
    info->practiceMode = true;
    Game_ScoreSceneController* results = Open();
    results->RandomAction();
    for (int i = 0; i < 72 * 5 && engine::SceneManager::GetActiveScene().name() != "4.PreloaderRoom"; ++i) Frame();
    EXPECT_FALSE(info->practiceMode) << "a random song is no practice run";
    // The library is empty here: the draw finds nothing and says so.
    std::ifstream in(info->logFilePath());
    // The log is what tells a draw from a plain exit: with nothing to draw, both end with "1.Room"
    // as the next scene.
    std::stringstream log;
    log << in.rdbuf();
    EXPECT_NE(log.str().find("All tracks played in the current session, random prevented"), std::string::npos)
        << log.str();
    EXPECT_EQ(Game_InfoProvider::NextSceneToLoad, "1.Room");
}

TEST_F(ResultsSceneTest, PartyModeAsksForANameThatBlocksTheWaysOnUntilSaved)
{
    info->orvexSettings->OnPartyMode = true;
    info->ProductionMode = true;
    info->CurrentDifficulty = orvex::TrackDifficulty::Expert;
    // The play waits in this static until a name is given; the entry checked below on the party
    // board has its score of 5000.
    Game_InfoProvider::PartyScoreTemp.score = 5000;
    Game_InfoProvider::PartyScoreTemp.timeStamp = 77;
    // Static, so a name from an earlier play could still be in it.
    Game_InfoProvider::PartyModeUserName = "";

    Game_ScoreSceneController* results = Open();
    ASSERT_TRUE(KeyboardOpen());
    auto* keyboard = orvex::Utils::InputFieldKeyboard::s_instance;
    EXPECT_TRUE(keyboard->defaultFielWrap->activeSelf()) << "on its own field";
    EXPECT_EQ(keyboard->defaultKeyboardTitle->text(), "") << "untitled";
    EXPECT_FALSE(keyboard->closeBTN->activeSelf() || keyboard->closeBTNLG->activeSelf()) << "no way out but a name";
    EXPECT_FALSE(results->DisplayWrap->activeSelf());
    results->ExitAction();
    // Runs all 288 frames without stopping early, because what is checked is that nothing happens.
    for (int i = 0; i < 72 * 4; ++i) Frame();
    EXPECT_EQ(engine::SceneManager::GetActiveScene().name(), "3.GameEnd");  // blocked

    Press({"Enter"});  // no name yet: "None", not kept as a last name
    EXPECT_FALSE(KeyboardOpen());
    EXPECT_EQ(Game_InfoProvider::PartyModeUserName, "None");
    // Party boards are kept under the leaderboard's name and the difficulty joined by a hyphen,
    // here "GlassBoard-Expert".
    const auto party = Game_InfoProvider::GetScoreParty("GlassBoard-Expert");
    ASSERT_TRUE(party);
    const auto& board = *party;
    ASSERT_EQ(board.size(), 1u);
    EXPECT_EQ(board.at(0).username, "None");
    EXPECT_EQ(board.at(0).score, 5000);
    EXPECT_EQ(Game_InfoProvider::PartyModeUserLastScore, 5000);
    // Holds for a list that was never made as well as for an empty one.
    EXPECT_FALSE(info->orvexSettings->LastPartyModeUsers && !info->orvexSettings->LastPartyModeUsers->empty());
    // No frame has run since the key press, so the board is written to disk as part of saving the
    // name and not later.
    EXPECT_TRUE(orvex::testing::readFile(dir / "data" / "partymode.bin").find("GlassBoard-Expert") !=
                std::string::npos);
    // The scene's board panel shows the party board with the new score, and
    // the figures come back, a moment after the keyboard closed.
    for (int i = 0; i < 72 / 2; ++i) Frame();
    EXPECT_TRUE(results->DisplayWrap->activeSelf());
    ASSERT_TRUE(results->leaderboardPanel->activeSelf());
    // Reached through its static instance; the first row must be active and carry the new entry's
    // name.
    auto* panel = orvex::LeaderboardManagementController::s_instance;
    ASSERT_NE(panel, nullptr);
    ASSERT_FALSE(panel->globalScoreItems.empty());
    EXPECT_TRUE(panel->globalScoreItems[0]->gameObject()->activeSelf());
    EXPECT_EQ(panel->globalScoreItems[0]->m_userField->text(), "None");

    // The same call that was refused above now goes through, as the name has been saved.
    results->ExitAction();
    for (int i = 0; i < 72 * 5 && engine::SceneManager::GetActiveScene().name() != "4.PreloaderRoom"; ++i) Frame();
    EXPECT_EQ(engine::SceneManager::GetActiveScene().name(), "4.PreloaderRoom");
}

TEST_F(ResultsSceneTest, ATypedPartyNameIsStoredAndKeptAmongTheLastNames)
{
    info->orvexSettings->OnPartyMode = true;
    info->ProductionMode = true;
    Game_ScoreSceneController* results = Open();
    ASSERT_NE(results, nullptr);
    // Saving happens within the press of Enter: the checks below run without a frame in between.
    Press({"Shift", "z", "o", "e", "Enter"});
    EXPECT_FALSE(KeyboardOpen());
    EXPECT_EQ(Game_InfoProvider::PartyModeUserName, "Zoe");
    ASSERT_TRUE(info->orvexSettings->LastPartyModeUsers);
    // A new name goes to the front of the list.
    EXPECT_EQ(info->orvexSettings->LastPartyModeUsers->front(), "Zoe");
}

// The last party names show as buttons on the keyboard's backdrop, in text
// order, in rows of five; using one saves the play under that name, as typing
// it would, and takes the keyboard and its buttons away.
TEST_F(ResultsSceneTest, ThePartyKeyboardOffersTheLastNamesAndANameButtonSavesThePlayUnderIt)
{
    info->orvexSettings->OnPartyMode = true;
    info->ProductionMode = true;
    info->CurrentDifficulty = orvex::TrackDifficulty::Expert;
    Game_InfoProvider::PartyScoreTemp.score = 5000;
    // Seven names fill one row of five and start a second. The lower-case "ann" matters: sorted by
    // character code it would come last, while the scene, which ignores case, puts it first.
    info->orvexSettings->LastPartyModeUsers = std::vector<std::string>{"Zoe", "Mia", "ann", "Bo", "Kit", "Lu", "Eve"};

    Game_ScoreSceneController* results = Open();
    ASSERT_TRUE(KeyboardOpen());
    ASSERT_NE(orvex::PartyModeKeyboard::s_instance, nullptr);
    ASSERT_TRUE(orvex::PartyModeKeyboard::s_instance->wrap->activeInHierarchy());
    const std::vector<orvex::LastPartyModeUserItem*> buttons = NameButtons();
    // Columns are 4.35 apart and rows 2.5 down. Zoe has index 6, so it stands in row 1, column 1,
    // at x 4.35 and y -2.5.
    struct Case {
        const char* name;
        float x, y;
    } expected[] = {{"ann", 0, 0},    {"Bo", 4.35f, 0},  {"Eve", 8.7f, 0},     {"Kit", 13.05f, 0},
                    {"Lu", 17.4f, 0}, {"Mia", 0, -2.5f}, {"Zoe", 4.35f, -2.5f}};
    // Checked before the loop, which indexes expected by the buttons found.
    ASSERT_EQ(buttons.size(), std::size(expected));
    for (std::size_t i = 0; i < buttons.size(); ++i) {
        SCOPED_TRACE(expected[i].name);
        EXPECT_EQ(buttons[i]->username, expected[i].name);
        EXPECT_EQ(buttons[i]->label->text(), expected[i].name);
        const engine::Vector3 at = buttons[i]->transform()->localPosition();
        // The positions are sums or products of floats, so a small tolerance is allowed instead of
        // an exact match.
        EXPECT_NEAR(at.x, expected[i].x, 1e-4f);
        EXPECT_NEAR(at.y, expected[i].y, 1e-4f);
        EXPECT_TRUE(buttons[i]->gameObject()->activeInHierarchy());
    }
    const std::vector<std::string> sorted{"ann", "Bo", "Eve", "Kit", "Lu", "Mia", "Zoe"};
    // The scene writes the sorted order back to the settings, so the stored list changes before
    // any name is chosen.
    EXPECT_EQ(*info->orvexSettings->LastPartyModeUsers, sorted) << "kept in the order shown";

    // Index 1 is Bo, a name that is already in the list.
    Use(buttons[1]);
    EXPECT_FALSE(KeyboardOpen());
    EXPECT_FALSE(orvex::PartyModeKeyboard::s_instance->wrap->activeInHierarchy()) << "the buttons go with the keyboard";
    EXPECT_FALSE(results->keyboardIsOpen);
    EXPECT_EQ(Game_InfoProvider::PartyModeUserName, "Bo");
    const auto party = Game_InfoProvider::GetScoreParty("GlassBoard-Expert");
    ASSERT_TRUE(party);
    ASSERT_EQ(party->size(), 1u);
    EXPECT_EQ(party->at(0).username, "Bo");
    // Unlike a new name, which goes to the front, a known one is neither moved nor entered twice.
    EXPECT_EQ(*info->orvexSettings->LastPartyModeUsers, sorted) << "a known name keeps its place";
    results->ExitAction();
    for (int i = 0; i < 72 * 5 && engine::SceneManager::GetActiveScene().name() != "4.PreloaderRoom"; ++i) Frame();
    EXPECT_EQ(engine::SceneManager::GetActiveScene().name(), "4.PreloaderRoom") << "the ways on are open again";
}

// A name typed in the scene joins the last names, but its button shows only
// the next time the scene is built; outside party mode no keyboard and no
// name buttons show.
TEST_F(ResultsSceneTest, ANewPartyNameShowsAsAButtonTheNextTimeAndNoneShowOutsidePartyMode)
{
    info->orvexSettings->OnPartyMode = true;
    info->ProductionMode = true;
    info->orvexSettings->LastPartyModeUsers = std::vector<std::string>{"Bo"};
    Open();
    ASSERT_EQ(NameButtons().size(), 1u);
    Press({"Shift", "c", "y", "Enter"});
    EXPECT_EQ(Game_InfoProvider::PartyModeUserName, "Cy");
    // The new name is put in front and the list isn't sorted again at this point; the next opening
    // of the scene does that and shows Bo before Cy.
    EXPECT_EQ(*info->orvexSettings->LastPartyModeUsers, (std::vector<std::string>{"Cy", "Bo"}));
    EXPECT_EQ(NameButtons().size(), 1u) << "not in this scene";

    Open();
    std::vector<std::string> shown;
    for (orvex::LastPartyModeUserItem* button : NameButtons()) shown.push_back(button->username);
    EXPECT_EQ(shown, (std::vector<std::string>{"Bo", "Cy"}));
    // Closes the second scene's keyboard with no name typed, so that the opening below starts with
    // the name question settled.
    Press({"Enter"});

    info->orvexSettings->OnPartyMode = false;
    Game_ScoreSceneController* results = Open();
    EXPECT_FALSE(KeyboardOpen());
    EXPECT_FALSE(results->keyboardIsOpen);
    // The keyboard object exists outside party mode too, so the check is on its wrap being
    // inactive and not on a null instance.
    EXPECT_FALSE(orvex::PartyModeKeyboard::s_instance->wrap->activeInHierarchy());
    EXPECT_TRUE(NameButtons().empty());
}

// A room player whose figures the test sets directly. The other members checked, such as wins,
// come from the base class.
struct RoomPlayer : orvex::SessionPlayerState {
    orvex::SessionStatsRecord stats;
    orvex::SessionStatsRecord* SessionStats() override { return &stats; }
};

TEST_F(ResultsSceneTest, AfterARoomsSongTheRoomIsHeardAgainAndTheWinIsCountedOnceTheOthersHaveFinished)
{
    // Starts from a new service, so no connection or room from before can take part.
    engine::RoomService::ResetInstance();
    engine::RoomService& rooms = engine::RoomService::Instance();
    ASSERT_TRUE(rooms.ConnectUsingSettings());
    rooms.DispatchCallbacks();
    ASSERT_TRUE(rooms.CreateRoom("room", orvex::RoomEvents::MakeRoomOptions(true)));
    rooms.DispatchCallbacks();
    // Marks the room as playing, so that the change to false at the end can be seen.
    rooms.SetRoomProperties({{orvex::RoomKeys::IsPlaying, true}});
    rooms.DispatchCallbacks();
    auto* me = engine::GameObject::Create("Me")->AddComponent<RoomPlayer>();
    me->isMine = true;
    me->isSetAsReady = true;
    // 900 against the other player's 500, so the win has to go to me.
    me->stats.score = 900;
    auto* other = engine::GameObject::Create("Other")->AddComponent<RoomPlayer>();
    other->inGame = true;
    other->stats.score = 500;
    // Room players live through the scene changes.
    engine::Object::DontDestroyOnLoad(me->gameObject());
    engine::Object::DontDestroyOnLoad(other->gameObject());
    // Makes both players known to the state object, which holds the pending tally.
    info->RefreshSessionRooms(me);
    info->RefreshSessionRooms(other);
    // The stage's way out holds the room's messages.
    rooms.SetMessageQueueRunning(false);

    // The scene has to let the room's messages run again. They were held before the load, and the
    // checks below come straight after its first two frames.
    ASSERT_NE(Open(), nullptr);
    EXPECT_TRUE(rooms.isMessageQueueRunning());
    EXPECT_FALSE(me->isSetAsReady) << "ready again only by the player's own choice";
    EXPECT_TRUE(info->doTallyWinners) << "the other player is still in the song";
    // My score already leads, but the win waits for the other player, whose result could still
    // change.
    EXPECT_EQ(me->wins, 0);

    other->inGame = false;
    // Two seconds and two frames more, so that a check made every two seconds falls inside the
    // wait.
    for (int i = 0; i < 72 * 2 + 2; ++i) Frame();
    EXPECT_FALSE(info->doTallyWinners);
    EXPECT_EQ(me->wins, 1);
    // The room's properties change by way of a callback, so the new value is read after a
    // dispatch.
    rooms.DispatchCallbacks();
    EXPECT_FALSE(rooms.currentRoom()->customProperties[orvex::RoomKeys::IsPlaying].get<bool>());
    // This fixture's TearDown has no reset of the room service, so the test leaves the room
    // itself.
    engine::RoomService::ResetInstance();
}

}  // namespace
