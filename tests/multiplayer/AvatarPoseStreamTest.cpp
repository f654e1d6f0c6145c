// A player's platform avatar carried to the others: who builds remote
// avatars, what the stream carries, the frozen filler, the state checks.
#include "charts/SongListMenu.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneSingletons.h"
#include "engine/services/AvatarService.h"
#include "engine/services/NetworkView.h"
#include "engine/services/RoomService.h"
#include "multiplayer/Avatar2Enabler.h"
#include "multiplayer/ModdedSampleAvatarEntity.h"
#include "multiplayer/MultiplayerAvatarPositionController.h"
#include "multiplayer/MultiplayerRoomController.h"
#include "multiplayer/OculusAvatarEvents.h"
#include "multiplayer/OculusAvatarObservable.h"
#include "multiplayer/OrvexSessionPlayer.h"
#include "multiplayer/SessionPlayerScene.h"
#include "multiplayer/SessionPlayerTemplate.h"
#include "state/InfoProviderSettings.h"
#include "state/InfoProviderStatics.h"
#include "state/PlatformStatus.h"
#include "support/GameTestFixture.h"

#include <gtest/gtest.h>

namespace {

using orvex::Game_InfoProvider;
using orvex::InfoProviderSettings;
using orvex::InfoProviderStatics;
using orvex::ModdedSampleAvatarEntity;
using orvex::OculusAvatarObservable;
using orvex::OrvexSessionPlayer;

// The menu scene's song selection, as the pose stream looks for it.
class FakeMenu : public engine::Behaviour, public orvex::SongListSortPanel {
public:
    static inline FakeMenu* s_instance = nullptr;
    bool IsSongListSortFilterPanelActive() const override { return false; }

protected:
    void Awake() override
    {
        s_instance = this;
        // Registers the address of the pointer rather than its value, so setting it to null in
        // OnDestroy withdraws the menu without a separate call.
        engine::SceneSingletons::Register<FakeMenu, orvex::SongListSortPanel>(&s_instance);
    }
    void OnDestroy() override { s_instance = nullptr; }
};

// A menu that lets other players' avatars show, found as the scene's.
struct AllowingMenu : orvex::SessionPlayerMenu {
    bool AllowMultiplayerAvatarView() const override { return true; }
};
AllowingMenu s_allowing;
// Null until MenuScene points it at s_allowing, and null again after TearDown. Its address is what
// gets exposed, so it needs static storage.
orvex::SessionPlayerMenu* s_allowingMenu = nullptr;

// Puts both ends of the stream into one process. Make builds the owner's copy or another player's
// copy from the same template, and Written carries what one writes into a stream the other can
// read, with no network between them. The statics of the avatar classes are reset on both sides of
// a test so that no test sees another's players or platform.
class AvatarPoseStreamTest : public orvex::testing::GameTest {
protected:
    void SetUp() override
    {
        GameTest::SetUp();
        orvex::PlatformStatus::ResetStatics();
        orvex::PlatformStatus::SetCurrentVRPlatform(orvex::PlatformStatus::VRPlatform::OCULUS);
        engine::AvatarPlatform::Reset();
        orvex::Avatar2Enabler::ResetStatics();
        orvex::OculusAvatarEvents::ResetStatics();
        ModdedSampleAvatarEntity::ResetStatics();
        info = InfoProviderStatics::Create();
        auto& rooms = engine::RoomService::Instance();
        // Connecting is answered through callbacks, so they are dispatched here to have them
        // handled before a test makes its first player copy.
        rooms.ConnectUsingSettings();
        rooms.DispatchCallbacks();
        original = orvex::MakeSessionPlayerTemplate();
    }
    void TearDown() override
    {
        orvex::Avatar2Enabler::ResetStatics();
        orvex::OculusAvatarEvents::ResetStatics();
        ModdedSampleAvatarEntity::ResetStatics();
        engine::AvatarPlatform::Reset();
        orvex::PlatformStatus::ResetStatics();
        s_allowingMenu = nullptr;
        GameTest::TearDown();
    }

    // The menu scene with the room panel up, where other players' avatars show.
    static void MenuScene()
    {
        engine::GameObject::Create("Menu")->AddComponent<FakeMenu>();
        engine::GameObject::Create("Room Panel")->AddComponent<orvex::MultiplayerRoomController>();
        engine::GameObject::Create("Lobby")->AddComponent<orvex::MultiplayerAvatarPositionController>();
        s_allowingMenu = &s_allowing;
        engine::SceneSingletons::Expose<orvex::SessionPlayerMenu, orvex::SessionPlayerMenu>(&s_allowingMenu);
    }

