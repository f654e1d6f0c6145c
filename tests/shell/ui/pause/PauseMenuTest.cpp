/*
 * Tests the pause menu in its two homes. In a stage it is built over FakeSong, which holds the
 * song's copy of the settings and counts what the menu asks of it; in the menu room it is opened
 * through SongSelectionManager. The same row can act differently in each: during a song it changes
 * the song's copy and may raise PauseMenuView::ReestartRequired, in the room it goes through the
 * controller and is saved. ChangeSelectedPanel takes effect some frames later, so tests let time
 * pass before reading currentPanel. Most rows are then checked at their bounds, where they clamp
 * or wrap.
 */
#include "ui/pause/Game_PauseMenu.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/render/Screen.h"
#include "engine/render/Texture.h"
#include "engine/services/Analytics.h"
#include "engine/services/RoomService.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasSnapshot.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/InputField.h"
#include "engine/ui/LabelCheck.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "engine/vr/Input.h"
#include "engine/vr/XR.h"
#include "multiplayer/Avatar2Enabler.h"
#include "multiplayer/OrvexSessionPlayer.h"
#include "multiplayer/PlayerDecal.h"
#include "multiplayer/PlayerDecalLibrary.h"
#include "multiplayer/SessionPlayerScene.h"
#include "rig/ExtraSFXAudioController.h"
#include "shell/PauseMenuLayout.h"
#include "shell/selection/MenuRoomFixture.h"
#include "state/Game_InfoProvider.h"
#include "state/PlatformStatus.h"
#include "state/Strings.h"
#include "support/StateTestFixture.h"
#include "ui/Util_ColorPicker.h"
#include "ui/colours/PlayerDecalPanel.h"
#include "ui/pause/PauseBodyRows.h"
#include "ui/pause/PauseGraphicsRows.h"
#include "ui/pause/PauseOtherRows.h"
#include "ui/widgets/UITabNavigator.h"
#include "ui/widgets/VRKey.h"

#include <algorithm>
#include <functional>
#include <memory>
#include <vector>

#include <fmt/format.h>
#include <stdexcept>

namespace {

using orvex::Game_InfoProvider;
using orvex::Game_PauseMenu;
using orvex::PauseMenuView;
using orvex::PlatformStatus;

// The song the menu pauses, as the driver answers for it.
class FakeSong : public engine::Behaviour, public orvex::PausedSong {
public:
    static inline FakeSong* s_instance = nullptr;
    // Set by a test before it pauses or resumes; the menu asks for them through the PausedSong
    // interface.
    bool gameOver = false, failedPractice = false;
    int returns = 0;
    bool InGameOver() const override { return gameOver; }
    bool JustFailedPractice() const override { return failedPractice; }
    bool HostPlayerQuit() const override { return false; }
    bool WasDisconnectionError() const override { return false; }
    // Leaving the song and saving are only counted, so a test can tell both that the menu asked
    // and how many times.
    void ReturnToMenu() override { ++returns; }
    void SaveSystemSettingsDirect() override { ++saves; }
    // The menu's row changes reach the fields of this object through what is returned here, which
    // is why the tests can read song->musicVolume after a press. The list is filled by position,
    // and many neighbours are plain floats: two of them swapped would still compile and quietly
    // cross two settings.
    orvex::SongSettingsCopy Copies() override
    {
        return {
            sfxType,   musicVolume,  sfxVolume,       savedHeight,  eyeCenterOffset, doAutoHeight,  scaleInMeters,
            roomX,     roomY,        roomZ,           roomRotation, hitParticles,    immersionMode, staticBackground,
            gripScale, eyeTopOffset, eyeBottomOffset, latencyOffset};
    }
    // The heard volume is a separate field that starts at -1, a value no volume takes, so a test
    // can see that this call was made and not only that musicVolume changed.
    void UpdateTrackVolume() override { trackVolume = musicVolume; }
    void AdjustRoom() override { ++roomMoves; }
    void QuickStandingUpdate() override { savedHeight = 1.5f; }

    int saves = 0, roomMoves = 0, sfxType = 1;
    // Several expected labels depend on these starting values, above all the height of 1.6 and the
    // eye offset of 0.2.
    float musicVolume = 1, sfxVolume = 0.5f, savedHeight = 1.6f, eyeCenterOffset = 0.2f, trackVolume = -1;
    bool doAutoHeight = false, scaleInMeters = true, immersionMode = false, staticBackground = false;
    int hitParticles = 1;
    float roomX = 0, roomY = 0, roomZ = 0, roomRotation = 0;
    float gripScale = 1, eyeTopOffset = 0, eyeBottomOffset = 0;
    int latencyOffset = 0;

protected:
    void Awake() override
    {
        s_instance = this;
        // The address of the static pointer is registered, under the interface type, so the menu
        // can find the paused song without knowing FakeSong.
        engine::SceneSingletons::Register<FakeSong, orvex::PausedSong>(&s_instance);
    }
};

// The menu as a stage builds it, with a song being played.
class StagePauseMenuTest : public statetest::StateTest {
protected:
    void SetUp() override
    {
        StateTest::SetUp();
        engine::Analytics::Reset();
        // The song exists before the menu is built, and both come after the base SetUp. The menu's
        // three events are then counted, so that a test can tell a resume from a restart or an
        // exit.
        song = engine::GameObject::Create("[Driver]")->AddComponent<FakeSong>();
        menu = orvex::BuildPauseMenu(nullptr);
        menu->GameResume.Add([this] { ++resumes; });
        menu->GameRestart.Add([this] { ++restarts; });
        menu->GameExit.Add([this] { ++exits; });
    }
    void Seconds(double s)
    {
        for (int i = 0; i < static_cast<int>(s * 72.0 + 0.5); ++i) Frame();
    }
    // Reads the page's own active flag, so the answer does not depend on whether the objects above
    // it are shown.
    bool PageShown(int page) const { return menu->m_menuPanels[page]->gameObject()->activeSelf(); }

