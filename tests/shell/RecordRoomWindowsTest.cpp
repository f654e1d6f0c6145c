/*
 * Checks the record-player room's windows, controls and helpers over an empty song library, by
 * calling the room's scene manager or pressing keys by name and then reading which objects are
 * active. The fixture registers the scenes, builds the finder, loads the room and steps frames
 * until the song list is complete. Tests share state through static instances and the current info
 * records, where a play mode must be set before play opens the sliders. Time is simulated in 0.02
 * s frames, and tests that use the room's menu first wait for the fade-in to reveal it.
 */
#include "shell/Room_SceneManager.h"

#include "charts/Game_Track.h"
#include "charts/OrvexsFinder.h"
#include "editor/charts/SerializerFixture.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneManager.h"
#include "engine/core/SceneSingletons.h"
#include "engine/ui/Graphic.h"
#include "engine/vr/ControllerTooltips.h"
#include "engine/vr/ObjectTooltip.h"
#include "engine/vr/XR.h"
#include "online/views/Util_PanelSwitcher.h"
#include "online/views/Util_RankItem.h"
#include "rig/AudioPeer.h"
#include "rig/helpers/Util_PositionRewindCustom.h"
#include "shell/StartupScenes.h"
#include "shell/Util_ModFinder.h"
#include "shell/Util_ModsAdmin.h"
#include "stages/room/Game_StagesProvider.h"
#include "state/InfoProviderRecords.h"
#include "state/ModifierSelection.h"
#include "state/TextKeyboard.h"
#include "ui/pause/Game_PauseMenu.h"
#include "ui/recordroom/Keyboard.h"
#include "ui/recordroom/Playlists.h"
#include "ui/recordroom/RecordRoomHost.h"
#include "ui/recordroom/Room_Cache.h"
#include "ui/recordroom/Room_Lights.h"
#include "ui/recordroom/Room_SleeveArranger.h"
#include "ui/recordroom/Room_StageCollision.h"
#include "ui/recordroom/Util_ControllerToolTips.h"
#include "ui/recordroom/Util_ObjectTooltip.h"
#include "ui/recordroom/Util_SongFinder.h"
#include "ui/recordroom/Util_TwoStageButton.h"
#include "ui/widgets/NavBarButtonHelper.h"
#include "ui/widgets/VRKey.h"

#include <gtest/gtest.h>

