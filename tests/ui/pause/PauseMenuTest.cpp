/*
 * Drives the pause menu in a stage and in the selection room, checking which page opens, when a
 * page switch lands and which event a button raises. In the stage tests a fake song answers the
 * menu's questions, and the fixture counts the resume, restart and exit events. Page switches are
 * delayed, so a test requests a page, runs frames for a moment and then reads the current page.
 * The room tests take the menu from its static instance once the room is open; there, page 0
 * closes the menu.
 */
#include "ui/pause/Game_PauseMenu.h"

#include "engine/core/GameObject.h"
#include "engine/services/Analytics.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "engine/vr/XR.h"
#include "selection/MenuRoomFixture.h"
#include "state/PlatformStatus.h"
#include "support/StateTestFixture.h"
#include "ui/pause/PauseMenuLayout.h"

namespace {

using orvex::Game_InfoProvider;
using orvex::Game_PauseMenu;
using orvex::PauseMenuView;
using orvex::PlatformStatus;

// The song the menu pauses, as the driver answers for it.
class FakeSong : public engine::Behaviour, public orvex::PausedSong {
public:
    static inline FakeSong* s_instance = nullptr;
    bool gameOver = false, failedPractice = false;
    int returns = 0;
    bool InGameOver() const override { return gameOver; }
    bool JustFailedPractice() const override { return failedPractice; }
    bool HostPlayerQuit() const override { return false; }
    bool WasDisconnectionError() const override { return false; }
    void ReturnToMenu() override { ++returns; }
    void SaveSystemSettingsDirect() override {}

protected:
    void Awake() override
    {
        // The pointer is set before its address is registered under the PausedSong interface. The
        // tests never pass the song to the menu, so this registration is what connects the two.
        s_instance = this;
        engine::SceneSingletons::Register<FakeSong, orvex::PausedSong>(&s_instance);
    }
};

// The menu as a stage builds it, with a song being played.
class StagePauseMenuTest : public statetest::StateTest {
protected:
    void SetUp() override
    {
        StateTest::SetUp();
        // Events recorded earlier would spoil the exact count in the skip test, so each test
        // starts from an empty log.
        engine::Analytics::Reset();
        // The song comes before the menu so that a PausedSong is already registered when the menu
        // is built.
        song = engine::GameObject::Create("[Driver]")->AddComponent<FakeSong>();
        menu = orvex::BuildPauseMenu(nullptr);
        menu->GameResume.Add([this] { ++resumes; });
        menu->GameRestart.Add([this] { ++restarts; });
        menu->GameExit.Add([this] { ++exits; });
    }
    void Seconds(double s)
    {
        // Converts time to frames at 72 per second, rounded to the nearest: 0.2 s is 14.4, so 14
        // frames, and 0.4 s is 28.8, so 29.
        for (int i = 0; i < static_cast<int>(s * 72.0 + 0.5); ++i) Frame();
    }
    bool PageShown(int page) const { return menu->m_menuPanels[page]->gameObject()->activeSelf(); }