    // The view must be filled in before the copy is activated, because the component reads its
    // data on waking: the tests find the user id parsed as soon as this returns. The local actor
    // is 1 throughout, so owner 1 makes the copy "mine" and owner 2 makes it someone else's.
    OculusAvatarObservable* Make(bool mine, nlohmann::json data)
    {
        engine::GameObject* copy = engine::Object::Instantiate(original);
        auto* view = copy->GetComponent<engine::NetworkView>();
        view->localActorNumber = 1;
        view->ownerActorNumber = mine ? 1 : 2;
        view->instantiationData = std::move(data);
        // The observers are taken from the copy, not the template, so the stream reaches this
        // player's components.
        view->observedComponents = copy->GetComponents<engine::StreamObserver>();
        copy->SetActive(true);
        return copy->GetComponent<OculusAvatarObservable>();
    }
    static OrvexSessionPlayer* Player(OculusAvatarObservable* o) { return o->sessionPlayer.get(); }
    // At the default 0.1 s a frame, 42 frames are 4.2 s, just over the 4 s between avatar checks.
    static void Frames(int n, double dt = 0.1) { engine::Runtime::StepFrames(n, dt); }

    // What the owner's copy writes, read back by another.
    static engine::RoomStream Written(OculusAvatarObservable* writer)
    {
        // A stream made empty is for writing, and one made from items is for reading.
        // OnSerializeView serves both directions and goes by which kind it gets.
        engine::RoomStream out;
        writer->OnSerializeView(out);
        return engine::RoomStream(out.items());
    }