    FakeSong* song = nullptr;
    Game_PauseMenu* menu = nullptr;
    int resumes = 0, restarts = 0, exits = 0;
};

TEST_F(StagePauseMenuTest, PauseOpensOnPageZeroAtOnceAndASecondPauseOnlyTakesTheFlagAndThePage)
{
    // The page argument -1 asks for no particular page. Page zero must be there in the same call,
    // with no frame run, unlike a page change made later.
    menu->Pause(false, -1);
    EXPECT_TRUE(menu->isPaused);
    EXPECT_TRUE(menu->IsActive());
    EXPECT_TRUE(PageShown(0));
    EXPECT_TRUE(menu->m_nonStopBar->activeSelf());
    EXPECT_FALSE(menu->m_navBar->activeSelf());
    EXPECT_EQ(menu->m_VersionField->text(), "v" + engine::Application::version() + " Q02");

    // The headset type is changed between the two pauses so that the version text shows whether
    // the second one rewrote it: the ending goes from Q02 to Q01.
    engine::XR::headset().type = engine::HeadsetType::Quest;
    PauseMenuView::ReestartRequired = true;
    // The flag alone makes onGameOverState true, as song->gameOver is still false. The menu was
    // open already, so the game over panel is not brought up and the restart request set above is
    // kept.
    menu->Pause(true, 3);
    EXPECT_TRUE(menu->onGameOverState());
    EXPECT_FALSE(menu->m_gameOverPanel->activeSelf()) << "an open menu is not rebuilt";
    EXPECT_TRUE(PauseMenuView::ReestartRequired);
    EXPECT_EQ(menu->m_VersionField->text(), "v" + engine::Application::version() + " Q01");
    EXPECT_EQ(menu->currentPanel, 0);
    // Page 3 was asked for by the second pause. It opens through the delayed switch, so the panel
    // is still 0 right after the call and 3 once the 14 frames have run.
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
    // The tabs do not share the pages' numbers: page 3 has tabs[2], whose key is disabled while
    // that page is shown.
    EXPECT_FALSE(menu->tabs[2]->interactable()) << "the shown page's tab";
    EXPECT_TRUE(menu->tabs[0]->interactable());

    // Two requests without a frame between them. The second replaces the first, so page 4 must not
    // be left shown beside page 7 when the switch ends.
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
    // Page zero was shown last, but it does not count as a settings page. The number remembered
    // for -1 is still 7, and the request works even after the menu was closed.
    menu->UnPause();
    menu->ChangeSelectedPanel(-1);
    Seconds(0.2);
    EXPECT_EQ(menu->currentPanel, 7) << "-1 is the last settings page";
}

// The shown page's tab is greyed, and its picture must show it so: a player
// reads a key drawn lit as one to press.
TEST_F(StagePauseMenuTest, ThePictureOfTheShownPagesTabIsGreyedAndTheOthersStayAsTheyWere)
{
    // A snapshot that gives no picture becomes an empty list. The check that the lit picture is
    // not empty matters for this reason: two empty lists would compare as equal.
    const auto pixels = [](const engine::GameObject* key) {
        const auto picture = engine::SnapshotCanvas(key);
        return picture ? picture->GetPixels() : std::vector<engine::Color>{};
    };
    // Exact comparison, channel by channel with no tolerance: the same key drawn in the same state
    // must give the same pixels.
    const auto same = [](const std::vector<engine::Color>& a, const std::vector<engine::Color>& b) {
        return a.size() == b.size() &&
               std::equal(a.begin(), a.end(), b.begin(), [](const engine::Color& x, const engine::Color& y) {
                   return x.r == y.r && x.g == y.g && x.b == y.b && x.a == y.a;
               });
    };
    menu->Pause(false, -1);
    // Page 4 comes first so that the tab of page 3 can be pictured while lit. A second tab is
    // pictured too, as the control that nothing else in the drawing changed.
    menu->ChangeSelectedPanel(4);
    Seconds(0.2);
    ASSERT_TRUE(menu->tabs[2]->interactable());
    const auto lit = pixels(menu->tabs[2]->gameObject());
    const auto otherLit = pixels(menu->tabs[0]->gameObject());
    ASSERT_FALSE(lit.empty());

    menu->ChangeSelectedPanel(3);
    Seconds(0.2);
    ASSERT_FALSE(menu->tabs[2]->interactable());
    EXPECT_FALSE(same(pixels(menu->tabs[2]->gameObject()), lit)) << "the greyed tab is drawn as it was lit";
    EXPECT_TRUE(same(pixels(menu->tabs[0]->gameObject()), otherLit)) << "a tab lit both times is drawn the same";

    // Going back to page 4 shows that the greying is undone completely and leaves no tint behind.
    menu->ChangeSelectedPanel(4);
    Seconds(0.2);
    EXPECT_TRUE(same(pixels(menu->tabs[2]->gameObject()), lit)) << "lit again, the tab looks as it did";
}

TEST_F(StagePauseMenuTest, BackClosesTheBadgePanelFirstThenLeavesSubPagesForTheirParents)
{
    menu->Pause(false, -1);
    const struct {
        int from, to;
    } cases[] = {{13, 5}, {11, 1}, {10, 2}, {4, 0}};
    // Each step is run from the child page itself and not by going through its parent, so the
    // parent comes from the page number and not from the path taken: 13 leads to 5, 11 to 1, 10 to
    // 2, and the top page 4 to 0.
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
    // The badge panel takes the place of the colours panel within page 8. Back must first undo
    // this exchange, and leave the page number at 8; a further back would be needed to leave the
    // page.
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
    // Here the song itself reports the game over, in addition to the flag given to Pause. UnPause
    // is then refused, and the menu stays paused.
    song->gameOver = true;
    menu->Pause(true, -1);
    EXPECT_TRUE(menu->m_gameOverPanel->activeSelf());
    EXPECT_FALSE(PageShown(0));
    menu->UnPause();
    EXPECT_TRUE(menu->isPaused);

    menu->ChangeSelectedPanel(2);
    Seconds(0.2);
    EXPECT_FALSE(menu->m_gameOverPanel->activeSelf());
    // In a game over, saving returns to page zero and stops there. Page zero means the game over
    // panel, so the ordinary first page has to stay hidden although currentPanel reads 0.
    menu->OnSaveSettings();
    Seconds(0.2);
    EXPECT_EQ(menu->currentPanel, 0);
    EXPECT_TRUE(menu->m_gameOverPanel->activeSelf());
    EXPECT_FALSE(PageShown(0));
    // The sum covers both ways back into the song, so neither a resume nor a restart may have been
    // raised.
    EXPECT_EQ(resumes + restarts, 0) << "saving in a game over never resumes";

    // A change that needs a restart still does not leave the game over.
    menu->ChangeSelectedPanel(2);
    Seconds(0.2);
    PauseMenuView::ReestartRequired = true;
    menu->OnSaveSettings();
    Seconds(0.2);
    EXPECT_EQ(restarts, 0);
    EXPECT_TRUE(menu->m_gameOverPanel->activeSelf());
}

TEST_F(StagePauseMenuTest, ResumeRestartsWhenAChangeOrAPracticeJumpNeedsIt)
{
    // The practice settings live in the info provider, which has to exist before the resume reads
    // them.
    Game_InfoProvider::Create();
    menu->Pause(false, -1);
    menu->OnGameResume();
    EXPECT_EQ(resumes, 1);
    PauseMenuView::ReestartRequired = true;
    menu->OnGameResume();
    EXPECT_EQ(restarts, 1);
    PauseMenuView::ReestartRequired = false;
    // The restart request is cleared first, so the second restart can only come from the practice
    // jump. The count of resumes stays at 1: each call raises one of the two events and not both.
    Game_InfoProvider::SetPracticeMode(true);
    Game_InfoProvider::SetPracticeFlagForJump(true);
    menu->OnGameResume();
    EXPECT_EQ(restarts, 2);
    EXPECT_EQ(resumes, 1);

    // Saving tells the mods of the colours, then resumes after a moment, or
    // restarts at once.
    std::vector<std::string> modCalls;
    // The handler writes to a local list by reference, and is cleared again after the first save
    // so that the later save does not reach it.
    menu->callModsInfo.Add([&](const std::string& method) { modCalls.push_back(method); });
    Game_InfoProvider::SetPracticeFlagForJump(false);
    menu->OnSaveSettings();
    EXPECT_EQ(modCalls, (std::vector<std::string>{"SetUserSelectedColors"}));
    menu->callModsInfo.Clear();
    // Still 1 straight after the save and 2 after the 14 frames: the resume is delayed. With a
    // restart pending the count goes from 2 to 3 inside the call, with no wait.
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
    // A failed run changes which header the practice panel shows; the practice mode itself is what
    // selects that panel over the normal one.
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
    // Outside non-stop play the skip has to leave no trace: no event is sent and the song is not
    // left.
    menu->OnSongSkip();
    EXPECT_TRUE(engine::Analytics::Instance().EventsNamed("song_play_result").empty());
    EXPECT_EQ(song->returns, 0);

    info->isOnNonStopPlay = true;
    menu->OnSongSkip();
    const auto sent = engine::Analytics::Instance().EventsNamed("song_play_result");
    ASSERT_EQ(sent.size(), 1u);
    // The whole set of values is compared, so an extra or missing field fails as well. The song
    // name is put together from the title and the author with "by" between them.
    const engine::AnalyticsValues expected{
        {"song_name", "Lantern Run by Mirela Voss"},
        {"practice_mode", false},
        {"difficulty", std::string(orvex::TrackDifficultyName(info->CurrentDifficulty))},
        {"play_result", "nonstop skipped"}};
    EXPECT_EQ(sent[0].values, expected);
    EXPECT_EQ(song->returns, 1);

    // Paused in the list, the first page shows Skip under the other keys, clear of the corner's version.
    menu->UnPause();
    menu->Pause(false, -1);
    EXPECT_TRUE(menu->m_nonStopBarButtons->activeInHierarchy());
    EXPECT_EQ(engine::LabelFaults(menu->menuWrapper), std::vector<std::string>{});
}

TEST_F(StagePauseMenuTest, RecentreOnThePCRuntimesSitsForHalfASecond)
{
    // Both platforms take the same path: the tracking space goes to seated, the zero pose is reset
    // once, and standing returns later. Counts are compared with a value read in each pass, since
    // they run on over the loop.
    for (auto platform : {PlatformStatus::VRPlatform::STEAM, PlatformStatus::VRPlatform::NONE}) {
        PlatformStatus::SetCurrentVRPlatform(platform);
        const int resets = engine::XR::device().seatedZeroResetCount();
        menu->OnGameRecenter();
        EXPECT_EQ(engine::XR::headset().trackingSpace, engine::TrackingSpace::Seated);
        EXPECT_EQ(engine::XR::device().seatedZeroResetCount(), resets + 1);
        // 0.4 seconds is 29 frames, before the half second is over; 0.2 more is 14 further frames,
        // which passes it. Reading on both sides pins the delay between the two.
        Seconds(0.4);
        EXPECT_EQ(engine::XR::headset().trackingSpace, engine::TrackingSpace::Seated);
        Seconds(0.2);
        EXPECT_EQ(engine::XR::headset().trackingSpace, engine::TrackingSpace::Standing);
    }
    // Here the runtime's own recentre is used instead. Its counter rises by one and the tracking
    // space is never seen to leave standing.
    PlatformStatus::SetCurrentVRPlatform(PlatformStatus::VRPlatform::OCULUS);
    const int recentres = engine::XR::recenterCount();
    menu->OnGameRecenter();
    EXPECT_EQ(engine::XR::recenterCount(), recentres + 1);
    EXPECT_EQ(engine::XR::headset().trackingSpace, engine::TrackingSpace::Standing);
}

TEST_F(StagePauseMenuTest, AMissingLabelShowsItsId)
{
    EXPECT_EQ(Game_PauseMenu::GetLabelLocale("labelNoSuchRow"), "labelNoSuchRow");
}

// The menu room's settings panel.
class RoomPauseMenuTest : public menutest::MenuTest {
protected:
    static void Seconds(double s)
    {
        // The same count of 72 frames to the second as in the stage tests; 0.6 seconds is 43
        // frames.
        for (int i = 0; i < static_cast<int>(s * 72.0 + 0.5); ++i) Frame();
    }
};

TEST_F(RoomPauseMenuTest, OpeningOnARequestedPageEndsThereAndPageZeroClosesTheMenu)
{
    orvex::SongSelectionManager* rooms = OpenAtHome();
    Game_PauseMenu* menu = Game_PauseMenu::s_instance;
    ASSERT_NE(menu, nullptr);
    int resumes = 0;
    // Added next to the handlers the room has already put on the event, so the count shows that
    // the event was raised while the room's own handler closes the menu.
    menu->GameResume.Add([&] { ++resumes; });

    rooms->OpenSettingsPanel(7);
    EXPECT_TRUE(menu->isPaused);
    Seconds(0.2);
    EXPECT_EQ(menu->currentPanel, 7) << "the requested page's switch follows the last page's";
    EXPECT_EQ(menu->lastSettingPanelSelected(), 7);
    EXPECT_TRUE(menu->m_menuPanels[7]->gameObject()->activeSelf());
    EXPECT_FALSE(menu->m_menuPanels[1]->gameObject()->activeSelf());

    // In the room there is no first page to go to. Asking for page zero raises the resume event,
    // the room closes the menu, and currentPanel keeps 7 and never becomes 0.
    menu->ChangeSelectedPanel(0);
    Seconds(0.2);
    EXPECT_EQ(resumes, 1);
    EXPECT_FALSE(menu->isPaused) << "the room's resume closes the menu";
    EXPECT_EQ(menu->currentPanel, 7) << "the settings page stays for the next opening";

    // Opening with -1 uses the page kept by that close, and the page's object has to be shown
    // again too, not only its number.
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
    // Page 5 has no parent page, so this back step is passed to the room. No time is given to it:
    // the room's panel and the menu's closing are read straight after the call.
    menu->BackButtonAction(true);
    EXPECT_EQ(rooms->currentSelectedPanel, menutest::Panel::Home) << "the room's own back step";
    EXPECT_FALSE(menu->isPaused);
}

}  // namespace

