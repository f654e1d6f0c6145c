// The player's avatar set-up of the menu room "1.Room": the switcher between
// the legacy avatar and the platform's newer one, the avatar rows of the
// settings page with their loading menu, and what the menu answers for them.
// No avatar service answers on this machine: the newer avatar's load never
// ends, and the loading menu falls back after its wait.
#include "MenuRoomFixture.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/SceneSingletons.h"
#include "engine/core/Transform.h"
#include "engine/services/RoomService.h"
#include "engine/ui/Selectable.h"
#include "engine/vr/XR.h"
#include "multiplayer/Avatar2Enabler.h"
#include "multiplayer/AvatarMenuHost.h"
#include "multiplayer/SessionPlayerScene.h"
#include "state/DisplayAndAudioOptions.h"
#include "state/InfoProviderSettings.h"
#include "state/MenuRoomHooks.h"
#include "ui/pause/Game_PauseMenu.h"
#include "ui/widgets/VRKey.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

namespace {

using namespace menutest;
using orvex::Avatar2Enabler;
using orvex::Game_PauseMenu;

constexpr int AVATAR_PAGE = 12;

class MenuRoomAvatarsTest : public MenuTest {
protected:
    void SetUp() override
    {
        MenuTest::SetUp();
        Avatar2Enabler::ResetStatics();
    }
    void TearDown() override
    {
        Avatar2Enabler::ResetStatics();
        MenuTest::TearDown();
    }
    // Controllers held (turned off level) or lying on the floor, as the
    // switcher's start-up check reads them.
    static void Controllers(bool held)
    {
        const engine::Quaternion pose =
            held ? engine::Quaternion::Euler(20.0f, 0.0f, 0.0f) : engine::Quaternion::identity;
        for (engine::HandSide side : {engine::HandSide::Left, engine::HandSide::Right})
            engine::XR::device().input(side).pose.rotation = pose;
    }
    static void Seconds(double seconds, double step = 0.25)
    {
        for (double t = 0; t < seconds; t += step) Frame(step);
    }
    // A button of the pause menu's settings, by name, under `root`.
    static engine::Button* FindButton(engine::GameObject* root, const std::string& name)
    {
        engine::Transform* t = root->transform();
        for (std::size_t i = 0; i < t->childCount(); ++i) {
            engine::GameObject* child = t->GetChild(i)->gameObject();
            if (child->name() == name)
                if (auto* button = child->GetComponent<engine::Button>()) return button;
            if (engine::Button* deeper = FindButton(child, name)) return deeper;
        }
        return nullptr;
    }
    static engine::GameObject* AvatarPage()
    {
        return Game_PauseMenu::s_instance->m_menuPanels[AVATAR_PAGE]->gameObject();
    }
    static bool Shown(const std::string& name)
    {
        engine::GameObject* object = engine::GameObject::Find(name);
        return object && object->activeInHierarchy();
    }
    // Opens the settings at the avatar rows, as the laser does.
    void OpenAvatarPage(SongSelectionManager* menu) { OpenAvatarPage(menu->homePanel); }
    // From the hand menu, shown while the left palm is turned up.
    void OpenAvatarPageFromTheHandMenu()
    {
        engine::XR::device().input(engine::HandSide::Left).pose.rotation = engine::Quaternion::Euler(0.0f, 0.0f, 90.0f);
        Frame();
        OpenAvatarPage(engine::GameObject::Find("[HandMenu]"));
    }
    void OpenAvatarPage(engine::GameObject* keys)
    {
        ASSERT_NE(keys, nullptr);
        ASSERT_TRUE(orvex::VRKey::Press(keys, "OpenSettingsPanel"));
        Frame();
        ASSERT_NE(Game_PauseMenu::s_instance, nullptr);
        engine::Button* tab = FindButton(Game_PauseMenu::s_instance->tabsPanel, "Other");
        ASSERT_NE(tab, nullptr);
        tab->onClick.Invoke();
        Seconds(0.5);  // the pages' change
        ASSERT_TRUE(AvatarPage()->activeInHierarchy());
    }
    int LinesWith(const std::string& text) const
    {
        const auto lines = ErrorLogLines();
        return static_cast<int>(std::count_if(lines.begin(), lines.end(),
                                              [&](const std::string& l) { return l.find(text) != std::string::npos; }));
    }
};

TEST_F(MenuRoomAvatarsTest, TurningTheOwnAvatarOnLoadsItAndWithNoAnswerFallsBackToTheLegacyAvatar)
{
    engine::LogCapture log;
    Controllers(true);
    orvex::DisplayAndAudioOptions::SetTexQuality(1);
    SongSelectionManager* menu = OpenAtHome();
    Seconds(1.5);  // the start-up check of the controllers
    Avatar2Enabler* avatars = Avatar2Enabler::instance;
    ASSERT_NE(avatars, nullptr);
    EXPECT_TRUE(avatars->referencesFound) << "the rig and the legacy avatar of the menu room";
    engine::GameObject* legacy = engine::GameObject::FindWithTag("Avatar1");
    ASSERT_NE(legacy, nullptr);
    EXPECT_TRUE(legacy->activeInHierarchy());
    EXPECT_EQ(LinesWith("without controllers"), 0) << "the controllers are held";

    OpenAvatarPage(menu);
    engine::Button* ownAvatar = FindButton(AvatarPage(), "Own Avatar");
    ASSERT_NE(ownAvatar, nullptr);
    EXPECT_FALSE(Shown("Edit Avatar")) << "no editor while the own avatar is off";
    EXPECT_FALSE(Shown("Avatar Room Note")) << "not in a room";

    ownAvatar->onClick.Invoke();
    Frame();
    EXPECT_TRUE(orvex::InfoProviderSettings::ShowOculusAvatar());
    EXPECT_EQ(orvex::DisplayAndAudioOptions::TexQuality(), 3) << "the newer avatar's skinning";
    ASSERT_TRUE(avatars->Avatar2Loaded());
    EXPECT_EQ(avatars->GetLocalAvatar2()->transform()->parent(), menu->simulatorRigRoot->transform());
    EXPECT_FALSE(legacy->activeInHierarchy());
    EXPECT_TRUE(Shown("Avatar Loading Note"));
    EXPECT_FALSE(ownAvatar->gameObject()->activeInHierarchy()) << "no second press while it loads";
    EXPECT_NE(engine::GameObject::Find("LeftController")->transform()->Find("AvatarLoadingAnimation(Clone)"), nullptr);

    Seconds(44.0);
    EXPECT_TRUE(orvex::InfoProviderSettings::ShowOculusAvatar()) << "still waiting";
    Seconds(1.5);
    EXPECT_FALSE(orvex::InfoProviderSettings::ShowOculusAvatar());
    EXPECT_EQ(orvex::DisplayAndAudioOptions::TexQuality(), 1) << "the player's own quality back";
    EXPECT_FALSE(avatars->Avatar2Loaded());
    EXPECT_TRUE(legacy->activeInHierarchy());
    EXPECT_EQ(menu->currentSelectedPanel, Panel::OculusAvatar2LoadFail);
    EXPECT_TRUE(menu->avatarFailPromptPanel->activeSelf());
    EXPECT_EQ(engine::GameObject::Find("LeftController")->transform()->Find("AvatarLoadingAnimation(Clone)"), nullptr);
    EXPECT_EQ(LinesWith("Loading Avatar2 via CDN took longer than 45 for full response, reverting to Avatar1"), 1);

    // The default body's bundle is not on this machine: said once, and the menu goes on.
    Seconds(2.0);
    const auto infos = log.messages(engine::LogType::Log);
    EXPECT_EQ(std::count(infos.begin(), infos.end(), "Failed to load Avatar Asset Bundle!"), 1);
}

TEST_F(MenuRoomAvatarsTest, TheMenuAnswersForTheAvatarsWhileItIsUpAndAReturnToItKeepsTheRoomsQuality)
{
    Controllers(false);
    orvex::DisplayAndAudioOptions::SetTexQuality(1);
    SongSelectionManager* menu = OpenAtHome();
    Seconds(1.5);
    // Controllers lying level at the game's start: no body tracking, so no newer avatar.
    EXPECT_EQ(
        LinesWith("User started game without controllers, unable to load Oculus Avatar at start - no body tracking"),
        1);
    EXPECT_FALSE(orvex::InfoProviderSettings::ShowOculusAvatar());
    EXPECT_NE(orvex::AvatarMenuHost::s_menu, nullptr);
    const auto* allow = engine::SceneSingletons::Find<orvex::SessionPlayerMenu>();
    ASSERT_NE(allow, nullptr);
    EXPECT_TRUE(allow->AllowMultiplayerAvatarView());
    menu->allowMultiplayerAvatarView = false;
    EXPECT_FALSE(allow->AllowMultiplayerAvatarView());

    // A room raises the quality; the player comes back to the menu from a song still in it.
    const auto avatarTextures = [] { return engine::SceneSingletons::Find<orvex::MenuAvatarTextures>(); };
    ASSERT_NE(avatarTextures(), nullptr);
    avatarTextures()->SetTextureForGPUSkinning();
    EXPECT_EQ(orvex::DisplayAndAudioOptions::TexQuality(), 3);
    Avatar2Enabler* first = Avatar2Enabler::instance;
    engine::SceneManager::LoadSceneNow("01.Stage");
    Frame();
    EXPECT_EQ(orvex::AvatarMenuHost::s_menu, nullptr) << "no menu to answer";
    EXPECT_EQ(engine::SceneSingletons::Find<orvex::SessionPlayerMenu>(), nullptr);
    engine::SceneManager::LoadSceneNow("1.Room");
    Seconds(1.5);
    ASSERT_NE(Avatar2Enabler::instance, nullptr);
    EXPECT_NE(Avatar2Enabler::instance, first);
    EXPECT_EQ(LinesWith("without controllers"), 1) << "the start-up check is the game's, once";
    ASSERT_EQ(avatarTextures(), Avatar2Enabler::instance) << "the switcher that lives answers";
    avatarTextures()->RestoreTextureValue();
    EXPECT_EQ(orvex::DisplayAndAudioOptions::TexQuality(), 1) << "leaving the room restores the player's own quality";
}

// The avatar options cannot change in a room: the settings page shows its
// note in their place, and the rows come back once the room is left.
TEST_F(MenuRoomAvatarsTest, InARoomTheAvatarRowsGiveWayToTheirNote)
{
    Controllers(true);
    SongSelectionManager* menu = OpenAtHome();
    ASSERT_TRUE(orvex::VRKey::Press(menu->homePanel, "OpenMultiplayerLobbyMenu"));
    Seconds(1.0);
    menu->OnCreateRoomEnter("Ours");
    Seconds(1.0);
    ASSERT_TRUE(engine::RoomService::Instance().inRoom());

    OpenAvatarPageFromTheHandMenu();
    EXPECT_TRUE(Shown("Avatar Room Note"));
    engine::Button* ownAvatar = FindButton(AvatarPage(), "Own Avatar");
    ASSERT_NE(ownAvatar, nullptr);
    EXPECT_FALSE(ownAvatar->gameObject()->activeInHierarchy());

    engine::RoomService::Instance().LeaveRoom();
    engine::RoomService::Instance().DispatchCallbacks();
    Seconds(1.0);
    OpenAvatarPageFromTheHandMenu();
    EXPECT_FALSE(Shown("Avatar Room Note"));
    EXPECT_TRUE(ownAvatar->gameObject()->activeInHierarchy());
}

}  // namespace