    FakeSong* song = nullptr;
    Game_PauseMenu* menu = nullptr;
    int resumes = 0, restarts = 0, exits = 0;
};

TEST_F(StagePauseMenuTest, PauseOpensOnPageZeroAtOnceAndASecondPauseOnlyTakesTheFlagAndThePage)
{
    menu->Pause(false, -1);
    EXPECT_TRUE(menu->isPaused);
    EXPECT_TRUE(menu->IsActive());
    EXPECT_TRUE(PageShown(0));
    EXPECT_TRUE(menu->m_nonStopBar->activeSelf());
    EXPECT_FALSE(menu->m_navBar->activeSelf());
    EXPECT_EQ(menu->m_VersionField->text(), "v" + engine::Application::version() + " Q02");

    // The headset type and the restart flag both change between the two pauses. The label moving
    // from Q02 to Q01 shows that it is rewritten on an open menu, while the flag staying true
    // shows that the second pause leaves it alone.
    engine::XR::headset().type = engine::HeadsetType::Quest;
    PauseMenuView::ReestartRequired = true;
    menu->Pause(true, 3);
    EXPECT_TRUE(menu->onGameOverState());
    EXPECT_FALSE(menu->m_gameOverPanel->activeSelf()) << "an open menu is not rebuilt";
    EXPECT_TRUE(PauseMenuView::ReestartRequired);
    EXPECT_EQ(menu->m_VersionField->text(), "v" + engine::Application::version() + " Q01");
    EXPECT_EQ(menu->currentPanel, 0);
    Seconds(0.2);
    EXPECT_EQ(menu->currentPanel, 3) << "the requested page still opens";
}

TEST_F(StagePauseMenuTest, APageSwitchWaitsAndTheLaterOfTwoWins)
{
    menu->Pause(false, -1);
    menu->ChangeSelectedPanel(3);
    Frame();
    EXPECT_EQ(menu->currentPanel, 0) << "the page changes only at the end of the switch";
    Seconds(0.2);
    EXPECT_EQ(menu->currentPanel, 3);
    EXPECT_TRUE(PageShown(3));
    EXPECT_FALSE(PageShown(0));
    EXPECT_TRUE(menu->tabsPanel->activeSelf());
    EXPECT_TRUE(menu->m_navBar->activeSelf());
    // Tabs are offset by one from pages: page 3 belongs to index 2. Page 0 has no tab, and the
    // whole strip is hidden while it is shown.
    EXPECT_FALSE(menu->tabs[2]->interactable()) << "the shown page's tab";
    EXPECT_TRUE(menu->tabs[0]->interactable());

    // No frame runs between these two requests, so the first is still pending when the second
    // arrives. Page 7 must replace it, leaving page 4 hidden.
    menu->ChangeSelectedPanel(4);
    menu->ChangeSelectedPanel(7);
    Seconds(0.2);
    EXPECT_EQ(menu->currentPanel, 7);
    EXPECT_TRUE(PageShown(7));
    EXPECT_FALSE(PageShown(4));
    EXPECT_EQ(menu->lastSettingPanelSelected(), 7);

    menu->ChangeSelectedPanel(0);
    Seconds(0.2);
    EXPECT_EQ(menu->currentPanel, 0);
    EXPECT_FALSE(menu->tabsPanel->activeSelf());
    EXPECT_TRUE(menu->m_nonStopBar->activeSelf());
    menu->UnPause();
    // Page 0 was shown last, yet -1 leads to 7, because visiting page 0 does not overwrite the
    // remembered settings page. The switch also completes after the menu was unpaused. Passed to
    // Pause in a stage, -1 opens page 0 instead.
    menu->ChangeSelectedPanel(-1);
    Seconds(0.2);
    EXPECT_EQ(menu->currentPanel, 7) << "-1 is the last settings page";
}

TEST_F(StagePauseMenuTest, BackClosesTheBadgePanelFirstThenLeavesSubPagesForTheirParents)
{
    menu->Pause(false, -1);
    const struct {
        int from, to;
    } cases[] = {{13, 5}, {11, 1}, {10, 2}, {4, 0}};
    // The cases share one menu, so each starts on the parent the previous one returned to. The
    // assertion that the starting page was reached keeps a failed switch from passing as a step
    // back.
    for (const auto& c : cases) {
        menu->ChangeSelectedPanel(c.from);
        Seconds(0.2);
        ASSERT_EQ(menu->currentPanel, c.from);
        menu->BackButtonAction(true);
        Seconds(0.2);
        EXPECT_EQ(menu->currentPanel, c.to) << "back from " << c.from;
    }
    menu->ChangeSelectedPanel(8);
    Seconds(0.2);
    // The badge panel and the main colour panel of page 8 swap places. Back must undo this swap
    // first; the wait after it gives a wrongly started page switch time to show.
    menu->SetDecalPanelVisibility(true);
    EXPECT_FALSE(menu->m_mainColorPanel->activeSelf());
    menu->BackButtonAction(true);
    Seconds(0.2);
    EXPECT_EQ(menu->currentPanel, 8);
    EXPECT_FALSE(menu->m_playerDecalPanel->activeSelf());
    EXPECT_TRUE(menu->m_mainColorPanel->activeSelf());
}

TEST_F(StagePauseMenuTest, AGameOverKeepsTheMenuOpenAndPageZeroIsTheGameOverPage)
{
    // Set before pausing, so the flag passed to Pause and the song's own answer agree that the
    // game is over.
    song->gameOver = true;
    menu->Pause(true, -1);
    EXPECT_TRUE(menu->m_gameOverPanel->activeSelf());
    EXPECT_FALSE(PageShown(0));
    menu->UnPause();
    EXPECT_TRUE(menu->isPaused);

    menu->ChangeSelectedPanel(2);
    Seconds(0.2);
    EXPECT_FALSE(menu->m_gameOverPanel->activeSelf());
    menu->OnSaveSettings();
    Seconds(0.2);
    // The page number is 0 here although the ordinary page 0 object stays hidden: in a game over
    // that number stands for the game over panel.
    EXPECT_EQ(menu->currentPanel, 0);
    EXPECT_TRUE(menu->m_gameOverPanel->activeSelf());
    EXPECT_FALSE(PageShown(0));
    EXPECT_EQ(resumes + restarts, 0) << "saving in a game over never resumes";

    // A change that needs a restart still does not leave the game over.
    menu->ChangeSelectedPanel(2);
    Seconds(0.2);
    // Outside a game over this flag makes saving restart at once, so a restart count of 0 shows
    // that the game over takes precedence.
    PauseMenuView::ReestartRequired = true;
    menu->OnSaveSettings();
    Seconds(0.2);
    EXPECT_EQ(restarts, 0);
    EXPECT_TRUE(menu->m_gameOverPanel->activeSelf());
}

TEST_F(StagePauseMenuTest, ResumeRestartsWhenAChangeOrAPracticeJumpNeedsIt)
{
    Game_InfoProvider::Create();
    menu->Pause(false, -1);
    menu->OnGameResume();
    EXPECT_EQ(resumes, 1);
    PauseMenuView::ReestartRequired = true;
    menu->OnGameResume();
    EXPECT_EQ(restarts, 1);
    // Clearing the flag leaves the practice jump as the sole reason for the next restart.
    PauseMenuView::ReestartRequired = false;
    Game_InfoProvider::SetPracticeMode(true);
    Game_InfoProvider::SetPracticeFlagForJump(true);
    menu->OnGameResume();
    EXPECT_EQ(restarts, 2);
    EXPECT_EQ(resumes, 1);

    // Saving resumes after a moment, or restarts at once.
    Game_InfoProvider::SetPracticeFlagForJump(false);
    // Practice mode is still on, and saving nevertheless resumes. It is therefore the jump flag,
    // not the mode alone, that forces a restart.
    menu->OnSaveSettings();
    // The count is read before and after the wait because saving delays the resume. The restart
    // further down is checked with no frames in between.
    EXPECT_EQ(resumes, 1);
    Seconds(0.2);
    EXPECT_EQ(resumes, 2);
    PauseMenuView::ReestartRequired = true;
    menu->OnSaveSettings();
    EXPECT_EQ(restarts, 3);
    menu->OnGameExit();
    EXPECT_EQ(exits, 1);
}

TEST_F(StagePauseMenuTest, ThePracticePageShowsTheFailedHeaderAfterAFailedRun)
{
    Game_InfoProvider::Create();
    Game_InfoProvider::SetPracticeMode(true);
    // A failed practice run is separate from a game over, so gameOver stays false. Practice mode
    // picks the practice panel over the normal one, and this answer picks between its two headers.
    song->failedPractice = true;
    menu->Pause(false, -1);
    EXPECT_TRUE(menu->m_practicePausePanel->activeSelf());
    EXPECT_FALSE(menu->m_normalPausePanel->activeSelf());
    EXPECT_TRUE(menu->m_practicePanelHeaderFailed->activeSelf());
    EXPECT_FALSE(menu->m_practicePanelHeader->activeSelf());
}

TEST_F(StagePauseMenuTest, SkipActsOnlyDuringNonStopPlay)
{
    Game_InfoProvider* info = Game_InfoProvider::Create();
    info->TrackName = "Lantern Run";
    info->Author = "Mirela Voss";
    menu->Pause(false, -1);
    // Outside non-stop play the call must have no effect at all: no event and no return to the
    // menu.
    menu->OnSongSkip();
    EXPECT_TRUE(engine::Analytics::Instance().EventsNamed("song_play_result").empty());
    EXPECT_EQ(song->returns, 0);

    info->isOnNonStopPlay = true;
    menu->OnSongSkip();
    const auto sent = engine::Analytics::Instance().EventsNamed("song_play_result");
    // Stops the test here if nothing was sent, since the first element is read below.
    ASSERT_EQ(sent.size(), 1u);
    // The title and author are joined with "by" into one value. The difficulty is taken from the
    // state object, so the test does not depend on its default.
    const engine::AnalyticsValues expected{{"song_name", "Lantern Run by Mirela Voss"},
                                           {"practice_mode", false},
                                           {"difficulty", std::string(orvex::TrackDifficultyName(info->CurrentDifficulty))},
                                           {"play_result", "nonstop skipped"}};
    EXPECT_EQ(sent[0].values, expected);
    EXPECT_EQ(song->returns, 1);
}

TEST_F(StagePauseMenuTest, RecentreOnThePCRuntimesSitsForHalfASecond)
{
    for (auto platform : {PlatformStatus::VRPlatform::STEAM, PlatformStatus::VRPlatform::NONE}) {
        PlatformStatus::SetCurrentVRPlatform(platform);
        // The reset count carries over from one platform to the next, so it is read afresh and
        // compared as a difference.
        const int resets = engine::XR::device().seatedZeroResetCount();
        menu->OnGameRecenter();
        EXPECT_EQ(engine::XR::headset().trackingSpace, engine::TrackingSpace::Seated);
        EXPECT_EQ(engine::XR::device().seatedZeroResetCount(), resets + 1);
        // 29 frames here and 14 more below put the checks at 29 and 43 frames, either side of the
        // 36 that make half a second.
        Seconds(0.4);
        EXPECT_EQ(engine::XR::headset().trackingSpace, engine::TrackingSpace::Seated);
        Seconds(0.2);
        EXPECT_EQ(engine::XR::headset().trackingSpace, engine::TrackingSpace::Standing);
    }
    PlatformStatus::SetCurrentVRPlatform(PlatformStatus::VRPlatform::OCULUS);
    const int recentres = engine::XR::recenterCount();
    // This platform recentres through a different call and does not pass through the seated space,
    // so no wait is needed.
    menu->OnGameRecenter();
    EXPECT_EQ(engine::XR::recenterCount(), recentres + 1);
    EXPECT_EQ(engine::XR::headset().trackingSpace, engine::TrackingSpace::Standing);
}

TEST_F(StagePauseMenuTest, AMissingLabelShowsItsId)
{
    // The id itself is the fallback, so a missing row shows up as readable text rather than a
    // blank label.
    EXPECT_EQ(Game_PauseMenu::GetLabelLocale("labelNoSuchRow"), "labelNoSuchRow");
}

// The menu room's settings panel.
class RoomPauseMenuTest : public menutest::MenuTest {
protected:
    static void Seconds(double s)
    {
        for (int i = 0; i < static_cast<int>(s * 72.0 + 0.5); ++i) Frame();
    }
};

TEST_F(RoomPauseMenuTest, OpeningOnARequestedPageEndsThereAndPageZeroClosesTheMenu)
{
    orvex::SongSelectionManager* rooms = OpenAtHome();
    Game_PauseMenu* menu = Game_PauseMenu::s_instance;
    ASSERT_NE(menu, nullptr);
    int resumes = 0;
    menu->GameResume.Add([&] { ++resumes; });

    rooms->OpenSettingsPanel(7);
    EXPECT_TRUE(menu->isPaused);
    Seconds(0.2);
    EXPECT_EQ(menu->currentPanel, 7) << "the requested page's switch follows the last page's";
    EXPECT_EQ(menu->lastSettingPanelSelected(), 7);
    EXPECT_TRUE(menu->m_menuPanels[7]->gameObject()->activeSelf());
    EXPECT_FALSE(menu->m_menuPanels[1]->gameObject()->activeSelf());

    // In a stage this request would show page 0. In the room it raises the resume event instead,
    // and the current page stays at 7, which is what lets the next opening with -1 return there.
    menu->ChangeSelectedPanel(0);
    Seconds(0.2);
    EXPECT_EQ(resumes, 1);
    EXPECT_FALSE(menu->isPaused) << "the room's resume closes the menu";
    EXPECT_EQ(menu->currentPanel, 7) << "the settings page stays for the next opening";

    rooms->OpenSettingsPanel(-1);
    Seconds(0.2);
    EXPECT_EQ(menu->currentPanel, 7);
    EXPECT_TRUE(menu->m_menuPanels[7]->gameObject()->activeSelf());
}

TEST_F(RoomPauseMenuTest, BackOnATopPageGoesBackInTheRoomAndSubPagesToTheirParents)
{
    orvex::SongSelectionManager* rooms = OpenAtHome();
    Game_PauseMenu* menu = Game_PauseMenu::s_instance;
    rooms->OpenSettingsPanel(13);
    Seconds(0.2);
    menu->BackButtonAction(true);
    Seconds(0.2);
    EXPECT_EQ(menu->currentPanel, 5);
    EXPECT_EQ(rooms->currentSelectedPanel, menutest::Panel::Settings);
    // Page 5 is a top page, so back leaves the settings altogether. The result is checked without
    // running frames because the room's step does not wait for a page switch.
    menu->BackButtonAction(true);
    EXPECT_EQ(rooms->currentSelectedPanel, menutest::Panel::Home) << "the room's own back step";
    EXPECT_FALSE(menu->isPaused);
}

}  // namespace
