// Switching between the legacy and the newer avatar, and the loading menu's
// waiting state with its time-out and fallbacks.
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/services/AvatarService.h"
#include "multiplayer/Avatar2Enabler.h"
#include "multiplayer/Avatar2LoadingMenu.h"
#include "multiplayer/AvatarMenuComponents.h"
#include "multiplayer/ModdedSampleAvatarEntity.h"
#include "multiplayer/OculusAvatarEvents.h"
#include "state/Game_InfoProvider.h"
#include "support/GameTestFixture.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

namespace {

using engine::AvatarPlatform;
using orvex::Avatar2Enabler;
using orvex::Avatar2LoadingMenu;
using orvex::Game_InfoProvider;
using orvex::ModdedSampleAvatarEntity;
using orvex::OculusAvatarEvents;

// The menu room and the pause menu as the loading menu reaches them.
struct FakeMenu : orvex::AvatarMenuHost, orvex::AvatarSettingToggle {
    // Keeps the calls in the order they came. Tests compare the whole list, its last entry, or how
    // often one name occurs.
    std::vector<std::string> calls;
    void HidePointer() override { calls.push_back("HidePointer"); }
    void EnablePointer() override { calls.push_back("EnablePointer"); }
    void OpenOculusAvatarFailPromptPanel() override { calls.push_back("FailPanel"); }
    void OpenOculusHasNoAvatarPromptPanel() override { calls.push_back("NoAvatarPanel"); }
    void SetOculusAvatarOff() override
    {
        calls.push_back("AvatarOff");
        // The fake really clears the setting, so a test can read the outcome of a fallback from
        // ShowOculusAvatar() as well as from the call list.
        Game_InfoProvider::SetShowOculusAvatar(false);
    }
};

class AvatarSwitchingTest : public orvex::testing::GameTest {
protected:
    // The statics are reset before anything is created, because flags and listeners left in them
    // would carry over from one test to the next.
    void SetUp() override
    {
        GameTest::SetUp();
        AvatarPlatform::Reset();
        Avatar2Enabler::ResetStatics();
        OculusAvatarEvents::ResetStatics();
        ModdedSampleAvatarEntity::ResetStatics();
        info = Game_InfoProvider::Create();
        orvex::AvatarMenuHost::s_menu = &menu;
    }
    void TearDown() override
    {
        // s_menu is a static pointer to a member of this fixture, so it has to be cleared before
        // the fixture is destroyed.
        orvex::AvatarMenuHost::s_menu = nullptr;
        Avatar2Enabler::ResetStatics();
        OculusAvatarEvents::ResetStatics();
        ModdedSampleAvatarEntity::ResetStatics();
        AvatarPlatform::Reset();
        GameTest::TearDown();
    }
    // Steps the engine n times by a fixed dt, so waits are counted in simulated time. At the
    // default rate 80 frames are about 1.11 s, just past a one-second wait.
    static void Frames(int n, double dt = 1.0 / 72.0)
    {
        for (int i = 0; i < n; ++i) engine::Runtime::Step(dt);
    }
    // Reads the whole log file again on each call. A file that cannot be opened gives an empty
    // string, so a search for a message then finds nothing.
    std::string ErrorLog() const
    {
        std::ifstream in(info->logFilePath());
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }
    // The menu room's rig, legacy avatar and controller anchors, and the enabler.
    Avatar2Enabler* Room(bool controllersTracked)
    {
        rig = engine::GameObject::Create("OVRCameraRig");
        rig->SetTag("OVRCameraRig");
        legacy = engine::GameObject::Create("Avatar1");
        legacy->SetTag("Avatar1");
        auto* left = engine::GameObject::Create("LeftHandAnchor");
        engine::GameObject::Create("RightHandAnchor");
        // A rotation on the left anchor is the sole difference between the two rooms. Without it
        // both anchors keep their starting rotation, which the enabler takes as controllers lying
        // untouched.
        if (controllersTracked) left->transform()->SetEulerAngles({10, 0, 5});
        avatarTemplate = engine::GameObject::CreateTemplate("Avatar2");
        auto* object = engine::GameObject::Create("[Avatar2Enabler]");
        // The object stays inactive while its fields are filled in, so the enabler already has its
        // home scenes and the avatar template when it comes up.
        object->SetActive(false);
        auto* enabler = object->AddComponent<Avatar2Enabler>();
        enabler->homeScenes = {"1.Room"};
        enabler->localAvatarToInstantiate = avatarTemplate;
        object->SetActive(true);
        Frames(1);
        // Written after the first frame, so this is the value that stands when a test raises its
        // event. It matches the one entry in homeScenes.
        enabler->loadedScene = "1.Room";
        return enabler;
    }

