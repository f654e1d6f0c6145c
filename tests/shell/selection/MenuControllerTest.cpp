/*
 * Drives the song selection menu in its room: which panel it opens first, how panels, prompts and
 * the loading view replace each other, and how it treats fades, room offset, lights, colours and
 * settings. A typical test prepares the library and the first-run state, opens the menu, calls its
 * methods directly and compares the current panel, the previous one and the views shown. State
 * that decides the first panel must be set before the menu opens. Static flags and saved settings
 * outlive a menu, so the case tables that open a menu for each row rebuild the fixture each time.
 */
#include "selection/menu/SongSelectionManager.h"

#include "charts/OrvexsFinder.h"
#include "charts/SessionPlayState.h"
#include "charts/SongsProvider.h"
#include "engine/core/SceneManager.h"
#include "engine/render/Camera.h"
#include "engine/ui/Text.h"
#include "engine/vr/LaserPointer.h"
#include "rig/ExtraSFXAudioController.h"
#include "selection/PlaylistManagementController.h"
#include "shell/StartupScenes.h"
#include "shell/Util_FadeOverlay.h"
#include "shell/selection/MenuRoomFixture.h"
#include "state/Game_InfoProvider.h"
#include "state/SceneFade.h"
#include "ui/widgets/OnboardingManagementController.h"
#include "ui/widgets/SafetyWelcomeController.h"

#include <filesystem>
#include <fstream>
#include <functional>
#include <stdexcept>