namespace {

// The rows of the audio, body, play-area and calibration pages.
class PauseMenuRowsTest : public StagePauseMenuTest {
protected:
    void SetUp() override
    {
        // The base SetUp builds the song and the menu; the info provider and the sound controller
        // are added before Pause, so they are there for the rows that store to them or preview a
        // sound.
        StagePauseMenuTest::SetUp();
        info = Game_InfoProvider::Create();
        sounds = engine::GameObject::Create("[ExtraSFX]")->AddComponent<orvex::ExtraSFXAudioController>();
        sounds->extraSFX = orvex::ExtraSFXAudioController::MakeOwnClips();
        menu->Pause(false, -1);
    }
    Game_InfoProvider* info = nullptr;
    orvex::ExtraSFXAudioController* sounds = nullptr;
};

TEST_F(PauseMenuRowsTest, HitSoundTypeWrapsBothWaysAndPreviewsAllButSilence)
{
    // Type 0 is silence, and types wrap from 3 to 0 and back. The clip column is the preview: type
    // 1 plays clip 6, while types 2 and 3 both play clip 7. Silence is -1, meaning that no clip
    // was played.
    const struct {
        int from;
        bool up;
        int to, clip;
        const char* label;
    } cases[] = {
        {3, true, 0, -1, "none"}, {0, false, 3, 7, "Noise"}, {0, true, 1, 6, "Blast"}, {1, true, 2, 7, "Electric"}};
    for (const auto& c : cases) {
        song->sfxType = c.from;
        // Reset for each case; otherwise the clip of an earlier case would still be there and
        // silence could not be told from a preview.
        sounds->lastPlayedClip = -1;
        menu->OnSFXChange(c.up);
        EXPECT_EQ(song->sfxType, c.to) << c.from;
        EXPECT_EQ(sounds->lastPlayedClip, c.clip) << c.from;
        EXPECT_EQ(menu->m_SFXButtonText->text(), c.label);
    }
    EXPECT_EQ(song->saves, 0) << "the driver's copy is saved with the song";
}

TEST_F(PauseMenuRowsTest, VolumesClampShowWholeTensAndTheMusicIsHeardAtOnce)
{
    // The volume starts at 1, so the step up changes nothing, yet it still updates the heard
    // volume and saves. That is why two presses give two saves and the second one reads 90%.
    menu->UpdateMusicVolume(true);
    EXPECT_FLOAT_EQ(song->musicVolume, 1.0f);
    EXPECT_FLOAT_EQ(song->trackVolume, 1.0f);
    EXPECT_EQ(menu->m_MusicVolumeText->text(), "100%");
    menu->UpdateMusicVolume(false);
    EXPECT_FLOAT_EQ(song->trackVolume, song->musicVolume);
    EXPECT_EQ(menu->m_MusicVolumeText->text(), "90%");
    EXPECT_EQ(song->saves, 2);

    // From 0.4 four steps of a tenth reach zero and the fifth has to stay there. Seven steps up
    // from exactly zero then give 70%; a value that had slipped below zero would end lower.
    song->sfxVolume = 0.4f;
    for (int i = 0; i < 5; ++i) menu->UpdateSFXVolume(false);
    EXPECT_FLOAT_EQ(song->sfxVolume, 0.0f);
    EXPECT_EQ(menu->m_SFXVolumeText->text(), "0%");
    for (int i = 0; i < 7; ++i) menu->UpdateSFXVolume(true);
    EXPECT_EQ(menu->m_SFXVolumeText->text(), "70%");
}

TEST_F(PauseMenuRowsTest, TheSoundPageStepsItsVolumesAndResetsThem)
{
    // The reset comes first, so the list holds the default of each volume in the order of
    // SoundVolumes, whose name is printed when one differs. Entry 0 is at 40% and entry 11 at 50%,
    // which the steps below start from.
    menu->ResetSFXVolValues();
    const char* expected[] = {"40%",  "100%", "40%", "60%", "80%", "80%", "100%",
                              "100%", "100%", "70%", "70%", "50%", "30%", "30%"};
    ASSERT_EQ(menu->BodyRows().m_soundVolumeFields.size(), std::size(expected));
    for (std::size_t i = 0; i < std::size(expected); ++i)
        EXPECT_EQ(menu->BodyRows().m_soundVolumeFields[i]->text(), expected[i])
            << Game_PauseMenu::SoundVolumes()[i].name;
    // Entry 0 starts at 40%, so the fifth step down meets the bound; the stored value must be zero
    // as well as the label.
    for (int i = 0; i < 5; ++i) menu->UpdateSoundVolume(0, false);
    EXPECT_FLOAT_EQ(Game_InfoProvider::SFXMasterVol(), 0.0f);
    EXPECT_EQ(menu->BodyRows().m_soundVolumeFields[0]->text(), "0%");
    menu->UpdateSoundVolume(11, true);
    EXPECT_EQ(menu->BodyRows().m_soundVolumeFields[11]->text(), "60%");
}

TEST_F(PauseMenuRowsTest, HeightGridAndLatencyKeepTheirBoundsAndAskForARestart)
{
    // One step of a centimetre would give 2.305, over the limit, so both presses end at 2.3. The
    // label reads 0.3 above the stored height here: 2.3 is shown as 2.6 m, and 2.6 times 3.2808 is
    // 8.53 ft.
    song->savedHeight = 2.295f;
    menu->CenterOffsetUpdate(true);
    menu->CenterOffsetUpdate(true);
    EXPECT_FLOAT_EQ(song->savedHeight, 2.3f);
    EXPECT_FLOAT_EQ(song->eyeCenterOffset, 0.2f) << "during a song the eye offset stays";
    EXPECT_TRUE(PauseMenuView::ReestartRequired);
    EXPECT_EQ(menu->m_userHeightField->text(), "2.6m");
    menu->SetScaleUnit();
    EXPECT_EQ(menu->m_userHeightField->text(), "8.53ft");

    // Grid sizes run from 0 to 5 and wrap at both ends, so a step up and a step down return to the
    // start.
    Game_InfoProvider::SetGridScale(5);
    menu->Interface__OnTrySetPlayAreaScale(true);
    EXPECT_EQ(Game_InfoProvider::GridScale(), 0);
    menu->Interface__OnTrySetPlayAreaScale(false);
    EXPECT_EQ(Game_InfoProvider::GridScale(), 5);

    // The labels show both bounds and the rounding: 312.7 is held at 250, 17.9 loses its fraction
    // and reads 17, and -0.5 is held at 0. A step up from 250 stays at 250.
    const struct {
        float from;
        float panel;  // < 0: a step up instead
        const char* label;
    } latencies[] = {{250, -1, "250ms"}, {0, 312.7f, "250ms"}, {0, 17.9f, "17ms"}, {0, -0.5f, "0ms"}};
    for (const auto& c : latencies) {
        Game_InfoProvider::SetLatencyOffset(c.from);
        // Only exactly -1 chooses the step; -0.5 goes to the overload that takes a value, as a
        // panel would send it. The argument's type picks the overload, bool for a step and float
        // for a value.
        if (c.panel == -1)
            menu->CalibrationInterface_LatencyOffset(true);
        else
            menu->CalibrationInterface_LatencyOffset(c.panel);
        EXPECT_EQ(menu->m_LatencyField->text(), c.label) << c.from << " " << c.panel;
    }
}

// A row's step as a plain function: GCC's sanitizer builds mis-handle calls
// through a table of member-function pointers of this multiply derived class.
template <void (Game_PauseMenu::*Step)(bool)>
void Row(Game_PauseMenu* menu, bool up)
{
    (menu->*Step)(up);
}

TEST_F(PauseMenuRowsTest, RoomAdjustmentStopsAtItsBoundsTurnsRoundAndMovesTheRig)
{
    // One line for each axis: the step, the stored member, its bound and its label. The sideways
    // and depth axes stop at 5, the height at 1, in both directions.
    const struct {
        void (*step)(Game_PauseMenu*, bool);
        float Game_InfoProvider::*store;
        float bound;
        engine::Text* Game_PauseMenu::*label;
    } axes[] = {{&Row<&Game_PauseMenu::UpdateRoomAdjustX>, &Game_InfoProvider::RoomAdjustX, 5,
                 &Game_PauseMenu::m_RoomAdjustXAxisField},
                {&Row<&Game_PauseMenu::UpdateRoomAdjustY>, &Game_InfoProvider::RoomAdjustY, 1,
                 &Game_PauseMenu::m_RoomAdjustYAxisField},
                {&Row<&Game_PauseMenu::UpdateRoomAdjustZ>, &Game_InfoProvider::RoomAdjustZ, 5,
                 &Game_PauseMenu::m_RoomAdjustZAxisField}};
    for (const auto& axis : axes) {
        // 60 presses up and 120 down are more than the way to each bound needs, so the last ones
        // press against it. An axis without a bound would run past.
        for (int i = 0; i < 60; ++i) axis.step(menu, true);
        EXPECT_FLOAT_EQ(info->*axis.store, axis.bound);
        EXPECT_EQ((menu->*axis.label)->text(), fmt::format("{}", axis.bound));
        for (int i = 0; i < 120; ++i) axis.step(menu, false);
        EXPECT_FLOAT_EQ(info->*axis.store, -axis.bound);
    }
    EXPECT_FLOAT_EQ(song->roomY, -1.0f) << "the driver's copy follows";
    // A full turn is joined at its ends with steps of 5 degrees: 180 + 5 is 185, which is -175,
    // and -180 - 5 is -185, which is 175.
    info->RoomAdjustRotation = 180;
    menu->UpdateRoomAdjustRotation(true);
    EXPECT_FLOAT_EQ(info->RoomAdjustRotation, -175);
    EXPECT_EQ(menu->m_RoomAdjustRotationField->text(), "-175°");
    info->RoomAdjustRotation = -180;
    menu->UpdateRoomAdjustRotation(false);
    EXPECT_FLOAT_EQ(info->RoomAdjustRotation, 175);

    const int moves = song->roomMoves;
    menu->ResetRoomAdjust();
    // Four moves for four values set to zero: the three axes and the rotation. Both the stored
    // values and the song's copy are checked, since the rows keep the two in step.
    EXPECT_EQ(song->roomMoves, moves + 4);
    for (float v : {info->RoomAdjustX, info->RoomAdjustY, info->RoomAdjustZ, info->RoomAdjustRotation, song->roomX,
                    song->roomRotation})
        EXPECT_FLOAT_EQ(v, 0.0f);
}

TEST_F(PauseMenuRowsTest, SeatedModeAndOrbCalibrationStopAtTheirLimits)
{
    // Switched on before the reset and again after it, so that the rows below act in seated mode
    // whatever the reset did to the switch.
    Game_InfoProvider::SetSeatedModeEnabled(true);
    menu->ResetSeatedMode();
    Game_InfoProvider::SetSeatedModeEnabled(true);
    EXPECT_EQ(menu->m_adjustedHorizontalField->text(), "100%");
    // Ten steps down lead to 50%, and the eleventh has to leave the label there.
    for (int i = 0; i < 10; ++i) menu->UpdateSeatedModeHorizontal(false);
    EXPECT_EQ(menu->m_adjustedHorizontalField->text(), "50%");
    menu->UpdateSeatedModeHorizontal(false);
    EXPECT_EQ(menu->m_adjustedHorizontalField->text(), "50%");
    // The sideways row moves both walls, the vertical row just its own. So after one step up on
    // both and one down on the second, the labels read 0.30 and 0.25.
    menu->UpdateObstacleAdjustment(true);
    EXPECT_EQ(menu->m_obstacleAdjustmentField->text(), "0.30");
    EXPECT_EQ(menu->m_obstacleAdjustmentVerticalField->text(), "0.30") << "both walls move together";
    menu->UpdateObstacleAdjustmentVertical(false);
    EXPECT_EQ(menu->m_obstacleAdjustmentField->text(), "0.30");
    EXPECT_EQ(menu->m_obstacleAdjustmentVerticalField->text(), "0.25");

    menu->Interface__ResetOrbsPosRot();
    // One step is 0.2, as the single step down below shows with -0.2. Five steps reach the bound
    // of 1, and the last two of the seven must not pass it.
    for (int i = 0; i < 7; ++i) menu->TryUpdateOrbPosition(0, true, 0);
    EXPECT_EQ(menu->BodyRows().m_orbLabels[0]->text(), "1");
    // The labels run six to a hand, three for the position and then three for the rotation. Second
    // hand and second axis is therefore 6 + 1 = 7, and the first rotation of the first hand is 3.
    menu->TryUpdateOrbPosition(1, false, 1);
    EXPECT_EQ(menu->BodyRows().m_orbLabels[7]->text(), "-0.2");
    // 355 plus a step of 5 is exactly 360. Unlike the room's rotation, the orb's stops there and
    // does not start again at 0.
    Game_InfoProvider::SetControllersOrbsRotationRight(engine::Vector3(355, 180, 90));
    menu->TryUpdateOrbRotation(0, true, 0);
    EXPECT_EQ(menu->BodyRows().m_orbLabels[3]->text(), "360");
    menu->TryUpdateOrbRotation(0, true, 0);
    EXPECT_EQ(menu->BodyRows().m_orbLabels[3]->text(), "360");
}

TEST_F(PauseMenuRowsTest, TheFirstLabelThatFailsIsLoggedOnceAndTheRestKeepTheirText)
{
    // A first full refresh, before the broken refreshers are added, so the labels have their
    // normal text.
    menu->UpdateAllSettingsStrings();
    menu->m_LatencyField->setText("kept");
    // Placed at position 6, ahead of the refresher of the latency label. The refresh stops at the
    // first one that throws, so the word written by hand into that label survives, and the second
    // broken refresher at the end is never reached and leaves nothing in the log.
    menu->m_labelRefreshers.insert(menu->m_labelRefreshers.begin() + 6, [] { throw std::runtime_error("broken row"); });
    menu->m_labelRefreshers.push_back([] { throw std::runtime_error("second"); });
    menu->UpdateAllSettingsStrings();
    EXPECT_EQ(menu->m_LatencyField->text(), "kept");
    const std::string log = logText();
    EXPECT_NE(log.find("There was a error setting settings text value broken row"), std::string::npos);
    EXPECT_EQ(log.find("second"), std::string::npos);
}

TEST_F(RoomPauseMenuTest, InTheRoomRowsChangeTheMenuControllerAndSaveAtOnce)
{
    orvex::SongSelectionManager* rooms = OpenAtHome();
    Game_PauseMenu* menu = Game_PauseMenu::s_instance;
    rooms->OpenSettingsPanel(2);
    // Set through the controller, as the room's own state. One step up gives 1.51, and the offset
    // of 0.3 must become 0, where a song would have left it alone.
    rooms->SetSavedHeight(1.5f);
    rooms->SetEyeCenterOffset(0.3f);
    menu->CenterOffsetUpdate(true);
    EXPECT_FLOAT_EQ(rooms->SavedHeight(), 1.51f);
    EXPECT_FLOAT_EQ(rooms->EyeCenterOffset(), 0.0f) << "the room's height step zeroes the eye offset";
    // The provider's value is read directly after the press: in the room there is no later save to
    // wait for, and no restart to ask for.
    EXPECT_FLOAT_EQ(info->SavedHeight, 1.51f) << "saved at once";
    EXPECT_FALSE(PauseMenuView::ReestartRequired);

    rooms->SetMusicVolume(0.5f);
    menu->UpdateMusicVolume(false);
    EXPECT_FLOAT_EQ(info->MusicVolume, 0.4f);
    EXPECT_EQ(menu->m_MusicVolumeText->text(), "40%");
}

}  // namespace

