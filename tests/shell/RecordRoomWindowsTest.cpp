#include "shell/Room_SceneManager.h"

#include "charts/OrvexsFinder.h"
#include "charts/SerializerFixture.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneManager.h"
#include "shell/StartupScenes.h"
#include "shell/Util_ModFinder.h"
#include "engine/core/SceneSingletons.h"
#include "state/Game_InfoProvider.h"
#include "state/TextKeyboard.h"
#include "ui/recordroom/Keyboard.h"
#include "ui/recordroom/Playlists.h"
#include "ui/recordroom/Room_Cache.h"
#include "ui/recordroom/Room_Lights.h"
#include "ui/recordroom/Room_SleeveArranger.h"
#include "ui/recordroom/Room_StageCollision.h"
#include "ui/recordroom/Util_SongFinder.h"
#include "ui/recordroom/Util_ControllerToolTips.h"
#include "ui/recordroom/RoomSceneComponents.h"
#include "engine/vr/ObjectTooltip.h"
#include "engine/ui/Graphic.h"

#include <gtest/gtest.h>

namespace {

using orvex::Game_InfoProvider;
using orvex::OrvexSettings;
using orvex::Room_SceneManager;
using orvex::Util_SongFinder;

// The VR text keyboard as the room sees it.
class OpenTextKeyboard : public orvex::TextKeyboard {
public:
    static inline OpenTextKeyboard* s_instance = nullptr;
    bool open = true;
    void OpenOwnField(engine::GameObject*, EnterHandler, const std::string&, bool) override { open = true; }
    void Close() override { open = false; }
    bool IsOpen() const override { return open; }
};

// "1.Room 2" as the game builds it, over an empty library.
class RecordRoomWindowsTest : public charttest::SerializerTest {
protected:
    void SetUp() override
    {
        SerializerTest::SetUp();
        orvex::RegisterStartupScenes();
        engine::SceneManager::RegisterScene("4.PreloaderRoom", [] {});
        auto* object = engine::GameObject::Create("[OrvexsFinder]");
        object->SetActive(false);
        object->AddComponent<orvex::OrvexsFinder>()->GetFilesOnStart = false;
        object->SetActive(true);
        engine::SceneManager::LoadSceneNow("1.Room 2");
        room = Room_SceneManager::s_instance;
        ASSERT_NE(room, nullptr);
        ASSERT_NE(room->m_sleeveArranger, nullptr);
        for (int i = 0; i < 600 && !Util_SongFinder::LoadComplete(); ++i) Step(1.0 / 72.0);
        ASSERT_TRUE(Util_SongFinder::LoadComplete());
    }
    static void Step(double seconds)
    {
        for (int i = 0; i < static_cast<int>(seconds * 50 + 0.5); ++i) engine::Runtime::Step(0.02);
    }
    Room_SceneManager* room = nullptr;
};

TEST_F(RecordRoomWindowsTest, PlayOpensTheSlidersOnlyWithAPlayModeAndClosesThemAgain)
{
    orvex::Room_SleeveArranger* arranger = room->m_sleeveArranger;
    EXPECT_FALSE(arranger->IsActive());
    room->PlayFromRoomMenu();
    EXPECT_FALSE(arranger->IsActive()) << "no play mode chosen yet";
    EXPECT_TRUE(Util_SongFinder::s_instance->SongsModifier->activeSelf()) << "the modifiers panel asks for one";

    Game_InfoProvider::s_instance->orvexSettings->SelModsMode = OrvexSettings::ModifiersMode::Normal;
    room->PlayFromRoomMenu();
    EXPECT_TRUE(arranger->IsActive());
    room->PlayFromRoomMenu();
    EXPECT_FALSE(arranger->IsActive());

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
    auto* tips = dynamic_cast<orvex::Util_ControllerToolTips*>(room->m_controllersToolTips[1]);
    ASSERT_NE(tips, nullptr);
    const auto touchpad = [&] {
        tips->ResetTooltip();
        engine::ObjectTooltip* tip = tips->GetTooltip(engine::ControllerTooltips::TooltipButtons::TouchpadTooltip);
        return tip && tip->gameObject()->activeSelf() ? tip->displayText : std::string("(hidden)");
    };
    EXPECT_EQ(touchpad(), "(hidden)");
    room->WalkFromRoomMenu();
    EXPECT_EQ(touchpad(), "Walk");
    room->DisablePlayerMovements();
    Game_InfoProvider::s_instance->orvexSettings->SelModsMode = OrvexSettings::ModifiersMode::Normal;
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
    engine::SceneManager::LoadSceneNow("1.Room 2");
    auto* logo = engine::Object::FindObjectOfType<orvex::Room_StartLogo>();
    ASSERT_NE(logo, nullptr);
    EXPECT_TRUE(logo->m_wrapper->activeSelf());
    EXPECT_EQ(logo->m_fadeImage->color().a, 1.0f);
    bool faded = false;
    for (int i = 0; i < 50 * 10 && logo->m_wrapper->activeSelf(); ++i) {
        engine::Runtime::Step(0.02);
        if (logo->m_wrapper->activeSelf() && logo->m_fadeImage->color().a < 1.0f) faded = true;
    }
    EXPECT_TRUE(faded) << "it fades before it goes";
    EXPECT_FALSE(logo->m_wrapper->activeSelf());
}

TEST_F(RecordRoomWindowsTest, TheFloorKnocksOnlyFromThreeSecondsAfterWalkingStarts)
{
    auto* floor = engine::GameObject::Create("[Floor]")->AddComponent<orvex::Room_StageCollision>();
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

    Game_InfoProvider::s_instance->orvexSettings->SelModsMode = OrvexSettings::ModifiersMode::Normal;
    room->PlayFromRoomMenu();
    EXPECT_TRUE(room->m_sleeveArranger->IsActive());
    EXPECT_FALSE(Keyboard::s_instance->keyboardsWrap->activeSelf());
    EXPECT_FALSE(Keyboard::s_instance->resultsWrap->activeSelf());
    EXPECT_FALSE(orvex::Utils::Playlists::s_instance->panel->activeSelf());
    EXPECT_FALSE(textKeyboard.open);
    OpenTextKeyboard::s_instance = nullptr;
}

TEST_F(RecordRoomWindowsTest, ModsRefreshTheRoomsOwnListThroughItsSongFinder)
{
    auto& link = orvex::Util_ModFinder::songFinder;
    ASSERT_TRUE(link.LoadComplete && link.DoListRefresh && link.SetCurrentSong);
    EXPECT_TRUE(link.LoadComplete());
    int completed = 0;
    link.DoListRefresh([&completed] { ++completed; }, false);
    EXPECT_EQ(completed, 1) << "the mod hears when the rebuilt list is ready";
    EXPECT_TRUE(link.LoadComplete()) << "without the menu the list is ready at once";
    EXPECT_TRUE(link.TrackList().empty());

    Util_SongFinder::s_instance->loadComplete = false;  // a build under way
    orvex::OrvexsFinder::SetSongsToFilter({"/songs/a.orvex"});
    EXPECT_TRUE(orvex::OrvexsFinder::FilterTracks().empty()) << "the filter waits for the room's list";
    Util_SongFinder::s_instance->loadComplete = true;
    orvex::OrvexsFinder::SetSongsToFilter({"/songs/a.orvex"});
    EXPECT_EQ(orvex::OrvexsFinder::FilterTracks().size(), 1u);
}

TEST_F(RecordRoomWindowsTest, TheRoomMenusLightSwitchesReachTheLightsAndTheStoreStaysOneAcrossVisits)
{
    ASSERT_NE(room->m_roomLights, nullptr);
    EXPECT_TRUE(room->m_roomLights->WallLightsState());
    room->ToggleWalls();
    EXPECT_FALSE(room->m_roomLights->WallLightsState());
    room->m_roomLights->TurnOffAllLights();
    room->ToggleCeilings();
    EXPECT_TRUE(room->m_roomLights->CeilingsLightsState()) << "with all lights off the switch does nothing";

    orvex::Room_Cache* store = orvex::Room_Cache::s_instance;
    ASSERT_NE(store, nullptr);
    engine::SceneManager::LoadSceneNow("1.Room 2");
    Step(0.1);
    EXPECT_EQ(orvex::Room_Cache::s_instance, store);
    EXPECT_EQ(engine::Object::FindObjectsOfType<orvex::Room_Cache>().size(), 1u);
}

}  // namespace