    Game_InfoProvider* info = nullptr;
    engine::GameObject* original = nullptr;
};

TEST_F(AvatarPoseStreamTest, TheOwnersIdIsReadWithACheckedParse)
{
    struct Case {
        const char* text;
        std::uint64_t id;
    };
    // 18446744073709551615 is the largest 64-bit value and must pass, while twenty nines overflow
    // and give 0. Sign, leading space and trailing letters also give 0, where std::stoull would
    // accept "-5" by wrapping, " 7" as 7 and "12ab" as 12.
    const Case cases[] = {{"1234", 1234}, {"18446744073709551615", 18446744073709551615ull},
                          {"", 0},        {"-5", 0},
                          {"12ab", 0},    {"99999999999999999999", 0},
                          {" 7", 0}};
    for (const Case& c : cases) EXPECT_EQ(OculusAvatarObservable::ParseUserId(c.text), c.id) << c.text;
}

TEST_F(AvatarPoseStreamTest, ARemotePlayerGetsAnAvatarAtTheFirstCheckLosesItInASongAndGetsItBack)
{
    MenuScene();
    // Item 0 is the owner's user id as text, and item 1 says whether the owner uses a platform
    // avatar.
    OculusAvatarObservable* remote = Make(false, nlohmann::json::array({"4242", true}));
    EXPECT_TRUE(remote->testUsingOculusAvatar);
    EXPECT_EQ(remote->OculusUserIDInt, 4242u);
    // 38 frames make 3.8 s, before the first check is due; the 4 that follow bring it to 4.2 s,
    // past it.
    Frames(38);
    EXPECT_FALSE(remote->remoteAvatarObject) << "the first check comes after 4 s";
    Frames(4);
    ASSERT_TRUE(remote->remoteAvatarObject);
    ModdedSampleAvatarEntity* entity = remote->remoteAvatar2SampleEntityScript.get();
    ASSERT_NE(entity, nullptr);
    EXPECT_FALSE(entity->isLocal);
    // Building the object and loading its avatar are separate steps, so the load needs a few more
    // frames.
    Frames(5);
    ASSERT_FALSE(entity->loads.empty());
    EXPECT_EQ(entity->loads.back().userId, 4242u);
    EXPECT_TRUE(remote->avatarHasLoaded);
    EXPECT_EQ(remote->remoteAvatarObject->transform()->parent(), remote->OculusAvatarObject->transform());

    Player(remote)->inGame = true;
    // Waits more than a full 4 s again, so that at least one check falls after the change.
    Frames(42);
    EXPECT_FALSE(remote->remoteAvatarObject);
    EXPECT_FALSE(remote->avatarHasLoaded);
    Player(remote)->inGame = false;
    Frames(42);
    EXPECT_TRUE(remote->remoteAvatarObject);
}

TEST_F(AvatarPoseStreamTest, TheQuestTemplateIsUsedOnAFirstGenerationHeadset)
{
    engine::AvatarPlatform::Default().firstGenerationQuest = true;
    MenuScene();
    OculusAvatarObservable* remote = Make(false, nlohmann::json::array({"5", true}));
    Frames(42);
    ASSERT_TRUE(remote->remoteAvatarObject);
    // rfind with position 0 tests whether the name starts with the template's name, so anything
    // appended to the instance's name does not matter.
    EXPECT_EQ(remote->remoteAvatarObject->name().rfind(remote->remoteAvatarToInstantiateQuest1->name(), 0), 0u)
        << remote->remoteAvatarObject->name();
}

TEST_F(AvatarPoseStreamTest, WithOtherAvatarsOffOrItemOneFalseNothingIsBuiltOrStreamed)
{
    MenuScene();
    struct Case {
        const char* name;
        bool showOthers;
        nlohmann::json data;
    };
    // A missing item 1 counts the same as false. The switch for other avatars is a local setting,
    // so it wins even when the owner's data says true.
    const Case cases[] = {
        {"other avatars off", false, nlohmann::json::array({"5", true})},
        {"item 1 false", true, nlohmann::json::array({"5", false})},
        {"item 1 missing", true, nlohmann::json::array({"5"})},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        InfoProviderSettings::SetShowOtherOculusAvatars(c.showOthers);
        OculusAvatarObservable* remote = Make(false, c.data);
        Frames(45);
        EXPECT_FALSE(remote->remoteAvatarObject);
        engine::RoomStream out;
        remote->OnSerializeView(out);
        EXPECT_EQ(out.Count(), 0);
        // The stream is given content so that there is something to take; a value still waiting at
        // the front shows that the reader left it alone.
        engine::RoomStream in(nlohmann::json::array({nlohmann::json::binary({1, 2}), 1, 2, 3, 0, 0, 0, 1}));
        remote->OnSerializeView(in);
        EXPECT_TRUE(in.PeekNext().has_value()) << "the reader took nothing";
    }
}

TEST_F(AvatarPoseStreamTest, WhileFrozenOnlyTheFillerGoesOutWithTheLastUnfrozenPose)
{
    MenuScene();
    OculusAvatarObservable* mine = Make(true, nlohmann::json::array({"1", true}));
    auto* local = engine::GameObject::Create("Local Avatar")->AddComponent<ModdedSampleAvatarEntity>();
    local->isLocal = false;
    engine::AvatarPlatform::Default().loadScript = {3};
    // The entity is marked as not local, so it does not load by itself and the load is started by
    // hand.
    local->LoadUser();
    engine::GameObject* rig = engine::GameObject::Create("Rig");
    rig->SetTag("OVRCameraRig");
    rig->transform()->SetPosition({1, 1.5f, 2});
    Frames(2);
    mine->_localAvatar = local;
    mine->OVRCamera = rig;
    // One more frame with the avatar and rig assigned, so that the owner's copy can pick up the
    // rig at (1, 1.5, 2) before it writes.
    Frames(1);

    OculusAvatarObservable* remote = Make(false, nlohmann::json::array({"1", true}));
    Frames(42);
    ASSERT_TRUE(remote->remoteAvatarObject);
    ModdedSampleAvatarEntity* remoteEntity = remote->remoteAvatar2SampleEntityScript.get();
    Frames(4);
    // The remote avatar has to be fully loaded before poses are sent, or the counts of applied
    // poses below would say nothing about the stream.
    ASSERT_EQ(remoteEntity->LoadState(), engine::AvatarEntity::LOAD_SUCCESS);

    engine::RoomStream live = Written(mine);
    remote->OnSerializeView(live);
    ASSERT_EQ(remoteEntity->applied.size(), 1u);
    // A live pose is longer than one byte, which sets it apart from the filler used while frozen.
    EXPECT_GT(remoteEntity->applied.back().size(), 1u);
    const engine::Vector3 before = remote->remoteAvatarPositionTemp;

    Player(mine)->multiplayerLobbyPositionFrozenForMenu = true;
    // The rig jumps far away during the freeze. If the current position were sent, the remote
    // position would change and the comparison with the earlier one would fail.
    rig->transform()->SetPosition({9, 9, 9});
    Frames(1);
    engine::RoomStream frozen = Written(mine);
    remote->OnSerializeView(frozen);
    ASSERT_EQ(remoteEntity->applied.size(), 2u);
    // The filler is a single zero byte. It is still sent and applied like a pose, which is why the
    // count rises to 2.
    EXPECT_EQ(remoteEntity->applied.back(), std::vector<std::uint8_t>{0});
    EXPECT_EQ(remote->remoteAvatarPositionTemp, before);

    // A short or malformed segment is read as nothing, never past its end.
    engine::RoomStream broken(nlohmann::json::array({nlohmann::json::binary({1}), 1, 2}));
    // The segment ends after a byte block and two numbers. The count stays at 2, so the block that
    // did arrive is not applied either.
    remote->OnSerializeView(broken);
    EXPECT_EQ(remoteEntity->applied.size(), 2u);
}

}  // namespace