namespace {

using PauseMenuDisplayTest = PauseMenuRowsTest;

TEST_F(PauseMenuDisplayTest, TheScreenSizeRowShowsTheSizeItSetsAndOpensOnTheScreensOwn)
{
    // A window is matched by its size, but full screen is entry 3 at any size: 1280 by 720 is
    // entry 1 as a window and entry 3 in full screen.
    const struct {
        int width, height;
        bool full;
        int entry;
    } screens[] = {{1024, 768, false, 0}, {1280, 720, false, 1}, {1920, 1080, false, 2},
                   {1920, 1080, true, 3}, {2560, 1440, true, 3}, {1280, 720, true, 3}};
    for (const auto& screen : screens) {
        engine::Screen::SetResolution(screen.width, screen.height, screen.full);
        menu->UpdateAllSettingsStrings();
        EXPECT_EQ(menu->currentScreenResolution, screen.entry) << screen.width << (screen.full ? " full" : "");
        EXPECT_EQ(menu->GraphicsRows().m_screenResolutionText->text(),
                  Game_PauseMenu::SCREEN_SIZES[screen.entry].label);
    }
    // Every step sets exactly the entry it shows, full screen included.
    engine::Screen::SetResolution(1024, 768, false);
    menu->UpdateAllSettingsStrings();
    // Starting from entry 0, four steps visit 1, 2, 3 and 0 again, which is the step number modulo
    // 4. The screen is compared with the entry on each step, so a label that ran ahead of the size
    // it sets would be found.
    for (int step = 1; step <= 4; ++step) {
        menu->UpdateScreenResolutionText(true);
        const auto& entry = Game_PauseMenu::SCREEN_SIZES[step % 4];
        EXPECT_EQ(menu->GraphicsRows().m_screenResolutionText->text(), entry.label);
        EXPECT_EQ(engine::Screen::width, entry.width);
        EXPECT_EQ(engine::Screen::height, entry.height);
        EXPECT_EQ(engine::Screen::fullScreen, entry.fullScreen) << entry.label;
    }
    // The loop ended on entry 0, so one step back wraps to the last entry, full screen.
    menu->UpdateScreenResolutionText(false);
    EXPECT_STREQ(Game_PauseMenu::SCREEN_SIZES[menu->currentScreenResolution].label, "Full Screen");
    EXPECT_TRUE(engine::Screen::fullScreen);
}

TEST_F(PauseMenuDisplayTest, ALanguageChangeRewritesEveryLabelAndIsSentOnce)
{
    auto strings = std::make_unique<orvex::Strings>();
    // Two small languages replace the table. The words for on and off differ between them, so a
    // label that was not rewritten can be seen.
    strings->Languages = {{"en", {{"labelLanguageName", "English"}, {"valueON", "ON"}, {"valueOFF", "OFF"}}},
                          {"fr", {{"labelLanguageName", "Français"}, {"valueON", "OUI"}, {"valueOFF", "NON"}}}};
    info->orvexStrings = std::move(strings);
    // The index and the language code are stored apart, and both are set so that the row starts
    // from a matching pair.
    Game_InfoProvider::SetCurrentLanguageIndex(0);
    Game_InfoProvider::SetCurrentLangString("en");
    menu->UpdateAllSettingsStrings();
    EXPECT_EQ(menu->GraphicsRows().m_languageText->text(), "English");
    EXPECT_EQ(menu->m_scaleGridHeight->text(), "OFF");

    menu->Interface__UpdateLanguage(true);
    EXPECT_EQ(Game_InfoProvider::CurrentLangString(), "fr");
    EXPECT_EQ(menu->GraphicsRows().m_languageText->text(), "Français");
    EXPECT_EQ(menu->m_scaleGridHeight->text(), "NON") << "every label, not only the language's";
    const auto sent = engine::Analytics::Instance().EventsNamed("selected_language");
    // A single event, although the change rewrites many labels. The event carries the new language
    // and not the one left.
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].values, (engine::AnalyticsValues{{"play_language", "fr"}}));
    menu->Interface__UpdateLanguage(true);
    EXPECT_EQ(Game_InfoProvider::CurrentLangString(), "en") << "past the last language comes the first";

    // With the table gone the code cannot be looked up: the index goes from 0 to 1 while the code
    // stays as it was. The number of events stays at the two sent by the earlier changes, so no
    // event goes out for this press.
    info->orvexStrings.reset();
    menu->Interface__UpdateLanguage(true);
    EXPECT_EQ(Game_InfoProvider::CurrentLanguageIndex(), 1) << "without the table only the index moves";
    EXPECT_EQ(Game_InfoProvider::CurrentLangString(), "en");
    EXPECT_EQ(engine::Analytics::Instance().EventsNamed("selected_language").size(), 2u);
}

TEST_F(PauseMenuDisplayTest, HitEffectLightsAndTheAdvancedPageWrapAsTheHeadsetAllows)
{
    // On this headset type the effect has two steps, 0 and 1, so a second press up returns to 0.
    // On the next type a step down from 0 reaches 3. The reset follows the type as well, with wall
    // intensity 1 on the first and 3 on the second.
    engine::XR::headset().type = engine::HeadsetType::Quest;
    song->hitParticles = 0;
    menu->UpdateHitEffectMode(true);
    EXPECT_EQ(song->hitParticles, 1);
    menu->UpdateHitEffectMode(true);
    EXPECT_EQ(song->hitParticles, 0) << "the first-generation headset has only off and low";
    menu->Interface__TryResetGraphicsSettings();
    EXPECT_EQ(Game_InfoProvider::WallsIntesity(), 1);
    engine::XR::headset().type = engine::HeadsetType::Quest2;
    menu->UpdateHitEffectMode(false);
    EXPECT_EQ(song->hitParticles, 3);
    menu->Interface__TryResetGraphicsSettings();
    EXPECT_EQ(Game_InfoProvider::WallsIntesity(), 3);

    // Lights have two values, so a step in either direction is a toggle: down from 0 gives 1, and
    // up from 1 gives 0.
    Game_InfoProvider::SetLightsIntensity(0);
    menu->SetLightsIntensity(false);
    EXPECT_EQ(Game_InfoProvider::LightsIntensity(), 1);
    menu->SetLightsIntensity(true);
    EXPECT_EQ(Game_InfoProvider::LightsIntensity(), 0);

    // Cleared so that the request seen below can only come from the texture quality row, which
    // wraps from 3 to 0. Anti-aliasing wraps the other way, from 0 down to 2.
    PauseMenuView::ReestartRequired = false;
    Game_InfoProvider::SetTexQuality(3);
    menu->Interface__TryChangeTexQuality(true);
    EXPECT_EQ(Game_InfoProvider::TexQuality(), 0);
    EXPECT_TRUE(PauseMenuView::ReestartRequired);
    Game_InfoProvider::SetAntiAliasing(0);
    menu->Interface__TryChangeAntiAliasing(false);
    EXPECT_EQ(Game_InfoProvider::AntiAliasing(), 2);
}

TEST_F(PauseMenuDisplayTest, ImmersionGreysTheDisplayRowsAndTheyIgnoreThePointer)
{
    auto* row = engine::GameObject::Create("Score Counter Row");
    // The list holds an empty entry beside the row, which the update has to step over.
    menu->m_scoreCounterItemsGroups = {row, nullptr};
    menu->UpdateImmersonMode();
    EXPECT_TRUE(song->immersionMode);
    // The row was made without a canvas group, so the one found here was added by the update. All
    // three of its settings must change together, and all three must come back with the second
    // press.
    auto* group = row->GetComponent<engine::CanvasGroup>();
    ASSERT_NE(group, nullptr);
    EXPECT_FLOAT_EQ(group->alpha, 0.2f);
    EXPECT_FALSE(group->blocksRaycasts);
    EXPECT_FALSE(group->interactable) << "a key the laser passes is shown disabled";
    menu->UpdateImmersonMode();
    EXPECT_FLOAT_EQ(group->alpha, 1.0f);
    EXPECT_TRUE(group->blocksRaycasts);
    EXPECT_TRUE(group->interactable);
}

}  // namespace