namespace {

using menutest::MenuTest;
using orvex::ActionAfterFirstLoad;
using orvex::Game_InfoProvider;
using orvex::SessionPlayState;
using orvex::SongSelectionManager;
using Panel = SongSelectionManager::HomePanelType;
using M = SongSelectionManager;

// A fade that cannot run: what the menu does when its fade-in fails.
class BrokenFade : public engine::Behaviour, public orvex::SceneFade {
public:
    void DoFadeIn(float) override { throw std::runtime_error("no overlay image"); }
    void DoFadeOut(float) override { throw std::runtime_error("no overlay image"); }
};

TEST(MenuLoadingLabel, SongsProgressWhileUserSongsScanElseStages)
{
    // The counts are fixed at 3 of 10 songs and 1 of 2 stages, so the text tells which pair was
    // used. Songs are named only with custom songs on and their scan unfinished; the other rows
    // fall to the stages.
    struct Case {
        bool customSongs, scanFinished;
        const char* text;
    } cases[] = {
        {true, false, "Loading Custom Songs 3/10"},
        {true, true, "Loading Custom Stages 1/2"},
        {false, false, "Loading Custom Stages 1/2"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(SongSelectionManager::SongsLoadingText(c.customSongs, c.scanFinished, 3, 10, 1, 2), c.text);
}

TEST_F(MenuTest, WithoutLibraryOrReaderTheMenuGoesBackToTheWarningSceneAndDoesNothingElse)
{
    for (bool withLibrary : {false, true}) {
        SCOPED_TRACE(withLibrary ? "no reader" : "no library");
        reached.clear();
        // The second round makes the library and then takes the serializer's object away before
        // the scene loads, so the menu meets a library without its reader.
        if (withLibrary) {
            MakeLibrary(true);
            engine::Object::DestroyImmediate(m_serializer->gameObject());
        }
        // A marker: a start-up uses the action up and sets it back to NONE, as the song link row
        // of the next test shows, so finding SONG at the end proves that none ran.
        SessionPlayState::FirstLoadAction = ActionAfterFirstLoad::SONG;
        engine::SceneManager::LoadSceneNow("1.Room");
        SongSelectionManager* menu = SongSelectionManager::s_instance;
        ASSERT_NE(menu, nullptr);
        EXPECT_TRUE(ShownPanels(*menu).empty());
        EXPECT_EQ(Page(), -1);
        EXPECT_FALSE(menu->rightPointer->IsOn());
        // Nothing has been stepped since the load, so the checks above see the panels and the
        // pointer as the load left them. The warning scene is reached by the end of this one step.
        engine::Runtime::Step(1.0 / 72.0);
        EXPECT_EQ(reached, std::vector<std::string>{"0.AWarning"});
        EXPECT_EQ(SessionPlayState::FirstLoadAction, ActionAfterFirstLoad::SONG) << "no start-up ran";
    }
}

TEST_F(MenuTest, FirstPanelFollowsTheRunTheFirstRunAndTheLaunchAction)
{
    // The fields up to action are set before the menu opens; the rest must hold afterwards.
    // actionAfter tells whether the action was used up: the song link ends at NONE, while a return
    // from a song that is sent to onboarding keeps SONG.
    struct Case {
        const char* name;
        bool songStarted, onboarding, safety, waterBreak, exitingTutorial;
        ActionAfterFirstLoad action;
        Panel panel;
        int page;  // onboarding page shown, -1 none
        ActionAfterFirstLoad actionAfter;
        bool joinRandom;
        const char* view;  // the one panel view shown, or null
    };
    using A = ActionAfterFirstLoad;
    // Onboarding outranks safety: with neither done page 5 opens, with only safety missing page 0.
    // After a song both are checked even when an action waits. The rows without a view name are
    // those where the onboarding or the safety panel opens, which ShownPanels() does not list.
    const Case cases[] = {
        {"first run", false, false, false, false, false, A::NONE, Panel::OnboardingPanel, 5, A::NONE, false, nullptr},
        {"first entry", false, true, true, false, false, A::NONE, Panel::Home, -1, A::NONE, false, "HomePanel"},
        {"first entry, safety not agreed", false, true, false, false, false, A::NONE, Panel::OnboardingPanel, 0,
         A::NONE, false, nullptr},
        {"after a song", true, true, true, false, false, A::NONE, Panel::SongSelection, -1, A::NONE, false,
         "SongSelectionPanel"},
        {"after a song, onboarding not complete", true, false, true, false, false, A::SONG, Panel::OnboardingPanel, 5,
         A::SONG, false, nullptr},
        {"after a song, safety not agreed", true, true, false, false, false, A::NONE, Panel::OnboardingPanel, 0,
         A::NONE, false, nullptr},
        // On a first entry only NONE leads to onboarding; any other action opens its panel.
        {"lobby link on a first run", false, false, false, false, false, A::MULTIPLAYER_LOBBY, Panel::MultiplayerLobby,
         -1, A::NONE, false, "MultiplayerLobbyPanel"},
        {"random room link", false, true, true, false, false, A::MULTIPLAYER_LOBBY_RANDOM, Panel::MultiplayerLobby, -1,
         A::NONE, true, "MultiplayerLobbyPanel"},
        {"private room link acts as random", false, true, true, false, false, A::MULTIPLAYER_LOBBY_PRIVATE,
         Panel::MultiplayerLobby, -1, A::NONE, true, "MultiplayerLobbyPanel"},
        {"song link", false, true, true, false, false, A::SONG, Panel::Home, -1, A::NONE, false, "HomePanel"},
        {"water break", true, true, true, true, false, A::NONE, Panel::SafetyAndWelcome, -1, A::NONE, false, nullptr},
        {"back from the tutorial", true, true, true, false, true, A::NONE, Panel::PlayableTutorial, -1, A::NONE, false,
         "PlayableTutorialPanel"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // gtest has already run SetUp() before the body and runs TearDown() after it, so calling
        // them in this order keeps them in pairs. The data is removed between the old fixture's
        // end and the new one's start.
        TearDown();
        // Each case a fresh install: the song panel saves the settings, and
        // a later launch count would bring the news prompt in front of home.
        std::filesystem::remove_all(data());
        SetUp();
        MakeLibrary(true);
        FirstRunDone(c.onboarding, c.safety);
        // All of these have to be in place before Open(), which picks the first panel from them.
        // The three below are static and would otherwise carry over from the row before.
        info->HasBeenInitialized = c.songStarted;
        Game_InfoProvider::ShowWaterBreak = c.waterBreak;
        Game_InfoProvider::ExitingTutorial = c.exitingTutorial;
        SessionPlayState::FirstLoadAction = c.action;

        SongSelectionManager* menu = Open();
        ASSERT_NE(menu, nullptr);
        EXPECT_EQ(menu->currentSelectedPanel, c.panel);
        EXPECT_EQ(Page(), c.page);
        EXPECT_EQ(SessionPlayState::FirstLoadAction, c.actionAfter);
        EXPECT_EQ(menu->joinARandomRoomOnConnect, c.joinRandom);
        EXPECT_EQ(ShownPanels(*menu), c.view ? std::vector<std::string>{c.view} : std::vector<std::string>{});
        // Opening uses both flags up whatever the row set, so a later entry does not show the
        // water break or the tutorial panel again.
        EXPECT_FALSE(Game_InfoProvider::ShowWaterBreak);
        EXPECT_FALSE(Game_InfoProvider::ExitingTutorial);
        EXPECT_EQ(orvex::SafetyWelcomeController::s_instance->waterBreakLayer->activeSelf(), c.waterBreak);
    }
}

TEST_F(MenuTest, WhileTheLibraryLoadsTheLoadingViewWaitsThenTheFirstPanelOpens)
{
    MakeLibrary(false);
    FirstRunDone();
    SongSelectionManager* menu = Open();
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(menu->currentSelectedPanel, Panel::None);
    EXPECT_TRUE(menu->songsLoadingView->activeSelf());
    EXPECT_TRUE(ShownPanels(*menu).empty());
    EXPECT_EQ(menu->songsLoadingLabel->text(), "Loading Custom Stages 0/0") << "no user songs listed";

    // The menu notices the loaded library by itself in the next frame; the test calls no method of
    // it.
    LoadLibrary();
    Frame();
    EXPECT_EQ(menu->currentSelectedPanel, Panel::Home);
    EXPECT_FALSE(menu->songsLoadingView->activeSelf());
    EXPECT_EQ(ShownPanels(*menu), std::vector<std::string>{"HomePanel"});
}

TEST_F(MenuTest, TheViewStaysBlackUntilTheFadeInAQuarterSecondLater)
{
    MakeLibrary(true);
    FirstRunDone();
    engine::SceneManager::LoadSceneNow("1.Room");
    SongSelectionManager* menu = SongSelectionManager::s_instance;
    ASSERT_TRUE(menu && menu->headsetCamera);
    // A mask of 0 selects no layer, and the solid clear colour replaces the skybox; both are
    // needed for an empty view. The mask of -1 expected later has all bits set and so takes in
    // every layer.
    EXPECT_EQ(menu->headsetCamera->cullingMask, 0) << "renders nothing";
    EXPECT_EQ(menu->headsetCamera->clearFlags, engine::CameraClearFlags::SolidColor);
    Frame();
    // One plain frame and 0.2 s are still short of 0.25 s; the next 0.1 s brings the sum above 0.3
    // s and so past the limit.
    Frame(0.2);
    EXPECT_EQ(menu->headsetCamera->cullingMask, 0);
    Frame(0.1);
    EXPECT_EQ(menu->headsetCamera->cullingMask, -1) << "the saved view is back";
    EXPECT_EQ(menu->headsetCamera->clearFlags, engine::CameraClearFlags::Skybox);
    auto* intro = dynamic_cast<orvex::Util_FadeOverlay*>(menu->fadeIntro);
    ASSERT_NE(intro, nullptr);
    EXPECT_TRUE(intro->gameObject()->activeInHierarchy());
}

TEST_F(MenuTest, AFadeInThatFailsSwitchesTheOverlayOffRatherThanLeaveTheViewBlack)
{
    MakeLibrary(true);
    FirstRunDone();
    engine::SceneManager::LoadSceneNow("1.Room");
    SongSelectionManager* menu = SongSelectionManager::s_instance;
    auto* broken = engine::GameObject::Create("BrokenOverlay")->AddComponent<BrokenFade>();
    // Swapped after the load, which creates the menu, and before any frame, so the fade-in a
    // quarter second later runs into the one that throws.
    menu->fadeIntro = broken;
    for (int i = 0; i < 30; ++i) Frame();
    EXPECT_FALSE(broken->gameObject()->activeSelf());
    EXPECT_EQ(menu->headsetCamera->cullingMask, -1);
    const auto lines = ErrorLogLines();
    ASSERT_FALSE(lines.empty());
    // The line is the menu's own prefix followed by what() of the exception that BrokenFade
    // throws.
    EXPECT_EQ(lines.back(), "Error while applying fade in no overlay image");
}

TEST_F(MenuTest, OpenAndBackMoveBetweenPanelsAndRememberWhereToReturn)
{
    struct Case {
        // current and previous are written into the menu before op runs; the expect fields are
        // compared after it. Opening settings stores the current panel as previous, so from Home
        // it gives Home. BackFromRoomSettings reads previous to choose its way: SongSelection
        // leads to the song panel, MultiplayerRoom to the lobby and Credits home, and previous
        // itself stays as it was.
        const char* name;
        Panel current, previous;
        std::function<void(M&)> op;
        Panel expectCurrent, expectPrevious;
        const char* view;  // the one panel view shown after, or null
        bool backSound;
    };
    // Some rows break the pattern. Playlists opened from the song panel keep previous at Home,
    // going back from stages to the room sets it to Home without the back sound, and leaving a
    // pack header records Playlist. The settings row has no view because ShownPanels() lists none
    // for it.
    const Case cases[] = {
        {"home", Panel::Credits, Panel::None, &M::OpenHomeMenu, Panel::Home, Panel::None, "HomePanel", false},
        {"song panel", Panel::Home, Panel::None, [](M& m) { m.OpenSongSelectionMenu(false); }, Panel::SongSelection,
         Panel::None, "SongSelectionPanel", false},
        {"settings", Panel::Home, Panel::None, [](M& m) { m.OpenSettingsPanel(-1); }, Panel::Settings, Panel::Home,
         nullptr, false},
        {"how to play", Panel::SongSelection, Panel::None, &M::OpenTutorialPanel, Panel::Tutorial, Panel::SongSelection,
         "HowToPlayPanel", false},
        {"playable tutorial", Panel::Home, Panel::None, &M::OpenPlayableTutorialPanel, Panel::PlayableTutorial,
         Panel::Home, "PlayableTutorialPanel", false},
        {"playlists", Panel::SongSelection, Panel::Home, &M::OpenPlaylistMenu, Panel::PlaylistMenu, Panel::Home,
         "PlaylistPanel", false},
        {"credits", Panel::Home, Panel::None, &M::OpenCreditsPanel, Panel::Credits, Panel::None, "CreditsPanel", false},
        {"room loader", Panel::Home, Panel::None, &M::OpenMultiplayerLoadingMenu, Panel::MultiplayerPasswordCheck,
         Panel::None, "PasswordCheckPanel", false},
        {"avatar failed", Panel::Settings, Panel::Home, &M::OpenOculusAvatarFailPromptPanel,
         Panel::OculusAvatar2LoadFail, Panel::Settings, "AvatarFailPrompt", false},
        {"no avatar", Panel::Settings, Panel::Home, &M::OpenOculusHasNoAvatarPromptPanel, Panel::OculusHasNoAvatar,
         Panel::Settings, "NoAvatarPrompt", false},
        {"back from songs", Panel::SongSelection, Panel::None, &M::BackFromSongSelection, Panel::Home, Panel::None,
         "HomePanel", true},
        {"back from settings to songs", Panel::Settings, Panel::SongSelection, &M::BackFromRoomSettings,
         Panel::SongSelection, Panel::SongSelection, "SongSelectionPanel", true},
        {"back from settings to the room", Panel::Settings, Panel::MultiplayerRoom, &M::BackFromRoomSettings,
         Panel::MultiplayerLobby, Panel::MultiplayerRoom, "MultiplayerLobbyPanel", true},
        {"back from settings elsewhere", Panel::Settings, Panel::Credits, &M::BackFromRoomSettings, Panel::Home,
         Panel::Credits, "HomePanel", true},
        {"back from how to play to songs", Panel::Tutorial, Panel::SongSelection, &M::BackFromTutorial,
         Panel::SongSelection, Panel::SongSelection, "SongSelectionPanel", true},
        {"back from how to play home", Panel::Tutorial, Panel::Home, &M::BackFromTutorial, Panel::Home, Panel::Home,
         "HomePanel", true},
        {"back from the playable tutorial", Panel::PlayableTutorial, Panel::Home, &M::BackFromPlayableTutorialPanel,
         Panel::Home, Panel::Home, "HomePanel", true},
        {"back from the lobby", Panel::MultiplayerLobby, Panel::None, &M::BackFromMultiplayer, Panel::Home, Panel::None,
         "HomePanel", true},
        {"back from credits", Panel::Credits, Panel::None, &M::BackFromHowToPlay, Panel::Home, Panel::None, "HomePanel",
         true},
        {"back from playlists", Panel::PlaylistMenu, Panel::None, &M::BackFromPlaylistMenu, Panel::SongSelection,
         Panel::None, "SongSelectionPanel", true},
        {"back from stages to the room", Panel::StageSelection, Panel::MultiplayerLobby, &M::BackFromStageSelection,
         Panel::MultiplayerRoom, Panel::Home, "MultiplayerRoomPanel", false},
        {"back from stages to songs", Panel::StageSelection, Panel::SongSelection, &M::BackFromStageSelection,
         Panel::SongSelection, Panel::SongSelection, "SongSelectionPanel", true},
        {"back from a playlist's pack header", Panel::Playlist, Panel::None, &M::BackFromHeaderPack,
         Panel::SongSelection, Panel::Playlist, "SongSelectionPanel", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TearDown();
        // Each case a fresh install: the song panel saves the settings, and
        // a later launch count would bring the news prompt in front of home.
        std::filesystem::remove_all(data());
        SetUp();
        SongSelectionManager* menu = OpenAtHome();
        ASSERT_NE(menu, nullptr);
        // Only the two fields are changed, while the home view is still the one shown. The
        // operation must therefore put away what is really on screen, not merely the view that
        // belongs to the current field.
        menu->currentSelectedPanel = c.current;
        menu->previousSelectedPanel = c.previous;
        const int sounds = BackSounds();
        c.op(*menu);
        EXPECT_EQ(menu->currentSelectedPanel, c.expectCurrent);
        EXPECT_EQ(menu->previousSelectedPanel, c.expectPrevious);
        EXPECT_EQ(ShownPanels(*menu), c.view ? std::vector<std::string>{c.view} : std::vector<std::string>{});
        EXPECT_EQ(BackSounds() - sounds, c.backSound ? 1 : 0);
    }
}

TEST_F(MenuTest, LeavingTheSongPanelLeavesPracticeAndEachListenerIsSubscribedOnce)
{
    SongSelectionManager* menu = OpenAtHome();
    // Made after the menu opened at home and before the song panel opens, since opening the song
    // panel is what subscribes to it.
    auto* playlists = engine::GameObject::Create("[Playlists]")->AddComponent<orvex::PlaylistManagementController>();
    for (int i = 0; i < 3; ++i) menu->OpenSongSelectionMenu(false);
    EXPECT_EQ(playlists->PlaylistItemClicked.count(), 1u) << "one subscription however often the panel opens";
    playlists->PlaylistItemClicked.Raise(2);
    ASSERT_NE(orvex::SongsProvider::s_instance, nullptr);
    EXPECT_EQ(orvex::SongsProvider::s_instance->CurrentFilter(), orvex::SongListFilter::PlayerPlaylist)
        << "and it lists the playlist's songs";
    ASSERT_NE(menu->packInfoPanel, nullptr);
    EXPECT_TRUE(menu->packInfoPanel->activeSelf()) << "beside the playlist's details";

    // Sets practice up by hand: three flags, its panel shown and both start keys hidden. Opening
    // the settings must undo all of it, because that leaves the song panel too.
    info->practiceMode = info->practiceFlagForJump = info->practiceFlagForLoop = true;
    menu->practicePanel->SetActive(true);
    menu->playButton->SetActive(false);
    menu->practiceButton->SetActive(false);
    menu->OpenSettingsPanel(-1);
    EXPECT_FALSE(info->practiceMode || info->practiceFlagForJump || info->practiceFlagForLoop);
    EXPECT_FALSE(menu->practicePanel->activeSelf());
    EXPECT_TRUE(menu->playButton->activeSelf() && menu->practiceButton->activeSelf());
    EXPECT_EQ(menu->previousSelectedPanel, Panel::SongSelection);
}

TEST_F(MenuTest, PromptsShowTheirTextTheirLayoutAndAnswer)
{
    SongSelectionManager* menu = OpenAtHome();
    // 0 means that neither layout is switched on. The layouts keep their own activeSelf, so the
    // answer can be read after the prompt panel is closed.
    auto buttons = [menu] {
        return menu->promptThreeButtons->activeSelf() ? 3 : menu->promptTwoButtons->activeSelf() ? 2 : 0;
    };
    // A picture of the song cache: gone with the cache, kept by a plain refresh.
    ASSERT_NE(orvex::OrvexsFinder::s_instance, nullptr);
    const std::filesystem::path cached = orvex::OrvexsFinder::s_instance->ImagesCachePath + "cover.png";
    // Makes the folder as well, in case deleting the cache took it away. The stream is a temporary
    // and closes at the end of its statement, so the file is written before the prompt opens.
    auto cache = [&] {
        std::filesystem::create_directories(cached.parent_path());
        std::ofstream(cached) << "png";
    };
    // The refresh shows the loading view until the library is read again, then the song panel.
    auto refreshing = [menu] {
        return menu->songsLoadingView->activeSelf() && menu->waitForSongsLoad && !orvex::OrvexsFinder::FilesLoaded();
    };
    auto reloaded = [&] {
        // Steps up to 300 frames and then reports false, so a reload that hangs fails the test. It
        // also asks for the song panel, where a refresh ends.
        for (int i = 0; i < 300 && menu->waitForSongsLoad; ++i) Frame();
        return !menu->waitForSongsLoad && !menu->songsLoadingView->activeSelf() &&
               menu->currentSelectedPanel == Panel::SongSelection;
    };
    ASSERT_NE(menu->songsLoadingView, nullptr);
    cache();

    menu->OpenPromptPanel(0);
    EXPECT_EQ(buttons(), 3) << "only the library prompt offers to delete the cache";
    EXPECT_EQ(menu->promptText->text(), Game_InfoProvider::GetString("refreshSongsWarning2"));
    menu->OnPromtDeleteCache();
    EXPECT_TRUE(refreshing());
    EXPECT_FALSE(std::filesystem::exists(cached)) << "the cache is deleted";
    // Answering the prompt puts the two-key layout back, so the next prompt does not inherit the
    // third key.
    EXPECT_EQ(buttons(), 2);
    EXPECT_FALSE(menu->promptPanel->activeSelf());
    EXPECT_TRUE(reloaded());

    cache();
    menu->OpenPromptPanel(0);
    menu->OnPromptAccept();
    EXPECT_TRUE(refreshing());
    EXPECT_TRUE(std::filesystem::exists(cached)) << "a refresh keeps the cache";
    EXPECT_EQ(menu->previousSelectedPanel, Panel::Home);
    EXPECT_EQ(buttons(), 2);

    menu->OpenPromptPanel(4);
    EXPECT_EQ(buttons(), 2);
    EXPECT_EQ(menu->promptText->text(), SongSelectionManager::CONTROLLER_NOT_FOUND_TEXT);
    menu->OnPromptAccept();
    EXPECT_EQ(menu->currentSelectedPanel, Panel::Home);

    menu->OpenPromptPanel(1);
    const std::string text = menu->promptText->text();
    // Prompt 1 is opened first so that there is a text to keep. Accepting 7 matches no action, so
    // the current panel stays at Prompt instead of going anywhere.
    menu->OpenPromptPanel(7);
    EXPECT_EQ(menu->promptText->text(), text) << "a number outside 0-4 keeps the old text";
    menu->OnPromptAccept();
    EXPECT_FALSE(menu->promptPanel->activeSelf()) << "and accepting only closes it";
    EXPECT_EQ(menu->currentSelectedPanel, Panel::Prompt);

    menu->OpenPromptPanel(3);
    menu->OnPromptAccept();
    Frame();
    EXPECT_TRUE(engine::Runtime::quitRequested());
}

TEST_F(MenuTest, CancellingAPromptGoesBackExceptWhileTheLibraryReloads)
{
    SongSelectionManager* menu = OpenAtHome();
    // The song panel is opened from home and the prompt over it. Cancelling must return to the
    // song panel with previous still at Home, so the prompt leaves no trace in the way back.
    menu->OpenSongSelectionMenu(false);
    menu->OpenPromptPanel(0);
    menu->OnPromptCancel();
    EXPECT_EQ(menu->currentSelectedPanel, Panel::SongSelection);
    EXPECT_EQ(ShownPanels(*menu), std::vector<std::string>{"SongSelectionPanel"});
    EXPECT_EQ(menu->previousSelectedPanel, Panel::Home);
    EXPECT_FALSE(menu->promptThreeButtons->activeSelf());

    // Puts the loading view up. Cancelling a prompt over it closes the prompt and opens nothing,
    // so the current panel ends at None and no panel view is shown beside the loading one.
    menu->ShowSongsLoadingObject(Panel::Home);
    menu->OpenPromptPanel(0);
    menu->OnPromptCancel();
    EXPECT_FALSE(menu->promptPanel->activeSelf());
    EXPECT_TRUE(menu->songsLoadingView->activeSelf()) << "the loading view stays up";
    EXPECT_EQ(menu->currentSelectedPanel, Panel::None);
    EXPECT_TRUE(ShownPanels(*menu).empty());
}

TEST_F(MenuTest, RoomOffsetMovesThePlayRigsButNeverTheConsoleRig)
{
    SongSelectionManager* menu = OpenAtHome();
    auto* console = engine::GameObject::Create("[PSVR]");
    console->transform()->SetLocalPosition(engine::Vector3(1, 2, 3));
    menu->consoleRigRoot = console;
    menu->SetRoomAdjustX(0.5f);
    menu->SetRoomAdjustY(0.25f);
    menu->SetRoomAdjustZ(1.0f);
    menu->SetRoomAdjustRotation(30.0f);
    // Called after the four setters, so the rig takes all of them. Offsets are subtracted: 0.5 in
    // x puts the rig at -0.5, and z counts from the simulator's original position, so 1.0 gives
    // that z minus 1.0.
    menu->AdjustRoom();
    const engine::Vector3 p = menu->simulatorRigRoot->transform()->localPosition();
    EXPECT_FLOAT_EQ(p.x, -0.5f);
    EXPECT_FLOAT_EQ(p.y, -0.25f);
    EXPECT_FLOAT_EQ(p.z, Game_InfoProvider::RoomAdjustSimulatorOriginalPosition.z - 1.0f);
    // The turn is reversed as well: 30 degrees become -30, read back as 330. Angles worked out
    // from a rotation can lose some precision, hence the tolerance.
    EXPECT_NEAR(menu->simulatorRigRoot->transform()->localEulerAngles().y, 330.0f, 1e-3f);
    EXPECT_EQ(console->transform()->localPosition(), engine::Vector3(1, 2, 3));
}

TEST_F(MenuTest, StageLightsReactToLoudPreviewOnlyWhileThePreviewIsAudible)
{
    SongSelectionManager* menu = OpenAtHome();
    float amplitude = 9.0f;
    int flashes = 0;
    // The two hooks stand in for the real sound and lights. The first reads the local variable by
    // reference, so changing it changes what the next frame hears; the second counts each flash
    // and checks that its colour comes from the menu's list.
    menu->previewAmplitude = [&amplitude] { return amplitude; };
    menu->colorStageLights = [&flashes, menu](const engine::Color& c) {
        ++flashes;
        EXPECT_NE(std::find(menu->randomColorsForLights.begin(), menu->randomColorsForLights.end(), c),
                  menu->randomColorsForLights.end());
    };
    // The amplitude is 9.0 during these frames; it is the volume of 0 that must keep the lights
    // still.
    Game_InfoProvider::SetAudioPreviewVolume(0.0f);
    for (int i = 0; i < 60; ++i) Frame();
    EXPECT_EQ(flashes, 0) << "silent preview: never";
    Game_InfoProvider::SetAudioPreviewVolume(0.5f);
    amplitude = menu->lightToSoundThreshold - 0.01f;
    for (int i = 0; i < 10; ++i) Frame();
    EXPECT_EQ(flashes, 0) << "below the threshold";
    // The limit itself counts as loud, and there is one flash in each frame, so ten frames give
    // ten.
    amplitude = menu->lightToSoundThreshold;
    for (int i = 0; i < 10; ++i) Frame();
    EXPECT_EQ(flashes, 10);
}

TEST_F(MenuTest, StoredColoursAreReadWithDefaultsAndWrittenBackOnlyBySaving)
{
    // Colours are stored as hex text in the order red, green, blue, alpha. FF000080 is full red
    // with alpha 0x80, which is 128 of 255; text that is not a colour gives the default.
    struct Case {
        const char* stored;
        engine::Color expected;
    } cases[] = {
        {"", SongSelectionManager::DefaultLeftColor()},
        {"not-a-colour", SongSelectionManager::DefaultLeftColor()},
        {"FF000080", engine::Color(1.0f, 0.0f, 0.0f, 128.0f / 255.0f)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored);
        TearDown();
        // Each case a fresh install: the song panel saves the settings, and
        // a later launch count would bring the news prompt in front of home.
        std::filesystem::remove_all(data());
        SetUp();
        // Written before the menu opens, because opening reads the stored text into the menu's own
        // colours. The row sets no other colour, so the two checked last come out as their
        // defaults.
        info->DefaultIndicatorColorLeft = c.stored;
        SongSelectionManager* menu = OpenAtHome();
        EXPECT_EQ(menu->DefaultIndicatorColorLeft, c.expected);
        EXPECT_EQ(menu->ObstaclesRimColor, SongSelectionManager::DefaultObstaclesColor());
        EXPECT_EQ(menu->PerfectPromtColor, SongSelectionManager::DefaultTwoHandColor());
    }

    SongSelectionManager* menu = SongSelectionManager::s_instance;
    // These change the menu's copies alone. SaveSystemSettings() turns them into hex text, full
    // green becoming 00FF00FF, stores that in the settings and writes the file, where the text can
    // be found as it is.
    menu->DefaultIndicatorColorRight = engine::Color(0.0f, 1.0f, 0.0f, 1.0f);
    menu->ObstaclesRimColor = engine::Color(0.0f, 0.0f, 1.0f, 1.0f);
    EXPECT_EQ(info->DefaultIndicatorColorRight, "") << "not before saving";
    menu->SaveSystemSettings();
    EXPECT_EQ(info->DefaultIndicatorColorRight, "00FF00FF");
    EXPECT_EQ(info->orvexSettings->ObstaclesRimColor, "0000FFFF");
    EXPECT_NE(statetest::readFile(data() / "settings.bin").find("00FF00FF"), std::string::npos);
}

TEST_F(MenuTest, SettingsForwardToTheSettingsObject)
{
    SongSelectionManager* menu = OpenAtHome();
    // Values other than 0, here even 7, are read as metres. Writing is narrower: setting metres
    // stores 1.
    for (int unit : {1, 2, 7}) {
        info->ScaleUnit = unit;
        EXPECT_TRUE(menu->ScaleInMeters()) << unit;
    }
    info->ScaleUnit = 0;
    EXPECT_FALSE(menu->ScaleInMeters());
    menu->SetScaleInMeters(true);
    EXPECT_EQ(info->ScaleUnit, 1);

    menu->SetMusicVolume(0.3f);
    menu->SetSavedHeight(1.9f);
    menu->SetPointerController(1);
    menu->SetHitParticles(0);
    EXPECT_FLOAT_EQ(info->MusicVolume, 0.3f);
    EXPECT_FLOAT_EQ(info->SavedHeight, 1.9f);
    EXPECT_EQ(info->PointerController(), 1);
    EXPECT_EQ(info->HitParticles(), 0);

    // Switching the hand moves selectedPointer and both lasers together; two lit pointers, or a
    // selected one that is off, would fail here.
    menu->SwitPointerHand();
    EXPECT_EQ(menu->selectedPointer, menu->leftPointer);
    EXPECT_TRUE(menu->leftPointer->IsOn());
    EXPECT_FALSE(menu->rightPointer->IsOn());
}

}  // namespace