namespace {

using orvex::OrvexSettings;
using orvex::Room_SceneManager;
using orvex::Util_SongFinder;

// The VR text keyboard as the room sees it.
class OpenTextKeyboard : public orvex::TextKeyboard {
public:
    // Registered by its address as the slot for the current keyboard. The test that uses it points
    // it at a local object and must clear it before that object dies.
    static inline OpenTextKeyboard* s_instance = nullptr;
    // Starts open, so that a call to Close leaves a visible change.
    bool open = true;
    void OpenOwnField(engine::GameObject*, EnterHandler, const std::string&, bool) override { open = true; }
    void Close() override { open = false; }
    bool IsOpen() const override { return open; }
};

// "1.Room 2" as the game builds it, over an empty library.
class RecordRoomWindowsTest : public charttest::SerializerTest {
protected:
    // Scenes must be registered before one is loaded, and the finder object must exist before the
    // room looks for songs. A failed ASSERT here keeps the test body from running.
    void SetUp() override
    {
        SerializerTest::SetUp();
        orvex::RegisterStartupScenes();
        // The builder makes nothing, so a load of the hub scene has a target but brings no objects
        // with it.
        engine::SceneManager::RegisterScene("4.PreloaderRoom", [] {});
        auto* object = engine::GameObject::Create("[OrvexsFinder]");
        // The object stays inactive while the component is added, so that GetFilesOnStart is
        // already false when activation wakes it and no song files are read.
        object->SetActive(false);
        object->AddComponent<orvex::OrvexsFinder>()->GetFilesOnStart = false;
        object->SetActive(true);
        engine::SceneManager::LoadSceneNow("1.Room 2");
        room = Room_SceneManager::s_instance;
        ASSERT_NE(room, nullptr);
        ASSERT_NE(room->m_sleeveArranger, nullptr);
        // Step(1.0 / 72.0) rounds to one 0.02 s frame, so this waits for at most 600 frames, 12 s
        // of simulated time.
        for (int i = 0; i < 600 && !Util_SongFinder::LoadComplete(); ++i) Step(1.0 / 72.0);
        ASSERT_TRUE(Util_SongFinder::LoadComplete());
    }
    // Rounds to whole frames of 0.02 s: 2.8 gives 140 frames and 0.1 gives 5.
    static void Step(double seconds)
    {
        for (int i = 0; i < static_cast<int>(seconds * 50 + 0.5); ++i) engine::Runtime::Step(0.02);
    }
    // Borrowed from the static instance. Loading the scene again does not update it, so a test
    // that reloads the room should fetch the instance anew.
    Room_SceneManager* room = nullptr;
};

// Without a play mode the play key leads to the modifiers panel; with one it toggles the sliders.
TEST_F(RecordRoomWindowsTest, PlayOpensTheSlidersOnlyWithAPlayModeAndClosesThemAgain)
{
    orvex::Room_SleeveArranger* arranger = room->m_sleeveArranger;
    EXPECT_FALSE(arranger->IsActive());
    room->PlayFromRoomMenu();
    EXPECT_FALSE(arranger->IsActive()) << "no play mode chosen yet";
    EXPECT_TRUE(Util_SongFinder::s_instance->SongsModifier->activeSelf()) << "the modifiers panel asks for one";

    orvex::InfoProviderRecords::Current()->orvexSettings->SelModsMode = OrvexSettings::ModifiersMode::Normal;
    room->PlayFromRoomMenu();
    EXPECT_TRUE(arranger->IsActive());
    room->PlayFromRoomMenu();
    EXPECT_FALSE(arranger->IsActive());

    // Opened again so that DisableArrangerFromMenu has something to close. That call must also
    // hide the modifiers and leaderboard panels, which the plain toggle is not checked for.
    room->PlayFromRoomMenu();
    room->DisableArrangerFromMenu();
    EXPECT_FALSE(arranger->IsActive());
    EXPECT_FALSE(Util_SongFinder::s_instance->SongsModifier->activeSelf());
    EXPECT_FALSE(Util_SongFinder::s_instance->LeaderboardPanel->activeSelf());
}

// Each controller carries the room's own tips: the walking set while the
// player walks, the music set while the sliders are open, none otherwise.
TEST_F(RecordRoomWindowsTest, TheControllerTipsSayWhatTheButtonsDoNowWalkingOrChoosingMusic)
{
    ASSERT_EQ(room->m_controllersToolTips.size(), 2u);
    // The second entry is safe to index after the size check above; the cast gives null if the
    // controller carries a plain tooltip set instead of the room's own.
    auto* tips = dynamic_cast<orvex::Util_ControllerToolTips*>(room->m_controllersToolTips[1]);
    ASSERT_NE(tips, nullptr);
    // Resets the tips before reading, so the text reflects the room's state at that moment. A
    // missing tip and an inactive one both read "(hidden)".
    const auto touchpad = [&] {
        tips->ResetTooltip();
        engine::ObjectTooltip* tip = tips->GetTooltip(engine::ControllerTooltips::TooltipButtons::TouchpadTooltip);
        return tip && tip->gameObject()->activeSelf() ? tip->displayText : std::string("(hidden)");
    };
    EXPECT_EQ(touchpad(), "(hidden)");
    room->WalkFromRoomMenu();
    EXPECT_EQ(touchpad(), "Walk");
    // Walking is ended before the sliders open, so the next text comes from the music set and not
    // from the walking one.
    room->DisablePlayerMovements();
    orvex::InfoProviderRecords::Current()->orvexSettings->SelModsMode = OrvexSettings::ModifiersMode::Normal;
    room->PlayFromRoomMenu();
    ASSERT_TRUE(room->m_sleeveArranger->IsActive());
    EXPECT_EQ(touchpad(), "Previous / next");
    EXPECT_NE(dynamic_cast<orvex::Util_ObjectTooltip*>(
                  tips->GetTooltip(engine::ControllerTooltips::TooltipButtons::TouchpadTooltip)),
              nullptr);
}

// The start logo stands as the room comes up and fades out with the room's
// opening fade, then goes.
TEST_F(RecordRoomWindowsTest, TheStartLogoFadesOutWithTheRoomsOpeningFade)
{
    // Loaded afresh because the fixture has already run frames while waiting for the list, and the
    // logo has to be seen from its first moment.
    engine::SceneManager::LoadSceneNow("1.Room 2");
    auto* logo = engine::Object::FindObjectOfType<orvex::Room_StartLogo>();
    ASSERT_NE(logo, nullptr);
    EXPECT_TRUE(logo->m_wrapper->activeSelf());
    EXPECT_EQ(logo->m_fadeImage->color().a, 1.0f);
    bool faded = false;
    // Capped at 500 frames, 10 s, and ends as soon as the logo's wrapper is switched off.
    for (int i = 0; i < 50 * 10 && logo->m_wrapper->activeSelf(); ++i) {
        engine::Runtime::Step(0.02);
        // A lower alpha counts while the wrapper is still active, so a logo that vanished at once
        // without fading would leave the flag false.
        if (logo->m_wrapper->activeSelf() && logo->m_fadeImage->color().a < 1.0f) faded = true;
    }
    EXPECT_TRUE(faded) << "it fades before it goes";
    EXPECT_FALSE(logo->m_wrapper->activeSelf());
}

// Brackets the three-second delay: after 140 frames (2.8 s) collisions are still off, and after 20
// more (3.2 s) they are on.
TEST_F(RecordRoomWindowsTest, TheFloorKnocksOnlyFromThreeSecondsAfterWalkingStarts)
{
    auto* floor = engine::GameObject::Create("[Floor]")->AddComponent<orvex::Room_StageCollision>();
    // The test's own floor takes the place of the room's before walking starts, so the delayed
    // switch acts on an object it can read.
    room->m_stageCollision = floor;
    room->WalkFromRoomMenu();
    EXPECT_TRUE(room->RoomPlayerMovementEnabled());
    Step(2.8);
    EXPECT_FALSE(floor->EnableCollisions()) << "the props settle first";
    Step(0.4);
    EXPECT_TRUE(floor->EnableCollisions());
    room->DisablePlayerMovements();
    EXPECT_FALSE(room->RoomPlayerMovementEnabled());
}

// Each window is opened and checked first; otherwise finding it closed afterwards would prove
// nothing.
TEST_F(RecordRoomWindowsTest, OpeningTheSlidersClosesTheSearchKeyboardAndThePlaylists)
{
    using orvex::Utils::Keyboard;
    ASSERT_NE(Keyboard::s_instance, nullptr);
    ASSERT_NE(orvex::Utils::Playlists::s_instance, nullptr);
    Keyboard::s_instance->ToggleKeyboard();
    ASSERT_TRUE(Keyboard::s_instance->keyboardsWrap->activeSelf());
    orvex::Utils::Playlists::s_instance->TogglePlayList();
    ASSERT_TRUE(orvex::Utils::Playlists::s_instance->panel->activeSelf());
    OpenTextKeyboard textKeyboard;
    OpenTextKeyboard::s_instance = &textKeyboard;
    engine::SceneSingletons::Register<OpenTextKeyboard, orvex::TextKeyboard>(&OpenTextKeyboard::s_instance);

    orvex::InfoProviderRecords::Current()->orvexSettings->SelModsMode = OrvexSettings::ModifiersMode::Normal;
    room->PlayFromRoomMenu();
    EXPECT_TRUE(room->m_sleeveArranger->IsActive());
    EXPECT_FALSE(Keyboard::s_instance->keyboardsWrap->activeSelf());
    EXPECT_FALSE(Keyboard::s_instance->resultsWrap->activeSelf());
    EXPECT_FALSE(orvex::Utils::Playlists::s_instance->panel->activeSelf());
    EXPECT_FALSE(textKeyboard.open);
    // The keyboard is a local object, so the pointer must be cleared before it goes out of scope.
    // The checks in between are EXPECTs, which carry on after a failure and so still reach this
    // line.
    OpenTextKeyboard::s_instance = nullptr;
}

// Goes through the link the mods use, not the song finder directly, and then shows that a song
// filter is taken while the list is complete and not while it is being built.
TEST_F(RecordRoomWindowsTest, ModsRefreshTheRoomsOwnListThroughItsSongFinder)
{
    ASSERT_TRUE(orvex::Util_ModFinder::room);
    auto& link = *orvex::Util_ModFinder::room;
    EXPECT_TRUE(link.LoadComplete());
    // Captured by reference, and a count rather than a flag, so a callback that ran twice would
    // fail as well.
    int completed = 0;
    link.DoListRefresh([&completed] { ++completed; }, false);
    EXPECT_EQ(completed, 1) << "the mod hears when the rebuilt list is ready";
    EXPECT_TRUE(link.LoadComplete()) << "without the menu the list is ready at once";
    EXPECT_TRUE(link.TrackList().empty());

    Util_SongFinder::s_instance->loadComplete = false;  // a build under way
    orvex::OrvexsFinder::SetSongsToFilter({"/songs/a.orvex"});
    EXPECT_TRUE(orvex::OrvexsFinder::FilterTracks().empty()) << "the filter waits for the room's list";
    Util_SongFinder::s_instance->loadComplete = true;
    // The same request as before, made again now that the list is complete; one path gives one
    // filtered track.
    orvex::OrvexsFinder::SetSongsToFilter({"/songs/a.orvex"});
    EXPECT_EQ(orvex::OrvexsFinder::FilterTracks().size(), 1u);
}

// Covers two things that outlast a single call: the state of the light switches, and the store,
// which must be the same object after the room is loaded again.
TEST_F(RecordRoomWindowsTest, TheRoomMenusLightSwitchesReachTheLightsAndTheStoreStaysOneAcrossVisits)
{
    ASSERT_NE(room->m_roomLights, nullptr);
    EXPECT_TRUE(room->m_roomLights->WallLightsState());
    room->ToggleWalls();
    EXPECT_FALSE(room->m_roomLights->WallLightsState());
    // The ceiling switch must still read as on after this, so a toggle that got through would turn
    // it to false.
    room->m_roomLights->TurnOffAllLights();
    room->ToggleCeilings();
    EXPECT_TRUE(room->m_roomLights->CeilingsLightsState()) << "with all lights off the switch does nothing";

    // Kept from before the reload and compared by address; a new store with equal contents would
    // not pass.
    orvex::Room_Cache* store = orvex::Room_Cache::s_instance;
    ASSERT_NE(store, nullptr);
    engine::SceneManager::LoadSceneNow("1.Room 2");
    Step(0.1);
    EXPECT_EQ(orvex::Room_Cache::s_instance, store);
    // The count catches a second store that was built with the reloaded room and left beside the
    // first.
    EXPECT_EQ(engine::Object::FindObjectsOfType<orvex::Room_Cache>().size(), 1u);
}

// Opens the boards through the finder and checks the panel's starting state, then that a new board
// name reaches it at once.
TEST_F(RecordRoomWindowsTest, TheSongFindersBoardPanelTakesTheShownSongsBoardAndOpensOnTheGlobalBoard)
{
    Util_SongFinder* finder = Util_SongFinder::s_instance;
    ASSERT_NE(finder->leaderboardController, nullptr);
    EXPECT_FALSE(finder->LeaderboardPanel->activeSelf()) << "hidden until the finder shows the boards";
    Util_SongFinder::ShowLeaderBoards();
    Step(0.6);  // the first filter key takes its focus half a second after the panel opens
    auto* panel = finder->LeaderboardPanel->GetComponentInChildren<orvex::Util_PanelSwitcher>();
    ASSERT_NE(panel, nullptr);
    EXPECT_NE(panel->lookupInterface, nullptr) << "it listens to the older board service";
    // The rows are made up front as a pool of fixed size and stay inactive until there are scores
    // to fill them.
    EXPECT_EQ(panel->rankItemsPool.size(), static_cast<std::size_t>(orvex::Util_PanelSwitcher::POOL_SIZE));
    for (const orvex::Util_RankItem* row : panel->rankItemsPool) EXPECT_FALSE(row->gameObject()->activeSelf());
    // The exact count guards the indexing of the filter keys below.
    ASSERT_EQ(panel->filterButtons.size(), 3u);
    EXPECT_TRUE(panel->filterButtons[0]->GetComponent<orvex::NavBarButtonHelper>()->Focussed());
    EXPECT_FALSE(panel->filterButtons[1]->GetComponent<orvex::NavBarButtonHelper>()->Focussed());
    EXPECT_TRUE(panel->m_panelsList[0]->activeSelf());
    EXPECT_FALSE(panel->m_panelsList[2]->activeSelf());

    finder->leaderboardController->SetBoardName("LanternRun-Normal");
    EXPECT_EQ(panel->LeaderBoardName(), "LanternRun-Normal");
    finder->leaderboardController->RefreshSelectedScores();
    Step(0.1);
    // A refresh without scores must leave the pooled rows hidden, not show blank ones.
    for (const orvex::Util_RankItem* row : panel->rankItemsPool) EXPECT_FALSE(row->gameObject()->activeSelf());
}

// The room as the player meets it: the fade-in has revealed its menu.
void WaitForTheRoomMenu(Room_SceneManager& room)
{
    // At most 300 frames, 6 s of simulated time.
    for (int i = 0; i < 300 && !room.m_roomMenu->activeSelf(); ++i) engine::Runtime::Step(0.02);
    // A fatal GoogleTest check needs a function that returns void, and it ends this helper, not
    // the calling test.
    ASSERT_TRUE(room.m_roomMenu->activeSelf());
}

// One frame with the button down and one with it up, so that two taps in a row count as two
// presses.
void Tap(engine::HandSide side, engine::ControllerButton button)
{
    engine::XR::device().input(side).Press(button);
    engine::Runtime::Step(0.02);
    engine::XR::device().input(side).Release(button);
    engine::Runtime::Step(0.02);
}

// Drives the room through raw controller input and checks that the room, the pause menu and the
// tool tips agree after each tap.
TEST_F(RecordRoomWindowsTest, TheControllersButtonsOpenThePauseMenuAndSwitchTheToolTips)
{
    using engine::ControllerButton;
    using engine::HandSide;
    WaitForTheRoomMenu(*room);
    ASSERT_NE(room->platFormHolder, nullptr);
    EXPECT_TRUE(room->platFormHolder->activeSelf()) << "the fade-in reveals the platform";
    EXPECT_TRUE(room->sceneObjects->activeSelf());
    orvex::Game_PauseMenu* menu = room->m_pauseMenu;
    // A window is opened first so that pausing can be seen to close it.
    ASSERT_TRUE(orvex::VRKey::Press(room->m_roomMenu, "TutorialFromRoomMenu"));
    ASSERT_TRUE(room->tutorialAsset->WindowShown());

    // Button two of the right hand pauses; the room's windows close under the menu.
    Tap(HandSide::Right, ControllerButton::ButtonTwo);
    EXPECT_FALSE(room->RoomIsPlaying());
    EXPECT_TRUE(menu->IsPaused());
    EXPECT_TRUE(menu->menuWrapper->activeInHierarchy());
    EXPECT_FALSE(room->tutorialAsset->WindowShown());
    // Pressed again it resumes, and so does the left start button.
    Tap(HandSide::Right, ControllerButton::ButtonTwo);
    EXPECT_TRUE(room->RoomIsPlaying());
    EXPECT_FALSE(menu->IsPaused());
    // The start button must both pause and resume by itself, so it is tapped twice from a running
    // room.
    Tap(HandSide::Left, ControllerButton::StartMenu);
    EXPECT_FALSE(room->RoomIsPlaying());
    Tap(HandSide::Left, ControllerButton::StartMenu);
    EXPECT_TRUE(room->RoomIsPlaying());

    // The left hand's button two switches the tool tips; its button one does nothing.
    ASSERT_TRUE(room->areTooltipsEnabled);
    Tap(HandSide::Left, ControllerButton::ButtonTwo);
    EXPECT_FALSE(room->areTooltipsEnabled);
    for (engine::ControllerTooltips* tips : room->m_controllersToolTips) EXPECT_FALSE(tips->enabled());
    // Tapped while the tips are off, so a wrongly bound button would show by turning them on or by
    // pausing the room.
    Tap(HandSide::Left, ControllerButton::ButtonOne);
    EXPECT_FALSE(room->areTooltipsEnabled);
    EXPECT_TRUE(room->RoomIsPlaying());
    Tap(HandSide::Left, ControllerButton::ButtonTwo);
    EXPECT_TRUE(room->areTooltipsEnabled);
}

// Works through the menu's keys in order, each step starting from the windows the last one left
// open.
TEST_F(RecordRoomWindowsTest, TheModsKeyOpensTheModsMenuAndTheWindowKeysShowOneWindowAtATime)
{
    WaitForTheRoomMenu(*room);
    auto* modsKey = engine::Object::FindObjectOfType<orvex::Util_NoodlesMenu>(true);
    ASSERT_NE(modsKey, nullptr);
    // Reached through the key's own reference, so the test follows whichever object that key
    // toggles.
    engine::GameObject* mods = modsKey->m_ModsMenu;
    ASSERT_NE(mods, nullptr);
    EXPECT_FALSE(mods->activeSelf());
    ASSERT_TRUE(orvex::VRKey::Press(room->m_roomMenu, "ToggleModsMenu"));
    EXPECT_TRUE(mods->activeSelf());
    ASSERT_TRUE(orvex::VRKey::Press(room->m_roomMenu, "ToggleModsMenu"));
    EXPECT_FALSE(mods->activeSelf());

    // One window at a time: each key shows its off-key while its window is open.
    ASSERT_TRUE(orvex::VRKey::Press(room->m_roomMenu, "TutorialFromRoomMenu"));
    EXPECT_TRUE(room->tutorialAsset->WindowShown());
    EXPECT_FALSE(room->tutorialAsset->onButton->activeSelf());
    EXPECT_TRUE(room->tutorialAsset->offButton->activeInHierarchy());
    // Opened while the tutorial is still up: the credits must push it out and bring back its
    // on-key.
    ASSERT_TRUE(orvex::VRKey::Press(room->m_roomMenu, "CreditsFromRoomMenu"));
    EXPECT_TRUE(room->creditsAsset->WindowShown());
    EXPECT_FALSE(room->tutorialAsset->WindowShown());
    EXPECT_TRUE(room->tutorialAsset->onButton->activeSelf());
    ASSERT_TRUE(orvex::VRKey::Press(room->creditsAsset->targetWindow, "CloseCredits"));
    EXPECT_FALSE(room->creditsAsset->WindowShown());

    // A play mode chosen on the menu opens the sliders; back home closes them and clears the mode.
    ASSERT_TRUE(orvex::VRKey::Press(room->m_roomMenu, "SetModsTypeNormal"));
    EXPECT_TRUE(room->m_sleeveArranger->IsActive());
    EXPECT_EQ(orvex::ModifierSelection::ModifiersMode(), OrvexSettings::ModifiersMode::Normal);
    EXPECT_TRUE(room->ArrangerAssetOnUtils->WindowShown());
    EXPECT_FALSE(room->ArrangerAssetOffUtils->WindowShown());
    ASSERT_TRUE(orvex::VRKey::Press(room->m_roomMenu, "OnBackToModsHome"));
    EXPECT_FALSE(room->m_sleeveArranger->IsActive());
    // With the mode back at None, the next play would ask for one again, as the first test of this
    // fixture shows.
    EXPECT_EQ(orvex::ModifierSelection::ModifiersMode(), OrvexSettings::ModifiersMode::None);
    EXPECT_TRUE(room->ArrangerAssetOffUtils->WindowShown());
    EXPECT_TRUE(Util_SongFinder::s_instance->SongsModifier->activeSelf()) << "back on the modifiers panel";
}

// Brackets the moment after StartGame: at 0.6 s (30 frames) the sliders are still active, and at
// 0.8 s (10 more) they are not.
TEST_F(RecordRoomWindowsTest, TheSongsPreviewStopsSevenTenthsOfASecondIntoTheFade)
{
    WaitForTheRoomMenu(*room);
    orvex::InfoProviderRecords::Current()->orvexSettings->SelModsMode = OrvexSettings::ModifiersMode::Normal;
    room->PlayFromRoomMenu();
    ASSERT_TRUE(room->m_sleeveArranger->IsActive());
    // A bare track and the first stage are set before StartGame, since the library is empty and
    // offers no song to pick.
    room->selectedTrack = engine::GameObject::Create("[Song]")->AddComponent<orvex::Game_Track>();
    room->selectedStage = room->StagesProvider->GetStageByIndex(0);
    room->StartGame();
    Step(0.6);
    EXPECT_TRUE(room->m_sleeveArranger->IsActive()) << "the preview plays on under the fade";
    Step(0.2);
    EXPECT_FALSE(room->m_sleeveArranger->IsActive());
}

TEST_F(RecordRoomWindowsTest, APositionRewindPointsTheSpectrumAtTheSlidersPreview)
{
    ASSERT_NE(room->m_positionRewind, nullptr);
    ASSERT_NE(room->m_audioPeer, nullptr);
    // Cleared first, so a source found afterwards must have been set by the rewind.
    room->m_audioPeer->SetSpectrumAudioSource(nullptr);
    room->m_positionRewind->RewindPosition();
    // Checked apart from the comparison below, which would also pass if both pointers were null.
    EXPECT_NE(room->m_audioPeer->SpectrumAudioSource(), nullptr);
    EXPECT_EQ(room->m_audioPeer->SpectrumAudioSource(), room->m_sleeveArranger->m_tracksAudioSource);
}

}  // namespace