namespace {

using PauseMenuOtherTest = PauseMenuRowsTest;

TEST_F(PauseMenuOtherTest, TheWrappingRowsOfTheMultiplayerAndOtherPages)
{
    const struct {
        // Each line starts at an end of its row's range or steps off it, so that the wrap is what
        // is tested: the power-up button goes round 1 to 4 and has no 0, while push-to-talk wraps
        // from 4 to 0. Voice chat has two values, so down from 0 is 1.
        const char* row;
        void (*change)(Game_PauseMenu*, bool);
        int (*get)();
        // One pointer type for all setters. For two of them a lambda without captures stands in
        // between, as it converts to this type whatever the setter's own signature is.
        void (*set)(const int&);
        int from;
        bool up;
        int to;
    } cases[] = {
        {"power-up button from 4", &Row<&Game_PauseMenu::Multiplayer__OnActivatePowerupButtonChange>,
         &Game_InfoProvider::ActivatePowerupButton, &Game_InfoProvider::SetActivatePowerupButton, 4, true, 1},
        {"power-up button from 1", &Row<&Game_PauseMenu::Multiplayer__OnActivatePowerupButtonChange>,
         &Game_InfoProvider::ActivatePowerupButton, &Game_InfoProvider::SetActivatePowerupButton, 1, false, 4},
        {"push-to-talk from 4", &Row<&Game_PauseMenu::Multiplayer__OnPushToTalkChange>, &Game_InfoProvider::PushToTalk,
         &Game_InfoProvider::SetPushToTalk, 4, true, 0},
        {"voice chat from 0", &Row<&Game_PauseMenu::Multiplayer__OnVoiceChatChange>, &Game_InfoProvider::VoiceChat,
         &Game_InfoProvider::SetVoiceChat, 0, false, 1},
        {"music fading from 2", &Row<&Game_PauseMenu::Multiplayer__OnVoiceChatFadeChange>,
         &Game_InfoProvider::MusicFadeForVoiceChatEnabled, &Game_InfoProvider::SetMusicFadeForVoiceChatEnabled, 2, true,
         0},
        {"watch from 0", &Row<&Game_PauseMenu::DisplaySettings_DisplayYURWatch>, &Game_InfoProvider::DisplayYURWatch,
         &Game_InfoProvider::SetDisplayYURWatch, 0, false, 2},
        {"pause hold from 3", &Row<&Game_PauseMenu::SetPauseButtonDelay>, &Game_InfoProvider::PauseButtonDelay,
         [](const int& v) { Game_InfoProvider::SetPauseButtonDelay(v); }, 3, true, 0},
        {"water break from 0", &Row<&Game_PauseMenu::SetWaterBreakTimer>, &Game_InfoProvider::WaterBreakTimer,
         [](const int& v) { Game_InfoProvider::SetWaterBreakTimer(v); }, 0, false, 5},
    };
    for (const auto& c : cases) {
        c.set(c.from);
        c.change(menu, c.up);
        EXPECT_EQ(c.get(), c.to) << c.row;
    }
    Game_InfoProvider::SetWaterBreakTimer(0);
    menu->UpdateWaterBreakText();
    EXPECT_EQ(menu->OtherRows().m_waterBreakText->text(), Game_InfoProvider::GetString("valueOFF"));
    // The setting is an index and not a number of minutes: index 0 is shown as off and index 1 as
    // 10 minutes.
    menu->SetWaterBreakTimer(true);
    EXPECT_EQ(menu->OtherRows().m_waterBreakText->text(), "10" + Game_InfoProvider::GetString("labelMinutes"));

    std::vector<std::string> holds;
    Game_InfoProvider::SetPauseButtonDelay(0);
    menu->UpdatePauseButtonDelayText();
    // Five readings over four values, so the last shows the wrap. The number is cut off before the
    // first space and copied before the press, because the text is held by reference and the press
    // rewrites the label.
    for (int i = 0; i < 5; ++i) {
        const std::string& text = menu->OtherRows().m_pauseButtonDelayText->text();
        holds.push_back(text.substr(0, text.find(' ')));
        menu->SetPauseButtonDelay(true);
    }
    EXPECT_EQ(holds, (std::vector<std::string>{"0", "1", "2", "3", "0"}));
}

TEST_F(PauseMenuOtherTest, InAStageTheOwnAvatarRowOnlyRefreshesItsLabel)
{
    Game_InfoProvider::SetShowOculusAvatar(true);
    // In the room the same call turns the avatar over. In a stage the setting must stay on and no
    // avatar call may be made, while the label is still brought up to date.
    menu->SetOculusAvatar(true);
    EXPECT_TRUE(Game_InfoProvider::ShowOculusAvatar());
    EXPECT_TRUE(menu->avatarCalls.empty());
    EXPECT_EQ(menu->OtherRows().m_ownAvatarText->text(), Game_PauseMenu::GetLabelLocale("valueON"));
}

// "Chat Bot" fills the fields with what is stored: lit only while a field shows something else.
TEST_F(PauseMenuOtherTest, TheChatBotKeyLightsOnlyWhileAFieldDiffersFromWhatIsStored)
{
    Game_InfoProvider::SetTwitchUserName("lantern_fan");
    Game_InfoProvider::SetTwitchChannel("lantern_live");
    // The page is left to open fully first, so that its key and fields are in use before the key
    // is looked up by its object name.
    menu->ChangeSelectedPanel(12);
    Seconds(0.2);
    engine::Transform* key = menu->m_menuPanels[12]->transform()->Find("Chat Bot");
    ASSERT_NE(key, nullptr);
    auto* button = key->gameObject()->GetComponent<engine::Button>();
    ASSERT_NE(button, nullptr);
    EXPECT_TRUE(button->IsInteractable()) << "the fields are empty";
    button->onClick.Invoke();
    Frame();
    EXPECT_EQ(menu->twitch_channelField->text(), "lantern_live");
    EXPECT_FALSE(button->IsInteractable()) << "showing what is stored";
    // Each field is changed alone and put back, so a comparison that left out any of the three
    // would fail here. A frame runs after every change, since the key's state follows with the
    // frame.
    for (engine::InputField* field : {menu->twitch_userField, menu->twitch_channelField, menu->twitch_oauthField}) {
        const std::string shown = field->text();
        field->setText(shown + "x");
        Frame();
        EXPECT_TRUE(button->IsInteractable()) << field->gameObject()->name();
        field->setText(shown);
        Frame();
        EXPECT_FALSE(button->IsInteractable()) << field->gameObject()->name();
    }
}

TEST_F(PauseMenuOtherTest, TheChatBotKeyStaysMaskedAndOutOfLabelsAndTheLog)
{
    const std::string key = "oauth:s3cr3tk3y";
    Game_InfoProvider::SetTwitchOAuth(key);
    Game_InfoProvider::SetTwitchUserName("lantern_fan");
    menu->ChangeSelectedPanel(12);
    Seconds(0.2);
    menu->DisplayTwitchAuthSettings();
    EXPECT_EQ(menu->twitch_userField->text(), "lantern_fan");
    EXPECT_EQ(menu->twitch_oauthField->text(), key);
    // The field holds the whole key, but what it draws must not contain it. The search is for the
    // distinctive middle part, so a key shown in part is found as well.
    EXPECT_EQ(menu->twitch_oauthField->displayText().find("s3cr3t"), std::string::npos);

    menu->twitch_oauthField->setText("oauth:n3wk3y");
    menu->SaveTwitchAuthSettings();
    EXPECT_EQ(Game_InfoProvider::TwitchOAuth(), "oauth:n3wk3y");
    // Saving also asks for page zero, and this switch takes some frames like any other.
    Seconds(0.2);
    EXPECT_EQ(menu->currentPanel, 0) << "saving returns to the pause page";
    menu->UpdateAllSettingsStrings();
    // The argument includes labels on inactive objects, so pages that are hidden now are searched
    // as well. Both the old and the new key are looked for, after a full refresh of the labels.
    for (const engine::Text* label : engine::Object::FindObjectsOfType<engine::Text>(true)) {
        EXPECT_EQ(label->text().find("s3cr3t"), std::string::npos) << label->gameObject()->name();
        EXPECT_EQ(label->text().find("n3wk3y"), std::string::npos) << label->gameObject()->name();
    }
    const std::string log = logText();
    EXPECT_EQ(log.find("s3cr3t"), std::string::npos);
    EXPECT_EQ(log.find("n3wk3y"), std::string::npos);
}

TEST_F(RoomPauseMenuTest, TheOwnAvatarSwitchForcesFullTexturesAndRestoresTheRememberedQuality)
{
    OpenAtHome();
    Game_PauseMenu* menu = Game_PauseMenu::s_instance;
    auto* avatars = engine::GameObject::Create("[Avatar2Enabler]")->AddComponent<orvex::Avatar2Enabler>();
    Game_InfoProvider::SetShowOculusAvatar(false);
    Game_InfoProvider::SetTexQuality(1);
    // The argument is the same for both presses: the call turns the stored setting over and does
    // not set it to the given value. Switching on puts the quality at 3 and remembers 1, which
    // switching off brings back.
    menu->SetOculusAvatar(true);
    EXPECT_TRUE(Game_InfoProvider::ShowOculusAvatar());
    EXPECT_EQ(Game_InfoProvider::TexQuality(), 3);
    EXPECT_FALSE(avatars->avatarDisable);
    menu->SetOculusAvatar(true);
    EXPECT_EQ(Game_InfoProvider::TexQuality(), 1);
    EXPECT_TRUE(avatars->avatarDisable);
    // Static state of the avatar class outlives the test's objects, so it is cleared for the tests
    // that follow.
    orvex::Avatar2Enabler::ResetStatics();
}

TEST_F(RoomPauseMenuTest, TheOwnAvatarTogglesInTheRoomAndAFailedLoadOnlyEverTurnsItOff)
{
    orvex::SongSelectionManager* rooms = OpenAtHome();
    Game_PauseMenu* menu = Game_PauseMenu::s_instance;
    rooms->OpenSettingsPanel(12);
    Game_InfoProvider::SetShowOculusAvatar(true);
    menu->SetOculusAvatar(true);
    EXPECT_FALSE(Game_InfoProvider::ShowOculusAvatar());
    // Turning off first gives the texture quality back and then disables the avatar. The order is
    // part of what is checked, as the list is compared whole.
    EXPECT_EQ(menu->avatarCalls, (std::vector<std::string>{"RestoreTextureValue", "DisableAvatar2"}));
    // Off already, so nothing may happen, and the list still has two entries. A version that
    // turned the setting over would switch the avatar on here.
    menu->SetOculusAvatarOff();
    EXPECT_FALSE(Game_InfoProvider::ShowOculusAvatar()) << "a failed load never turns the avatar on";
    EXPECT_EQ(menu->avatarCalls.size(), 2u);
    menu->SetOculusAvatar(true);
    menu->SetOculusAvatarOff();
    EXPECT_FALSE(Game_InfoProvider::ShowOculusAvatar());

    // Saving the chat bot closes the room's menu (its page 0), keeps the page,
    // and the panel the settings were opened from shows again.
    Seconds(0.2);
    menu->SaveTwitchAuthSettings();
    Seconds(0.2);
    EXPECT_FALSE(menu->isPaused);
    EXPECT_EQ(menu->currentPanel, 12);
    EXPECT_TRUE(rooms->homePanel->activeInHierarchy());
}

}  // namespace

namespace {

TEST_F(PauseMenuDisplayTest, RefreshRateDisplayTogglesAndTheirLabels)
{
    // The row stores an index into this list. Index 2 is the last, so a step up goes to 0 and
    // shows 72Hz, and a step down from there shows 120Hz.
    engine::XR::headset().availableRefreshRates = {72.0f, 90.0f, 120.0f};
    info->SetDisplayFrecuencySelected(2);
    menu->Interface__OnTrySetDisplayFrecuency(true);
    EXPECT_EQ(info->DisplayFrecuencySelected(), 0);
    EXPECT_EQ(menu->GraphicsRows().m_refreshRateText->text(), "72Hz");
    menu->Interface__OnTrySetDisplayFrecuency(false);
    EXPECT_EQ(menu->GraphicsRows().m_refreshRateText->text(), "120Hz");
    // With no rates to choose from, the stored index points at nothing, and the label has to say
    // so without reading the list.
    engine::XR::headset().availableRefreshRates.clear();
    menu->UpdateDipslayFrecuencyText();
    EXPECT_EQ(menu->GraphicsRows().m_refreshRateText->text(), "N/A");

    // The fields are filled in the same order as the flags, so one index serves for both. The
    // sizes are compared first, because the loop would otherwise read past the shorter one.
    const auto& flags = Game_PauseMenu::HudFlags();
    ASSERT_EQ(menu->GraphicsRows().m_interfaceDisplayFields.size(), flags.size());
    for (std::size_t i = 0; i < flags.size(); ++i) {
        // Kept from before the toggle, so the check works for flags that start on as well as for
        // those that start off: the label must name the opposite of this value.
        const bool before = flags[i].get();
        menu->ToggleHudFlag(static_cast<int>(i));
        EXPECT_NE(flags[i].get(), before) << flags[i].name;
        EXPECT_EQ(menu->GraphicsRows().m_interfaceDisplayFields[i]->text(),
                  Game_PauseMenu::GetLabelLocale(before ? "valueOFF" : "valueON"));
    }

    Game_InfoProvider::SetShowTimeRemainingStage(false);
    menu->UpdateShowTimeRemainingStage();
    EXPECT_EQ(menu->GraphicsRows().m_timeRemainingStageText->text(),
              Game_PauseMenu::GetLabelLocale("valueShowTimeRemainingTrue"));
    Game_InfoProvider::SetMissNoteParticle(1);
    menu->Interface__UpdateMissNoteParticles(true);
    EXPECT_EQ(Game_InfoProvider::MissNoteParticle(), 0);
}

}  // namespace