    // Set in SetUp(). The three object pointers below stay null until a test calls Room().
    Game_InfoProvider* info = nullptr;
    FakeMenu menu;
    engine::GameObject* rig = nullptr;
    engine::GameObject* legacy = nullptr;
    engine::GameObject* avatarTemplate = nullptr;
};

TEST_F(AvatarSwitchingTest, ControllersLyingLevelAtStartTurnTheNewerAvatarOffForGood)
{
    Game_InfoProvider::SetShowOculusAvatar(true);
    auto* enabler = Room(false);
    EXPECT_FALSE(enabler->avatarDisable);
    orvex::OculusSDKEnabledEvent::OnOculusSDKEnabled.Raise();
    // 80 frames at 1/72 s are 1.11 s, enough for the delayed controller check to run once.
    Frames(80);
    EXPECT_FALSE(Game_InfoProvider::ShowOculusAvatar());
    EXPECT_FALSE(enabler->LoadingOculusAvatarOnStartUp());
    EXPECT_FALSE(enabler->Avatar2Loaded());
    EXPECT_TRUE(legacy->activeSelf());
    EXPECT_NE(ErrorLog().find(
                  "User started game without controllers, unable to load Oculus Avatar at start - no body tracking"),
              std::string::npos);
    // A later scene start does not bring it back.
    orvex::OculusSDKEnabledEvent::OnOculusSDKEnabled.Raise();
    Frames(2);
    EXPECT_FALSE(enabler->Avatar2Loaded());
}

TEST_F(AvatarSwitchingTest, TrackedControllersTurnTheNewerAvatarOnWithFullTextures)
{
    Game_InfoProvider::SetShowOculusAvatar(true);
    // Starts at 1 so that the raise to 3, and later the way back to 1, can both be seen.
    Game_InfoProvider::SetTexQuality(1);
    auto* enabler = Room(true);
    orvex::OculusSDKEnabledEvent::OnOculusSDKEnabled.Raise();
    // Two frames are only about 0.03 s. Together with the 80 below they make 1.14 s, so the two
    // checks lie on either side of the one-second wait.
    Frames(2);
    EXPECT_FALSE(enabler->Avatar2Loaded());  // the check waits a second
    Frames(80);
    ASSERT_TRUE(enabler->Avatar2Loaded());
    EXPECT_EQ(enabler->GetLocalAvatar2()->transform()->parent(), rig->transform());
    EXPECT_FALSE(legacy->activeSelf());
    EXPECT_EQ(Game_InfoProvider::TexQuality(), 3);

    // Taking the avatar away and giving back the texture quality are called as a pair here.
    // Afterwards the legacy avatar is active again and the quality has gone from 3 back to 1.
    enabler->DisableAvatar2();
    enabler->RestoreTextureValue();
    Frames(1);
    EXPECT_FALSE(enabler->Avatar2Loaded());
    EXPECT_TRUE(legacy->activeSelf());
    EXPECT_EQ(Game_InfoProvider::TexQuality(), 1);
}

TEST_F(AvatarSwitchingTest, TheAvatarAndARoomRaisingTheTexturesKeepThePlayersOwnQuality)
{
    Game_InfoProvider::SetTexQuality(1);
    auto* enabler = Room(true);
    // With nothing saved, a restore must leave the quality alone rather than write some default
    // over the player's 1.
    enabler->RestoreTextureValue();  // a leave with no raise before it
    EXPECT_EQ(Game_InfoProvider::TexQuality(), 1);

    enabler->SetTextureForGPUSkinning();  // the avatar
    // The quality is already 3 at this point. Saving the current value again would replace the
    // remembered 1, and the restore below would then end on 3.
    enabler->SetTextureForGPUSkinning();  // a room joined while it shows
    EXPECT_EQ(Game_InfoProvider::TexQuality(), 3);
    // One restore undoes both raises, so raises are not counted. The second restore further down
    // finds nothing left to undo and keeps 1.
    enabler->RestoreTextureValue();
    EXPECT_EQ(Game_InfoProvider::TexQuality(), 1) << "the raised value is never taken for the player's own";
    enabler->RestoreTextureValue();
    EXPECT_EQ(Game_InfoProvider::TexQuality(), 1);
}

class LoadingMenuTest : public AvatarSwitchingTest {
protected:
    // Builds a fresh page on each call and points options and spinner at the new objects, so a
    // test that calls it again can only check the latest page through them.
    Avatar2LoadingMenu* Menu()
    {
        auto* object = engine::GameObject::Create("Avatar Page");
        object->SetActive(false);
        auto* loading = object->AddComponent<Avatar2LoadingMenu>();
        // The same fake is also the menu room's host in s_menu, so calls made through either
        // interface land in one list and their order can be compared.
        loading->game_pauseMenu = &menu;
        options = engine::GameObject::Create("Options");
        spinner = engine::GameObject::Create("Spinner");
        loading->itemsToDisable = {options};
        loading->itemsToEnable = {spinner};
        object->SetActive(true);
        return loading;
    }
    // An entity whose load states reach the events component.
    ModdedSampleAvatarEntity* Entity()
    {
        auto* object = engine::GameObject::Create("Entity");
        object->SetActive(false);
        auto* entity = object->AddComponent<ModdedSampleAvatarEntity>();
        // Set before the object is activated, as is the events component beside it. Callers give
        // the entity its _userId themselves before they call LoadUser().
        entity->isLocal = false;
        object->AddComponent<OculusAvatarEvents>();
        object->SetActive(true);
        return entity;
    }
    engine::GameObject* options = nullptr;
    engine::GameObject* spinner = nullptr;
};

TEST_F(LoadingMenuTest, LoadedOnTheSecondSuccessReportNotTheFirst)
{
    Game_InfoProvider::SetShowOculusAvatar(true);
    auto* loading = Menu();
    auto* entity = Entity();
    int loaded = 0;
    // The handler captures a local by reference, so the event must not be raised once this test
    // body has ended.
    OculusAvatarEvents::OnLocalAvatar2Loaded.Add([&] { ++loaded; });
    // Two success states, handed out one per frame. The first leaves the menu waiting and the
    // second ends the wait, which is why the frames below are stepped singly.
    AvatarPlatform::Default().loadScript = {3, 3};
    loading->StartLoadingAvatar();
    EXPECT_FALSE(options->activeSelf());
    EXPECT_TRUE(spinner->activeSelf());
    entity->_userId = 5;
    entity->LoadUser();
    Frames(1);
    EXPECT_EQ(loaded, 0);
    EXPECT_TRUE(loading->avatarMenuLoadInProgress);
    Frames(1);
    EXPECT_EQ(loaded, 1);
    EXPECT_TRUE(loading->avatar2HasLoadSuccess);
    EXPECT_TRUE(options->activeSelf());
    EXPECT_FALSE(spinner->activeSelf());
    EXPECT_TRUE(Game_InfoProvider::ShowOculusAvatar());
    // Comparing the whole list also proves what did not happen: no prompt was opened and the
    // setting was not switched off.
    EXPECT_EQ(menu.calls, (std::vector<std::string>{"HidePointer", "EnablePointer"}));
}

// Every failure ends on the legacy avatar with the setting off and its prompt.
TEST_F(LoadingMenuTest, EveryFailureEndsOnTheLegacyAvatarWithItsPrompt)
{
    struct Case {
        const char* name;
        // Takes a menu that is already waiting to its failure. It runs after StartLoadingAvatar(),
        // and the entity it gets has a user id but has not begun to load.
        std::function<void(LoadingMenuTest&, ModdedSampleAvatarEntity*)> fail;
        std::string panel;
    };
    const Case cases[] = {
        {"load failed",
         [](LoadingMenuTest&, ModdedSampleAvatarEntity* e) {
             // The script has to be in place before LoadUser(), and each case that loads sets its
             // own, because the platform object is shared by all the cases.
             AvatarPlatform::Default().loadScript = {-1};
             e->LoadUser();
             Frames(2);
         },
         "FailPanel"},
        {"no avatar",
         [](LoadingMenuTest&, ModdedSampleAvatarEntity*) { ModdedSampleAvatarEntity::NoAvatar2ForUserEvent.Raise(); },
         "NoAvatarPanel"},
        {"timed out, then loaded late",
         [](LoadingMenuTest&, ModdedSampleAvatarEntity* e) {
             // 184 frames of 0.25 s make 46 s, one second past the 45 s limit. At the default rate
             // the same wait would take 3312 frames.
             Frames(46 * 4, 0.25);
             // Two success states would normally complete a load. Coming after the time-out they
             // must change nothing, so the checks below still expect the setting off and no
             // success.
             AvatarPlatform::Default().loadScript = {3, 3};
             e->LoadUser();
             Frames(3);
         },
         "FailPanel"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The case before left the setting off and its calls in the list. Both are put back so
        // that each case is judged on its own.
        Game_InfoProvider::SetShowOculusAvatar(true);
        menu.calls.clear();
        auto* loading = Menu();
        auto* entity = Entity();
        entity->_userId = 9;
        loading->StartLoadingAvatar();
        c.fail(*this, entity);
        EXPECT_FALSE(Game_InfoProvider::ShowOculusAvatar());
        EXPECT_FALSE(loading->avatarMenuLoadInProgress);
        EXPECT_FALSE(loading->avatar2HasLoadSuccess);
        EXPECT_TRUE(options->activeSelf());
        ASSERT_FALSE(menu.calls.empty());
        // The prompt has to be the last call, so nothing may follow it, not even the pointer being
        // switched on again.
        EXPECT_EQ(menu.calls.back(), c.panel);
        // Exactly one switch-off. In the time-out case this also shows that the late reports do
        // not run the fallback a second time.
        EXPECT_EQ(std::count(menu.calls.begin(), menu.calls.end(), "AvatarOff"), 1);
        // Both objects go before the next case starts, since a menu left over could still react to
        // the static events and write into the shared call list.
        engine::Destroy(loading->gameObject());
        engine::Destroy(entity->gameObject());
        Frames(1);
    }
    // Only the time-out case writes this message. The log is kept for the whole test, so it can be
    // read once after the loop.
    EXPECT_NE(ErrorLog().find("Loading Avatar2 via CDN took longer than 45 for full response, reverting to Avatar1"),
              std::string::npos)
        << ErrorLog();
}

TEST_F(LoadingMenuTest, SmallComponentsFollowTheHeadsetAndTheLipSyncOrder)
{
    // Chosen before the component is activated, so that the values for this headset are the ones
    // applied.
    AvatarPlatform::Default().firstGenerationQuest = true;
    engine::AvatarLodManager lod;
    auto* object = engine::GameObject::Create("LOD");
    object->SetActive(false);
    object->AddComponent<orvex::LODManagerChanger>()->avatarLodManager = &lod;
    object->SetActive(true);
    // No frame is stepped after the activation, so the limits must be in place as soon as the
    // object is active.
    EXPECT_EQ(lod.firstPersonAvatarLod, 4);
    EXPECT_EQ(lod.maxSkinnedVertices, 150000);

    auto* first = engine::GameObject::Create("LipSync A")->AddComponent<orvex::OculusAvatarLipSync>();
    auto* second = engine::GameObject::Create("LipSync B")->AddComponent<orvex::OculusAvatarLipSync>();
    // The component created last holds the static instance; an earlier one does not keep it.
    EXPECT_EQ(orvex::OculusAvatarLipSync::instance, second);
    (void)first;
    Frames(1);
}

}  // namespace