namespace {

TEST_F(PauseMenuOtherTest, ControlsDuringASongChangeTheSettingsAndAskForARestart)
{
    // 0.95 plus a step would pass 1, so the value is held at 1. Twelve steps down on the second
    // row are more than it needs to reach zero.
    info->SetHapticsIntensity(0.95f);
    menu->UpdateHapticsIntensity(true);
    EXPECT_FLOAT_EQ(info->HapticsIntensity(), 1.0f);
    EXPECT_EQ(menu->OtherRows().m_hapticsText->text(), "100%");
    for (int i = 0; i < 12; ++i) menu->UpdateHapticsIntensityLine(false);
    EXPECT_EQ(menu->OtherRows().m_hapticsLineText->text(), "0%");
    // One press on the first row and twelve on the second: each of them saves, including those
    // that meet a bound.
    EXPECT_EQ(song->saves, 13);

    PauseMenuView::ReestartRequired = false;
    // There are two hands, so either direction changes to the other one: down from 0 gives 1 and
    // up from 1 gives 0.
    info->SetPointerController(0);
    menu->UpdatePointerController(false);
    EXPECT_EQ(info->PointerController(), 1);
    EXPECT_TRUE(PauseMenuView::ReestartRequired);
    menu->UpdatePointerController(true);
    EXPECT_EQ(info->PointerController(), 0);

    Game_InfoProvider::SetBHapticsEnabled(false);
    menu->UpdateBHapticsEnabled(true);
    EXPECT_TRUE(menu->m_bHapticsPanel->activeSelf());
    menu->UpdateBHapticsEnabled(true);
    EXPECT_FALSE(menu->m_bHapticsPanel->activeSelf());
    Game_InfoProvider::SetBHapticsEnabled(true);
    // The panel is read straight after the call, with no frames in between. Unlike the page
    // itself, the suit's part is shown or hidden when the change is asked for.
    menu->ChangeSelectedPanel(Game_PauseMenu::HAPTICS_PAGE);
    EXPECT_TRUE(menu->m_bHapticsPanel->activeSelf()) << "the haptics page shows the suit's part when it is on";
    menu->ChangeSelectedPanel(3);
    EXPECT_FALSE(menu->m_bHapticsPanel->activeSelf());
}

TEST_F(RoomPauseMenuTest, InTheRoomThePointerHandMovesThroughTheMenuController)
{
    orvex::SongSelectionManager* rooms = OpenAtHome();
    Game_PauseMenu* menu = Game_PauseMenu::s_instance;
    rooms->OpenSettingsPanel(Game_PauseMenu::HAPTICS_PAGE);
    // Set through the controller, so the press moves from a known hand, 0 to 1. Both the
    // controller and the stored setting are read afterwards, because the row must not leave them
    // apart.
    rooms->SetPointerController(0);
    menu->UpdatePointerController(true);
    EXPECT_EQ(rooms->PointerController(), 1);
    EXPECT_EQ(info->PointerController(), 1) << "saved at once";
    EXPECT_FALSE(PauseMenuView::ReestartRequired);
    menu->UpdateOneHandMode();
    EXPECT_TRUE(rooms->OneHandMode());
}

}  // namespace

namespace {

TEST_F(PauseMenuDisplayTest, TheAnimatedBackgroundRowIsOnWhileTheBackgroundMovesAndTheCorridorToggles)
{
    // The field says that the background stands still while the row says that it is animated, so
    // the two are opposites: false in the song is shown as on, and after the press true is shown
    // as off.
    song->staticBackground = false;
    menu->UpdateAllSettingsStrings();
    EXPECT_EQ(menu->GraphicsRows().m_staticBackgroundText->text(), Game_PauseMenu::GetLabelLocale("valueON"));
    PauseMenuView::ReestartRequired = false;
    menu->UpdateStaticBackground();
    EXPECT_TRUE(song->staticBackground);
    EXPECT_TRUE(PauseMenuView::ReestartRequired);
    EXPECT_EQ(menu->GraphicsRows().m_staticBackgroundText->text(), Game_PauseMenu::GetLabelLocale("valueOFF"));

    const bool corridor = Game_InfoProvider::ContrastCorridor();
    menu->Interface__OnContrastCorridorChanged();
    EXPECT_NE(Game_InfoProvider::ContrastCorridor(), corridor);

    // Outside the room the other players' avatars row only refreshes its label.
    const bool others = Game_InfoProvider::ShowOtherOculusAvatars();
    menu->SetOtherOculusAvatars(true);
    EXPECT_EQ(Game_InfoProvider::ShowOtherOculusAvatars(), others);
}

}  // namespace

namespace {

TEST_F(RoomPauseMenuTest, TheColourSwatchesShowTheRoomsColoursAndResetTakesTheDefaults)
{
    orvex::SongSelectionManager* rooms = OpenAtHome();
    Game_PauseMenu* menu = Game_PauseMenu::s_instance;
    rooms->OpenSettingsPanel(8);
    rooms->DefaultIndicatorColorLeft = engine::Color::red;
    rooms->DefaultIndicatorColorRight = engine::Color::blue;
    // The colours were written straight into the controller, so the swatches have to be refreshed
    // by this call before they can be read.
    menu->UpdateColorsPreviews();
    EXPECT_EQ(menu->m_leftHandNoteColor->color(), engine::Color::red);
    EXPECT_EQ(menu->m_rightHandNoteColor->color(), engine::Color::blue);
    menu->DoSwapColors();
    EXPECT_EQ(rooms->DefaultIndicatorColorLeft, engine::Color::red) << "the room's colours panel swaps, not this page";

    // One default is changed to a colour that no swatch has yet, so the reset is seen to read the
    // menu's own defaults at the time of the press. The reset also refreshes the swatches, as no
    // other call follows.
    menu->m_defaultIndicatorColorLeft = engine::Color::green;
    menu->ResetAllColor();
    EXPECT_EQ(rooms->DefaultIndicatorColorLeft, engine::Color::green);
    EXPECT_EQ(rooms->TwoHandSpecialIndicatorColor, menu->m_TwoHandSpecialIndicatorColor);
    EXPECT_EQ(menu->m_leftHandNoteColor->color(), engine::Color::green);
    EXPECT_FALSE(PauseMenuView::ReestartRequired);
}

}  // namespace

namespace {

TEST_F(PauseMenuOtherTest, BackFromTheAvatarEditorTheEditedAvatarIsLoaded)
{
    menu->OpenAvatarEditorDeepLink();
    // Focus was already held, so setting it again is no return from the editor. The list must
    // still end with the opening call.
    engine::XR::SetInputFocus(true);
    EXPECT_EQ(menu->avatarCalls, (std::vector<std::string>{"DestroyAvatar2", "OpenAvatarEditor"}))
        << "focus that was never lost brings nothing";
    // Losing the focus and getting it back is what counts as the return. The mark that the editor
    // is open is cleared then, so that a later change of focus does not load the avatar again.
    engine::XR::SetInputFocus(false);
    engine::XR::SetInputFocus(true);
    EXPECT_EQ(menu->avatarCalls.back(), "CreateAvatar2");
    EXPECT_FALSE(menu->deepLinkEditorOpen);
    menu->OpenAvatarEditorDeepLink();
    // With an avatar already loaded the return has to replace it, so a different call is expected
    // than the one that creates the first.
    menu->avatarLoaded = true;
    engine::XR::SetInputFocus(false);
    engine::XR::SetInputFocus(true);
    EXPECT_EQ(menu->avatarCalls.back(), "DestroyAndRecreateAvatar2");
}

}  // namespace

namespace {

using orvex::OrvexSessionPlayer;
using orvex::PlayerDecalLibrary;

TEST_F(PauseMenuOtherTest, TheSinglePlayBadgeOffersTheOwnImageOnlyWhileOneIsLoaded)
{
    auto* badge = orvex::PlayerDecal::Create(nullptr);
    // The own image needs a library that holds it, not only the loaded mark.
    auto* library = engine::GameObject::Create("Badge Library")->AddComponent<PlayerDecalLibrary>();
    library->customDecal = engine::Sprite::Create(std::make_shared<engine::Texture2D>(4, 4), engine::Rect(0, 0, 4, 4));
    menu->m_playerDecalPanel->GetComponent<orvex::PlayerDecalPanel>()->singlePlayerDecal = badge;
    auto* player = engine::GameObject::Create("OrvexSessionPlayer")->AddComponent<OrvexSessionPlayer>();
    info->CurrentSessionPlayer = engine::Handle<orvex::SessionPlayerBadge>(player);
    // The stored badge and the player's badge are made different here, so the comparison after the
    // loop can only hold if the row handed the stored one to the player.
    orvex::PlayerDecalData stored = orvex::PlayerDecalData::Preset(2);
    Game_InfoProvider::SetMultiPlayerDecalData(stored);
    player->SetMultiplayerDecalData({});

    const struct {
        bool custom;
        int from;
        bool up;
        int to;
        const char* label;
    } cases[] = {{false, 0, true, 1, "valueON"},  {false, 1, true, 0, "valueOFF"},
                 {false, 0, false, 1, "valueON"}, {true, 1, true, 2, "valueUseCustomDecal"},
                 {true, 2, true, 0, "valueOFF"},  {true, 0, false, 2, "valueUseCustomDecal"}};
    for (const auto& c : cases) {
        // Without an image the row has two values, so 1 steps up to 0 and 0 steps down to 1. With
        // one there is a third: 1 steps up to 2, and 0 steps down to 2.
        PlayerDecalLibrary::SetCustomDecalIsLoaded(c.custom);
        Game_InfoProvider::SetShowSinglePlayerDecal(c.from);
        menu->Multiplayer__OnShowSPPlayerDecalChange(c.up);
        EXPECT_EQ(Game_InfoProvider::ShowSinglePlayerDecal(), c.to) << c.from << (c.custom ? " with an image" : "");
        EXPECT_EQ(menu->OtherRows().m_showSPPlayerDecalText->text(), Game_PauseMenu::GetLabelLocale(c.label));
        // The badge beside the player: the own image, the composed badge or none.
        EXPECT_EQ(badge->shown(), c.to != 0) << c.to;
        EXPECT_EQ(badge->showsCustomImage(), c.to == 2);
        if (c.to == 1) {
            // Only the composed badge, value 1, has its icon turned by the stored data. The angle
            // is read back from a rotation, so a small tolerance is allowed.
            EXPECT_NEAR(badge->frontIconTransform->localEulerAngles().z, stored.frontIcon.rotation.z, 1e-3);
        }
    }
    EXPECT_EQ(player->MultiplayerDecalData().SerializeToJSON(), stored.SerializeToJSON())
        << "the room's player gets the badge again";
}

TEST_F(PauseMenuOtherTest, BadgesInRoomsTurnTheStoredBadgeOnAndOffForTheRoomsPlayer)
{
    auto* player = engine::GameObject::Create("OrvexSessionPlayer")->AddComponent<OrvexSessionPlayer>();
    info->CurrentSessionPlayer = engine::Handle<orvex::SessionPlayerBadge>(player);
    Game_InfoProvider::SetMultiPlayerDecalData(orvex::PlayerDecalData::Preset(1));
    Game_InfoProvider::SetShowMultiPlayerDecal(true);
    // The press turns off the switch, the stored badge and the badge on the player in the room.
    // The three are kept apart, so each of them is read.
    menu->Multiplayer__OnShowPlayerDecalChange(true);
    EXPECT_FALSE(Game_InfoProvider::ShowMultiPlayerDecal());
    EXPECT_FALSE(Game_InfoProvider::MultiPlayerDecalData().enabled);
    EXPECT_FALSE(player->MultiplayerDecalData().enabled);
    EXPECT_TRUE(player->MultiplayerDecalData().frontIcon.enabled) << "only the badge's own switch changes";
    EXPECT_EQ(menu->OtherRows().m_showPlayerDecalText->text(), Game_PauseMenu::GetLabelLocale("valueOFF"));
    menu->Multiplayer__OnShowPlayerDecalChange(true);
    EXPECT_TRUE(player->MultiplayerDecalData().enabled);

    // Opening the badge page shows both badge rows as they are.
    menu->OtherRows().m_showPlayerDecalText->setText("");
    menu->OtherRows().m_showSPPlayerDecalText->setText("");
    menu->SetDecalPanelVisibility(true);
    EXPECT_EQ(menu->OtherRows().m_showPlayerDecalText->text(), Game_PauseMenu::GetLabelLocale("valueON"));
    EXPECT_FALSE(menu->OtherRows().m_showSPPlayerDecalText->text().empty());
}

TEST_F(PauseMenuOtherTest, PushToTalkMutesThePlayerInsideARoomOnly)
{
    auto* object = engine::GameObject::Create("OrvexSessionPlayer");
    // Inactive while it is put together, so that isMine and the voice link are set before the
    // player starts. LocalPlayerInstance is checked after the activation, as proof that it took
    // this player for the local one.
    object->SetActive(false);
    auto* me = object->AddComponent<OrvexSessionPlayer>();
    me->isMine = true;
    // Its voice link: the recorder whose transmit switch the option turns off.
    me->voiceView = object->AddComponent<orvex::SessionVoiceView>();
    object->SetActive(true);
    ASSERT_EQ(OrvexSessionPlayer::LocalPlayerInstance, me);
    me->isMuted = false;  // talking: the gate starts closed
    engine::RoomService& rooms = engine::RoomService::Instance();
    rooms.SetVoiceTransmitEnabled(true);

    // Value 0 means always talking, and 1 to 4 are ways to push to talk. Outside a room the step
    // from 0 to 1 changes the setting and label but neither the mute nor the transmit switch.
    Game_InfoProvider::SetPushToTalk(0);
    menu->Multiplayer__OnPushToTalkChange(true);
    EXPECT_EQ(Game_InfoProvider::PushToTalk(), 1);
    EXPECT_EQ(menu->OtherRows().m_pushToTalkText->text(), Game_InfoProvider::GetString("valueAnyTriggers"));
    EXPECT_FALSE(me->isMuted) << "outside a room only the setting changes";
    EXPECT_TRUE(rooms.voiceTransmitEnabled());

    // Connecting and creating a room each need their callbacks dispatched before the next step,
    // and only then does the service transmit.
    rooms.ConnectUsingSettings();
    rooms.DispatchCallbacks();
    ASSERT_TRUE(rooms.CreateRoom("lantern"));
    rooms.DispatchCallbacks();
    ASSERT_TRUE(rooms.isTransmittingVoice());
    // Stepping up from 4 wraps to 0, always talking. The next press is the same step as before, 0
    // to 1, but now inside a room, and it has to mute at once.
    Game_InfoProvider::SetPushToTalk(4);
    menu->Multiplayer__OnPushToTalkChange(true);
    EXPECT_FALSE(me->isMuted) << "back to always talking";
    menu->Multiplayer__OnPushToTalkChange(true);
    EXPECT_EQ(Game_InfoProvider::PushToTalk(), 1);
    EXPECT_TRUE(me->isMuted);
    EXPECT_FALSE(rooms.isTransmittingVoice()) << "muted at once";

    // Another client's player is never muted from here.
    auto* other = engine::GameObject::Create("Other Player")->AddComponent<OrvexSessionPlayer>();
    other->isMuted = false;
    other->NormalizeMe();
    EXPECT_FALSE(other->isMuted);
}

TEST_F(PauseMenuOtherTest, PersonalSpaceTurnsOverAtEachPressAndSenderNamesWrap)
{
    // Starts switched on, so the loop expects off after the first press and on after the second.
    Game_InfoProvider::SetProtectPersonalSpace(true);
    for (const bool on : {false, true}) {
        menu->Multiplayer__OnProtectPersonalSpace(true);
        EXPECT_EQ(Game_InfoProvider::ProtectPersonalSpace(), on);
        EXPECT_EQ(menu->OtherRows().m_protectPersonalSpaceText->text(),
                  Game_PauseMenu::GetLabelLocale(on ? "valueON" : "valueOFF"));
    }

    // The four values and their names are 0 for off, 1 for both, 2 for sending and 3 for
    // receiving, with a wrap between 3 and 0.
    const struct {
        int from;
        bool up;
        int to;
        const char* label;
    } cases[] = {{3, true, 0, "valueOFF"},
                 {0, false, 3, "powerUpsOnReceive"},
                 {0, true, 1, "powerUpsBoth"},
                 {1, true, 2, "powerUpsOnSend"}};
    for (const auto& c : cases) {
        Game_InfoProvider::SetShowPowerUpsSendingUserName(c.from);
        menu->Multiplayer__UpdateShowSendingUser(c.up);
        EXPECT_EQ(Game_InfoProvider::ShowPowerUpsSendingUserName(), c.to) << c.from;
        EXPECT_EQ(menu->OtherRows().m_showSendingUserText->text(), Game_InfoProvider::GetString(c.label));
    }
}

TEST_F(PauseMenuOtherTest, TheIntroRowDuringASongAndTheCameraRowThatOnlyShowsTheFirstType)
{
    Game_InfoProvider::SetOrvexIntroEnable(false);
    menu->UpdateOrvexIntro();
    EXPECT_TRUE(Game_InfoProvider::OrvexIntroEnable());
    // Unlike in the room, the press during a song also asks the song to save, once.
    EXPECT_EQ(song->saves, 1);
    EXPECT_EQ(menu->GraphicsRows().m_orvexIntroText->text(), Game_PauseMenu::GetLabelLocale("valueON"));

    menu->UpdateAllSettingsStrings();
    EXPECT_EQ(menu->GraphicsRows().m_cameraTypeText->text(), "First Person");
    // The labels are replaced to show that the row reads the first entry of this list and not a
    // constant. The new name has no translation, so it appears as its own id.
    menu->m_CameraTypeLabel = {"labelCameraSpectator", "labelCameraFirst"};
    menu->UpdateCameraTypeText();
    EXPECT_EQ(menu->GraphicsRows().m_cameraTypeText->text(), "labelCameraSpectator");
}

TEST_F(PauseMenuRowsTest, TheOlderGripRowSetsBothEyeOffsetsAndTheOffsetsStopAtTheirBounds)
{
    // Steps of 0.5 held between 0.3 and 1: from 1 to 0.5, then 0 is raised to 0.3, then 0.8, and
    // 1.3 is cut to 1. The top offset depends on the new grip, and the bottom one is a third of
    // it, so 0.6 goes with 0.2.
    const struct {
        bool up;
        float grip, top;
    } steps[] = {{false, 0.5f, 0.6f}, {false, 0.3f, 0.8f}, {false, 0.3f, 0.8f}, {true, 0.8f, 0.8f}, {true, 1.0f, 0.0f}};
    for (const auto& s : steps) {
        // Cleared in each pass, so that the step held at 0.3 is also seen to ask for a restart
        // although the grip does not change.
        PauseMenuView::ReestartRequired = false;
        menu->GripScaleUpdate(s.up);
        EXPECT_FLOAT_EQ(song->gripScale, s.grip);
        EXPECT_FLOAT_EQ(song->eyeTopOffset, s.top) << s.grip;
        EXPECT_FLOAT_EQ(song->eyeBottomOffset, s.top / 3.0f) << s.grip;
        EXPECT_TRUE(PauseMenuView::ReestartRequired);
    }
    // Both values start half a step from a bound, so the first press would overshoot. The top
    // offset is held at 1.15 and the bottom one at 0, and three presses show that they stay there.
    song->eyeTopOffset = 1.145f;
    song->eyeBottomOffset = 0.005f;
    for (int i = 0; i < 3; ++i) {
        menu->TopOffsetUpdate(true);
        menu->BottomOffsetUpdate(false);
    }
    EXPECT_FLOAT_EQ(song->eyeTopOffset, 1.15f);
    EXPECT_FLOAT_EQ(song->eyeBottomOffset, 0.0f);
    // The bottom offset has an upper bound of its own, 1.18, slightly above that of the top
    // offset.
    song->eyeBottomOffset = 1.175f;
    menu->BottomOffsetUpdate(true);
    EXPECT_FLOAT_EQ(song->eyeBottomOffset, 1.18f);

    song->latencyOffset = 35;
    song->savedHeight = 1.6f;
    song->eyeCenterOffset = 0.2f;
    // This older row writes the labels in their older form: the latency as a bare number, still
    // the 35 set above, and the height in both units, 1.9 m being 6.23 ft.
    menu->LatencyOffsetUpdate(true);
    EXPECT_EQ(menu->m_LatencyField->text(), "35");
    EXPECT_EQ(menu->m_userHeightField->text(), "User Height\n1.9m / 6.23ft");
}

TEST_F(PauseMenuRowsTest, DuringASongThePickerAsksForARestartOnlyWhenItsColourChanged)
{
    menu->ChangeSelectedPanel(8);
    Seconds(0.2);
    menu->OpenColorPicker(0);
    Frame();
    ASSERT_NE(orvex::Util_ColorPicker::s_instance, nullptr);
    // Cleared after the picker has opened, so that a request can only come from accepting the
    // colour.
    PauseMenuView::ReestartRequired = false;
    menu->OnColorPicked();
    EXPECT_FALSE(PauseMenuView::ReestartRequired) << "accepted as it was";
    EXPECT_FALSE(menu->m_ColorPicker->activeSelf());

    menu->OpenColorPicker(0);
    Frame();
    orvex::Util_ColorPicker::s_instance->PreviewColor = engine::Color::cyan;
    // The preview is written directly and not through the picker's keys, so the mark that
    // something changed has to be set by hand. Without it the colour would be accepted as
    // unchanged.
    orvex::Util_ColorPicker::SetHasChange(true);
    menu->OnColorPicked();
    EXPECT_TRUE(PauseMenuView::ReestartRequired);

    PauseMenuView::ReestartRequired = false;
    // Asking for the default needs a restart by itself, even with no accepted colour after it.
    menu->ResetPicker();
    EXPECT_TRUE(PauseMenuView::ReestartRequired);
}

TEST_F(RoomPauseMenuTest, ThePickerEditsTheRoomsNoteColoursThroughItsStatics)
{
    using orvex::Util_ColorPicker;
    orvex::SongSelectionManager* rooms = OpenAtHome();
    Game_PauseMenu* menu = Game_PauseMenu::s_instance;
    rooms->OpenSettingsPanel(8);
    Seconds(0.2);
    rooms->DefaultIndicatorColorRight = engine::Color::blue;
    rooms->TwoHandSpecialIndicatorColor = engine::Color::magenta;

    menu->OpenColorPicker(1);
    EXPECT_TRUE(menu->m_ColorPicker->activeSelf());
    // The picker takes the colour of the chosen note a frame after it is shown; without this frame
    // the preview and the static colour could still be the earlier ones.
    Frame();
    Util_ColorPicker* picker = Util_ColorPicker::s_instance;
    ASSERT_NE(picker, nullptr);
    EXPECT_EQ(picker->PreviewColor, engine::Color::blue) << "loaded a frame after showing";
    EXPECT_EQ(Util_ColorPicker::SelectedColor(), engine::Color::blue);
    EXPECT_FALSE(Util_ColorPicker::HasChange());
    // The colour being edited must not change under an open picker, or accepting would write to
    // another note.
    menu->OpenColorPicker(7);
    EXPECT_EQ(menu->currentColorPicker, 1) << "ignored while the picker is shown";

    // An edit, then the default button: the preview takes the default, uncommitted.
    picker->PreviewColor = engine::Color::yellow;
    Util_ColorPicker::SetHasChange(true);
    menu->m_defaultIndicatorColorRight = engine::Color::green;
    // The default goes into the preview and clears the change mark, while SelectedColor keeps
    // blue. It becomes the room's colour only once it is accepted.
    menu->ResetPicker();
    EXPECT_EQ(picker->PreviewColor, engine::Color::green);
    EXPECT_EQ(Util_ColorPicker::SelectedColor(), engine::Color::blue);
    EXPECT_FALSE(Util_ColorPicker::HasChange());

    picker->PreviewColor = engine::Color::red;
    // Accepting commits the preview to the static colour, the room's right note and its swatch,
    // then hides the picker. The left and the special colours have their own numbers.
    menu->OnColorPicked();
    EXPECT_EQ(Util_ColorPicker::SelectedColor(), engine::Color::red);
    EXPECT_EQ(rooms->DefaultIndicatorColorRight, engine::Color::red);
    EXPECT_EQ(menu->m_rightHandNoteColor->color(), engine::Color::red);
    EXPECT_FALSE(menu->m_ColorPicker->activeSelf());
    EXPECT_FALSE(PauseMenuView::ReestartRequired);

    // Any other number is the two-hand special; closing commits nothing.
    menu->OpenColorPicker(7);
    Frame();
    EXPECT_EQ(picker->PreviewColor, engine::Color::magenta);
    // A changed preview followed by a close, and the room must still hold magenta: closing is the
    // way to cancel.
    picker->PreviewColor = engine::Color::white;
    menu->ClosePicker();
    EXPECT_FALSE(menu->m_ColorPicker->activeSelf());
    EXPECT_EQ(rooms->TwoHandSpecialIndicatorColor, engine::Color::magenta);
}

TEST_F(RoomPauseMenuTest, InTheRoomTheIntroRowGoesThroughTheMenuController)
{
    orvex::SongSelectionManager* rooms = OpenAtHome();
    Game_PauseMenu* menu = Game_PauseMenu::s_instance;
    rooms->OpenSettingsPanel(9);
    // The setting is compared with its earlier value, so the test does not depend on how a new
    // player starts. The label follows the new state, which is the opposite of this one.
    const bool before = rooms->OrvexIntroEnable();
    menu->UpdateOrvexIntro();
    EXPECT_NE(rooms->OrvexIntroEnable(), before);
    EXPECT_EQ(menu->GraphicsRows().m_orvexIntroText->text(),
              Game_PauseMenu::GetLabelLocale(before ? "valueOFF" : "valueON"));
}

}  // namespace

namespace {

// The keys the laser could aim at on the canvas, each with its corners in
// the canvas's plane: a key standing on another, or off the canvas, cannot be
// reached.
std::string KeysApartAndOnTheCanvas(const engine::GameObject* canvas)
{
    struct Key {
        const engine::GameObject* object;
        float x0, y0, x1, y1;
    };
    std::vector<Key> keys;
    const engine::Transform* plane = canvas->transform();
    // The canvas's own area, in the same local plane into which the keys' corners are brought
    // below, so that the two can be compared whatever the position or scale of the canvas in the
    // world.
    const engine::Rect area = canvas->GetComponent<engine::RectTransform>()->rect();
    // Held in a std::function because the walk calls itself for the children, which a lambda kept
    // with auto could not do by its own name.
    std::function<void(const engine::GameObject*)> walk = [&](const engine::GameObject* object) {
        // An inactive object ends the walk for its whole branch, so keys of hidden pages are not
        // counted as standing on those of the shown one.
        if (!object->activeInHierarchy()) return;
        const auto* rect = object->GetComponent<engine::RectTransform>();
        const auto* selectable = object->GetComponent<engine::Selectable>();
        const auto* collider = object->GetComponent<engine::Collider>();
        // A key needs a rectangle and something to press: a control that is usable now, or a
        // collider that is switched on. Greyed controls without a collider are left out, and the
        // walk goes on into their children.
        if (rect && ((selectable && selectable->IsInteractable()) || (collider && collider->enabled()))) {
            engine::Vector3 corners[4];
            rect->GetWorldCorners(corners);
            const engine::Vector3 a = plane->InverseTransformPoint(corners[0]),
                                  b = plane->InverseTransformPoint(corners[2]);
            // Corners 0 and 2 lie opposite each other. Taking the smaller and the larger of each
            // coordinate keeps the rectangle in order even if the key is turned or mirrored in the
            // plane.
            keys.push_back({object, std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x), std::max(a.y, b.y)});
            return;  // a key's own parts are the key
        }
        for (std::size_t i = 0; i < object->transform()->childCount(); ++i)
            walk(object->transform()->GetChild(i)->gameObject());
    };
    walk(canvas);
    std::string said;
    // Keys that only touch, or end exactly on the canvas's edge, must not be reported because of
    // rounding.
    constexpr float EPS = 1e-4f;
    for (std::size_t i = 0; i < keys.size(); ++i) {
        const Key& k = keys[i];
        if (k.x0 < area.xMin() - EPS || k.x1 > area.xMax() + EPS || k.y0 < area.yMin() - EPS ||
            k.y1 > area.yMax() + EPS)
            said += "'" + k.object->name() + "' leaves the canvas\n";
        // Starting at i + 1 compares each pair once and no key with itself.
        for (std::size_t j = i + 1; j < keys.size(); ++j) {
            const Key& o = keys[j];
            // The shared length is worked out on each axis, and both must be positive. Spans 0 to
            // 10 and 8 to 20 share 10 - 8 = 2 and overlap; 0 to 10 and 10 to 20 share 0 and do
            // not.
            if (std::min(k.x1, o.x1) - std::max(k.x0, o.x0) > EPS && std::min(k.y1, o.y1) - std::max(k.y0, o.y0) > EPS)
                said += "'" + k.object->name() + "' stands on '" + o.object->name() + "'\n";
        }
    }
    return said;
}

// Each settings page as its picture shows it: no label spills, overlaps
// another or a key, or is too small to read, and every key stands clear of
// the others on the canvas. The colours page is read in each of its views:
// the three tabs of its colours panel, with the note colour picker open, and
// with the badge.
TEST_F(RoomPauseMenuTest, EverySettingsPageCanBeReadAndItsKeysReached)
{
    OpenAtHome();
    Game_PauseMenu* menu = Game_PauseMenu::s_instance;
    ASSERT_NE(menu, nullptr);
    std::string said;
    // Labels are read within the page, but keys over the whole menu, so a page's key that stands
    // on a tab or on the navigation bar is found too. Faults are collected with the page's name in
    // front, and the test goes on.
    auto look = [&](std::size_t page, const std::string& view) {
        const std::string name = std::to_string(page) + " " + menu->m_menuPanels[page]->gameObject()->name() + view;
        for (const std::string& fault : engine::LabelFaults(menu->m_menuPanels[page]->gameObject()))
            said += name + ": " + fault + "\n";
        const std::string keys = KeysApartAndOnTheCanvas(menu->menuWrapper);
        if (!keys.empty()) said += name + ":\n" + keys;
    };
    // Page zero is left out because asking for it in the room closes the menu. Entries without a
    // page are passed over.
    for (std::size_t page = 1; page < menu->m_menuPanels.size(); ++page) {
        if (!menu->m_menuPanels[page]) continue;
        orvex::SongSelectionManager::s_instance->OpenSettingsPanel(static_cast<int>(page));
        Seconds(0.6);
        look(page, "");
    }
    constexpr std::size_t COLOURS = 8;
    orvex::SongSelectionManager::s_instance->OpenSettingsPanel(static_cast<int>(COLOURS));
    Seconds(0.6);
    // Only two tabs are pressed, as the colours panel opens on its first tab, which the loop over
    // the pages has already read.
    for (const char* tab : {"SetActivePanel Obstacles", "SetActivePanel PointsPromt"}) {
        ASSERT_TRUE(orvex::VRKey::Press(menu->m_mainColorPanel, tab)) << tab;
        Seconds(0.6);
        look(COLOURS, std::string(" (") + tab + ")");
    }
    menu->OpenColorPicker(1);
    Seconds(0.1);
    look(COLOURS, " (the picker open)");
    menu->SetDecalPanelVisibility(true);
    Seconds(0.1);
    look(COLOURS, " (the badge)");
    // Compared once at the end, so a single run lists the faults of all the views together.
    EXPECT_EQ(said, "");
}

TEST_F(PauseMenuOtherTest, OnADesktopTheTabKeyStepsThroughThePageInReadingOrderWithoutWrapping)
{
    // The stage's flat interface has its event system.
    auto* events = engine::GameObject::Create("EventSystem")->AddComponent<engine::EventSystem>();
    menu->ChangeSelectedPanel(12);
    Seconds(0.2);
    auto* navigator = menu->m_menuPanels[12]->gameObject()->GetComponent<orvex::UITabNavigator>();
    ASSERT_NE(navigator, nullptr);
    std::vector<engine::GameObject*> order;
    // The order the navigator has worked out for itself is copied, and then checked against the
    // positions on the page.
    for (const auto& selectable : navigator->_orderedSelectables) order.push_back(selectable->gameObject());
    ASSERT_GE(order.size(), 3u);
    for (std::size_t i = 1; i < order.size(); ++i) {
        const engine::Vector3 a = order[i - 1]->transform()->position(), b = order[i]->transform()->position();
        // Reading order is from top to bottom, and from left to right between elements at the same
        // height, so y may never rise from one element to the next.
        EXPECT_TRUE(a.y > b.y || (a.y == b.y && a.x <= b.x)) << order[i - 1]->name() << " before " << order[i]->name();
    }
    engine::GameObject* user = menu->twitch_userField->gameObject();
    engine::GameObject* channel = menu->twitch_channelField->gameObject();
    engine::GameObject* key = menu->twitch_oauthField->gameObject();
    ASSERT_EQ(std::vector<engine::GameObject*>(order.end() - 3, order.end()),
              (std::vector<engine::GameObject*>{user, channel, key}))
        << "the chat-bot fields end the page, top to bottom";

    // Tab is held for one frame and then released with a frame to follow, so that the next call
    // counts as a new press. Shift is released each time, whether or not it was pressed.
    auto tab = [this](bool shift) {
        if (shift) engine::Input::PressKey(engine::KeyCode::LeftShift);
        engine::Input::PressKey(engine::KeyCode::Tab);
        Frame();
        engine::Input::ReleaseKey(engine::KeyCode::Tab);
        engine::Input::ReleaseKey(engine::KeyCode::LeftShift);
        Frame();
    };
    tab(false);
    EXPECT_EQ(events->currentSelectedGameObject(), order.front()) << "nothing selected: the first element";
    // Stepping back from the first element stays on it; a wrap would have selected the last one.
    tab(true);
    EXPECT_EQ(events->currentSelectedGameObject(), order.front()) << "nothing before the first";

    events->SetSelectedGameObject(user);
    // Begins at the first of the three chat-bot fields. Two steps reach the last element of the
    // page, a third has to stay there, and two steps back with Shift return to the start.
    struct Step {
        bool shift;
        engine::GameObject* selected;
    } steps[] = {{false, channel}, {false, key}, {false, key}, {true, channel}, {true, user}};
    for (std::size_t i = 0; i < std::size(steps); ++i) {
        tab(steps[i].shift);
        EXPECT_EQ(events->currentSelectedGameObject(), steps[i].selected) << "step " << i;
    }
    // A selection outside the page's elements: Tab goes to the first.
    events->SetSelectedGameObject(menu->m_menuPanels[12]->gameObject());
    tab(false);
    EXPECT_EQ(events->currentSelectedGameObject(), order.front());
}

}  // namespace
