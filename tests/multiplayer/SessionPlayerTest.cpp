// The session player's frame rules, with the in-process room service: poses,
// freezing, visibility, head audio, name tags.
#include "charts/SongListMenu.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/MainThreadQueue.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneManager.h"
#include "engine/core/SceneSingletons.h"
#include "engine/render/Renderer.h"
#include "engine/services/NetworkView.h"
#include "engine/services/RoomService.h"
#include "engine/vr/VRControllerEvents.h"
#include "multiplayer/AvatarObservableTransform.h"
#include "multiplayer/MultiplayerAvatarPositionController.h"
#include "multiplayer/MultiplayerRoomController.h"
#include "multiplayer/NameHolderRotateToCamera.h"
#include "multiplayer/OrvexSessionPlayer.h"
#include "multiplayer/SessionPlayerDecalObservable.h"
#include "multiplayer/SessionPlayerScene.h"
#include "multiplayer/SessionPlayerTemplate.h"
#include "state/Game_InfoProvider.h"
#include "state/PlatformStatus.h"
#include "state/RoomEvents.h"
#include "state/RoomGlue.h"
#include "state/RunningSong.h"
#include "state/UserManager.h"
#include "support/GameTestFixture.h"

#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

namespace {

using orvex::Game_InfoProvider;
using orvex::OrvexSessionPlayer;

// The menu's song selection and the song scene's driver, as the session
// player finds them.
class FakeMenu : public engine::Behaviour, public orvex::SongListSortPanel {
public:
    // Registered by its address, so a lookup sees whatever it holds at that moment: setting it in
    // Awake makes the menu present, clearing it in OnDestroy makes it absent, with no call to
    // unregister.
    static inline FakeMenu* s_instance = nullptr;
    bool IsSongListSortFilterPanelActive() const override { return false; }

protected:
    void Awake() override
    {
        s_instance = this;
        engine::SceneSingletons::Register<FakeMenu, orvex::SongListSortPanel>(&s_instance);
    }
    // Clearing the pointer is what makes the scene count as having no menu again; the voice test
    // destroys its menu and relies on this.
    void OnDestroy() override { s_instance = nullptr; }
};

class FakeDriver : public engine::Behaviour, public orvex::RunningSong {
public:
    static inline FakeDriver* s_instance = nullptr;
    // Neutral answers: the tests here need a running song to exist, not to place notes.
    int SetUpNoteSize() const override { return 0; }
    engine::Transform* OrbToPlace(bool) const override { return nullptr; }

protected:
    void Awake() override
    {
        s_instance = this;
        engine::SceneSingletons::Register<FakeDriver, orvex::RunningSong>(&s_instance);
    }
    void OnDestroy() override { s_instance = nullptr; }
};

// The menu's avatar switch, found as the scene's once handed over.
struct AvatarViewMenu : orvex::SessionPlayerMenu {
    // Starts as allowed, so exposing this menu hides no avatar until a test turns it off.
    bool allow = true;
    bool AllowMultiplayerAvatarView() const override { return allow; }
};
// Global because the lookup is given this pointer's address, while the menu it points to is a
// local of the test.
AvatarViewMenu* s_avatarViewMenu = nullptr;

// Gives each test a connected room service with no room joined, a new info object and a player
// template that Make copies. No rig, menu or song driver exists until a test creates it, and
// several tests use that absence as their first case.
class SessionPlayerTest : public orvex::testing::GameTest {
protected:
    void SetUp() override
    {
        GameTest::SetUp();
        // Cleared here and again in TearDown, because the platform is static state: the OCULUS
        // setting of one test would otherwise decide which avatar the next one shows.
        orvex::PlatformStatus::ResetStatics();
        info = Game_InfoProvider::Create();
        auto& rooms = engine::RoomService::Instance();
        rooms.ConnectUsingSettings();
        // Connecting is finished by dispatching its callbacks, so the tests begin connected.
        rooms.DispatchCallbacks();
        original = orvex::MakeSessionPlayerTemplate();
    }
    void TearDown() override
    {
        orvex::PlatformStatus::ResetStatics();
        GameTest::TearDown();
    }

    // A copy of the template as the room makes it: owned here or by actor 2.
    OrvexSessionPlayer* Make(bool mine, nlohmann::json data = nlohmann::json::array({"7", false}))
    {
        engine::GameObject* copy = engine::Object::Instantiate(original);
        auto* view = copy->GetComponent<engine::NetworkView>();
        // Ownership is a comparison of two actor numbers: local 1 with owner 1 gives the own copy,
        // local 1 with owner 2 a remote one.
        view->localActorNumber = 1;
        view->ownerActorNumber = mine ? 1 : 2;
        view->instantiationData = std::move(data);
        // Needed for the streams on the copy: one missing from this list warns that it is not
        // observed.
        view->observedComponents = copy->GetComponents<engine::StreamObserver>();
        // Comes last, because the player works out its owner, id and avatar as it wakes. Activated
        // earlier, it would do so from a view that is not filled in yet.
        copy->SetActive(true);
        return copy->GetComponent<OrvexSessionPlayer>();
    }

    // The rig objects the own copy follows.
    void MakeRig()
    {
        // The player is never handed these objects; it finds them by name, so the three names must
        // stay as they are.
        head = engine::GameObject::Create("HeadsetFollower")->transform();
        right = engine::GameObject::Create("RightController")->transform();
        left = engine::GameObject::Create("LeftController")->transform();
        head->SetPosition(engine::Vector3(0, 1.7f, 0));
        right->SetPosition(engine::Vector3(0.3f, 1.2f, 0.2f));
        left->SetPosition(engine::Vector3(-0.3f, 1.2f, 0.2f));
    }

    // A frame lasts 0.1 s, so ten make up the second a name tag waits for, and an easing of 5 per
    // second covers half the distance in one frame.
    static void Frame(int n = 1) { engine::Runtime::StepFrames(n, 0.1); }

    Game_InfoProvider* info = nullptr;
    engine::GameObject* original = nullptr;
    engine::Transform* head = nullptr;
    engine::Transform* right = nullptr;
    engine::Transform* left = nullptr;
};

TEST_F(SessionPlayerTest, ThePersonalSpaceNeverStopsALaserAimedThroughIt)
{
    OrvexSessionPlayer* me = Make(true);
    Frame();
    // A key beyond the player's object, aimed at from a hand behind it (the
    // rig stands on a lobby platform, the object where the room made it).
    auto* key = engine::GameObject::Create("Key")->AddComponent<engine::BoxCollider>();
    key->transform()->SetPosition(me->transform()->position() + engine::Vector3(0, 1.5f, 3));
    key->SetSize(engine::Vector3(1, 1, 0.1f));
    engine::RaycastHit hit;
    // Starts 3 behind the player and runs forward through its place at height 1.5. The key's near
    // face is 5.95 away, inside the limit of 10, so any collider of the player's that stops rays
    // would be hit first.
    const engine::Ray ray(me->transform()->position() + engine::Vector3(0, 1.5f, -3), engine::Vector3(0, 0, 1));
    ASSERT_TRUE(engine::Physics::Raycast(ray, hit, 10.0f));
    EXPECT_EQ(hit.collider, key) << "stopped by " << hit.collider->gameObject()->name();
}

TEST_F(SessionPlayerTest, MutedReadsEitherGateAndWritingFalseCannotLiftTheRoomWideMute)
{
    OrvexSessionPlayer* p = Make(false);
    p->globalMuted = true;
    // Under the room-wide mute this leaves the gate at true, although false was asked for. Lifting
    // the room-wide mute later therefore does not open it; that takes another SetMuted(false).
    p->SetMuted(false);
    EXPECT_TRUE(p->isMuted);
    EXPECT_TRUE(p->Muted());
    p->globalMuted = false;
    EXPECT_TRUE(p->Muted()) << "the gate itself stays shut";
    p->SetMuted(false);
    EXPECT_FALSE(p->Muted());
    p->SetMuted(true);
    EXPECT_TRUE(p->isMuted);
}

TEST_F(SessionPlayerTest, TheOwnCopyWritesItsRigPosesWithTheRoomOffsetAndAFreezeKeepsThem)
{
    OrvexSessionPlayer* me = Make(true);
    me->FreezeMultiplayerLobbyPositionForMenu(true);
    EXPECT_FALSE(me->multiplayerLobbyPositionFrozenForMenu) << "nothing before the rig is known";

    MakeRig();
    info->RoomAdjustX = 1.0f;  // the room's own frame: position minus the adjustment vector
    Frame();                   // finds the rig, writes nothing yet
    Frame();
    // RoomAdjustX of 1 gives the offset vector (-1, 0, 0). Subtracting it moves the head from x 0
    // to x 1.
    EXPECT_EQ(me->AvatarHeadPosition(), engine::Vector3(1.0f, 1.7f, 0));
    me->activeMenuAvatarOffset = engine::Vector3(0, 0, 2);
    Frame();
    // The menu offset is added on top of the room's: x is -0.3 + 1 = 0.7 and z is 0.2 + 2 = 2.2.
    EXPECT_EQ(me->AvatarLeftHandPosition(), engine::Vector3(0.7f, 1.2f, 2.2f));

    me->inGame = true;
    me->FreezeMultiplayerLobbyPositionForMenu(true);
    EXPECT_FALSE(me->multiplayerLobbyPositionFrozenForMenu) << "nothing during a song";
    me->inGame = false;

    me->FreezeMultiplayerLobbyPositionForMenu(true);
    ASSERT_TRUE(me->multiplayerLobbyPositionFrozenForMenu);
    // Both the rig and the room adjustment change while frozen, so a pose that read either of them
    // live would show up in the next check.
    head->SetPosition(engine::Vector3(5, 5, 5));
    info->RoomAdjustX = 3.0f;
    Frame();
    EXPECT_EQ(me->AvatarHeadPosition(), engine::Vector3(1.0f, 1.7f, 2.0f)) << "the room keeps the frozen pose";
    EXPECT_EQ(me->LobbyRoomAdjustPositionOffset(), engine::Vector3(-1.0f, 0, 0))
        << "the stored offset, not the live one";
    me->FreezeMultiplayerLobbyPositionForMenu(false);
    // The offset is live again at once, before any frame has run; the written pose catches up with
    // the next frame.
    EXPECT_EQ(me->LobbyRoomAdjustPositionOffset(), engine::Vector3(-3.0f, 0, 0));
    Frame();
    // Rig position 5, 5, 5 with the new adjustment of 3 on x and the menu offset of 2 still on z.
    EXPECT_EQ(me->AvatarHeadPosition(), engine::Vector3(8, 5, 7));
}

TEST_F(SessionPlayerTest, ARemoteAvatarShowsOnlyInTheLobbyWithNothingHidingIt)
{
    OrvexSessionPlayer* them = Make(false);
    Frame();
    EXPECT_FALSE(them->avatarWrap->activeSelf()) << "no menu, room panel or lobby space";

    engine::GameObject::Create("Menu")->AddComponent<FakeMenu>();
    engine::GameObject::Create("Room Panel")->AddComponent<orvex::MultiplayerRoomController>();
    engine::GameObject::Create("Lobby")->AddComponent<orvex::MultiplayerAvatarPositionController>();
    AvatarViewMenu avatarMenu;
    s_avatarViewMenu = &avatarMenu;
    engine::SceneSingletons::Expose<AvatarViewMenu, orvex::SessionPlayerMenu>(&s_avatarViewMenu);
    auto* local = engine::GameObject::Create("Local Player")->AddComponent<orvex::SessionPlayerState>();
    // Set by hand, because this test makes only a remote copy and the local player's no-go zone
    // also decides whether others are shown.
    info->CurrentSessionPlayer = engine::Handle<orvex::SessionPlayerBadge>(local);
    Frame();
    EXPECT_TRUE(them->avatarWrap->activeSelf());

    // Each entry turns on one reason to hide the avatar. The loop turns it off again and expects
    // the avatar back, so the next entry starts from a visible one and is tested alone.
    const struct {
        const char* what;
        std::function<void(bool)> set;
    } hiders[] = {
        {"the local player in the no-go zone", [local](bool on) { local->isInNoGoZone = on; }},
        {"the menu forbids it", [&](bool on) { avatarMenu.allow = !on; }},
        {"in a song", [&](bool on) { them->inGame = on; }},
        {"hidden from the lobby", [&](bool on) { them->hideFromLobby = on; }},
        {"avatar hidden", [&](bool on) { them->hideAvatar = on; }},
        {"in the no-go zone", [&](bool on) { them->isInNoGoZone = on; }},
    };
    for (const auto& h : hiders) {
        h.set(true);
        Frame();
        EXPECT_FALSE(them->avatarWrap->activeSelf()) << h.what;
        h.set(false);
        Frame();
        EXPECT_TRUE(them->avatarWrap->activeSelf()) << h.what;
    }
}

TEST_F(SessionPlayerTest, VoicesComeFromTheHeadInTheMenuAreFlatInASongAndLobbyOnlyVoiceLeavesTheSongAlone)
{
    OrvexSessionPlayer* me = Make(true);
    OrvexSessionPlayer* them = Make(false);
    int pushToTalk = 0;
    // The own copy raises this once a frame while push-to-talk is being handled, so the count
    // tells whether a frame did that step.
    me->pushToTalk.Add([&] { ++pushToTalk; });
    engine::AudioSource* voice = them->HeadAudioSource();
    auto* menu = engine::GameObject::Create("Menu")->AddComponent<FakeMenu>();
    Frame();
    EXPECT_TRUE(voice->spatialize());
    EXPECT_EQ(voice->spatialBlend(), 1.0f);
    EXPECT_EQ(pushToTalk, 1);

    // The song scene: no menu, a driver, the local player in game.
    engine::Object::DestroyImmediate(menu->gameObject());
    auto* driver = engine::GameObject::Create("Driver")->AddComponent<FakeDriver>();
    me->inGame = true;
    // Under this setting the voice keeps what the menu frame gave it. The spatialize check passes
    // because the switch is skipped, not because a song asks for spatial sound; setting 0 below
    // shows the same scene going flat.
    Game_InfoProvider::SetVoiceChat(1);
    Frame();
    EXPECT_TRUE(voice->spatialize()) << "lobby-only voice: nothing switches during a song";
    EXPECT_EQ(pushToTalk, 1) << "and no push-to-talk step";

    Game_InfoProvider::SetVoiceChat(0);
    Frame();
    EXPECT_FALSE(voice->spatialize());
    EXPECT_EQ(voice->spatialBlend(), 0.0f);
    EXPECT_EQ(pushToTalk, 2);
    (void)driver;
}

TEST_F(SessionPlayerTest, APlatformAvatarReplacesTheSimpleOneOnlyWhereOtherPlatformAvatarsAreShown)
{
    orvex::PlatformStatus::SetCurrentVRPlatform(orvex::PlatformStatus::VRPlatform::OCULUS);
    // Adds up the renderers' enabled flags as 0 or 1: 3 means the simple avatar is left on, 0 that
    // a platform avatar takes its place.
    auto partsShown = [](OrvexSessionPlayer* p) {
        int shown = 0;
        for (const auto& part : p->orvexPartsToDisable) shown += part->GetComponent<engine::Renderer>()->enabled();
        return shown;
    };
    Game_InfoProvider::SetShowOtherOculusAvatars(false);
    // A new copy is made for every case and checked without a frame, because the choice is made as
    // the copy wakes. The second value of its data says whether the owner shows a platform avatar;
    // that and the local setting must both be true.
    EXPECT_EQ(partsShown(Make(false, nlohmann::json::array({"7", true}))), 3);
    Game_InfoProvider::SetShowOtherOculusAvatars(true);
    EXPECT_EQ(partsShown(Make(false, nlohmann::json::array({"7", true}))), 0);
    EXPECT_EQ(partsShown(Make(false, nlohmann::json::array({"7", false}))), 3) << "the owner shows no platform avatar";
}

TEST_F(SessionPlayerTest, ANameTagShowsInTheMenuWithNeitherPlayerInASongAndIsFirstPlacedAfterASecond)
{
    // Comes before the players, since the tag looks for the headset follower as it wakes and
    // cameraFound is checked before any frame.
    MakeRig();
    OrvexSessionPlayer* me = Make(true);
    OrvexSessionPlayer* them = Make(false);
    auto* tag = them->gameObject()->transform()->Find("NameHolder")->GetComponent<orvex::NameHolderRotateToCamera>();
    ASSERT_NE(tag, nullptr);
    ASSERT_TRUE(tag->cameraFound);
    Frame(3);
    EXPECT_TRUE(tag->nameTagDisabled) << "not outside the menu room";

    engine::GameObject::Create("Menu")->AddComponent<FakeMenu>();
    me->inGame = true;
    Frame();
    EXPECT_TRUE(tag->nameTagDisabled) << "not while the local player is in a song";
    me->inGame = false;
    const engine::Vector3 before = tag->transform()->position();
    Frame();
    EXPECT_FALSE(tag->nameTagDisabled);
    EXPECT_TRUE(tag->nameWrap->activeSelf());
    EXPECT_TRUE(tag->nickNameRenderer->enabled());
    // Five frames have run by now, 0.5 s in all, so the tag is visible but has not moved. The ten
    // frames below take it past the second.
    EXPECT_EQ(tag->transform()->position(), before) << "placed only once a second";
    Frame(10);
    const engine::Vector3 headAt = tag->playerHead->position();
    // The tag hangs 0.3 above the head and 0.079 back along z.
    EXPECT_EQ(tag->transform()->position(), engine::Vector3(headAt.x, headAt.y + 0.3f, headAt.z - 0.079f));

    them->inGame = true;
    Frame();
    EXPECT_TRUE(tag->nameWrap->activeSelf()) << "once shown it stays";

    // A tag switched off comes back on with its object.
    tag->SetEnabled(false);
    tag->gameObject()->SetActive(false);
    tag->gameObject()->SetActive(true);
    EXPECT_TRUE(tag->enabled());
}

TEST_F(SessionPlayerTest, WithoutAHeadsetFollowerANameTagIsNeverPlaced)
{
    Make(true);
    OrvexSessionPlayer* them = Make(false);
    engine::GameObject::Create("Menu")->AddComponent<FakeMenu>();
    auto* tag = them->gameObject()->transform()->Find("NameHolder")->GetComponent<orvex::NameHolderRotateToCamera>();
    const engine::Vector3 before = tag->transform()->position();
    // Three seconds, well past the one second a tag waits, so the missing follower is what keeps
    // it unplaced.
    Frame(30);
    EXPECT_FALSE(tag->cameraFound);
    EXPECT_TRUE(tag->nameTagDisabled);
    EXPECT_EQ(tag->transform()->position(), before);
}

}  // namespace

namespace {

TEST_F(SessionPlayerTest, TheOwnCopysControllerHandlersFollowEachSceneAndItsLipSyncSourceFollowsTheMicrophone)
{
    std::vector<std::string> heard;
    // Used for the first scene and again as the content of the next, so both have controllers with
    // the same names.
    auto controllers = [] {
        auto* r = engine::GameObject::Create("RightController")->AddComponent<engine::VRControllerEvents>();
        auto* l = engine::GameObject::Create("LeftController")->AddComponent<engine::VRControllerEvents>();
        return std::pair{r, l};
    };
    // The controllers exist before the player wakes, and the events are raised with no frame in
    // between, so the handlers are attached on waking.
    auto [right1, left1] = controllers();
    OrvexSessionPlayer* me = Make(true);
    me->controllerButton.Add([&](bool isRight, bool trigger, bool pressed) {
        heard.push_back(std::string(isRight ? "right " : "left ") + (trigger ? "trigger " : "grip ") +
                        (pressed ? "down" : "up"));
    });
    right1->TriggerPressed.Raise(*right1, {});
    left1->GripReleased.Raise(*left1, {});
    EXPECT_EQ(heard, (std::vector<std::string>{"right trigger down", "left grip up"}));

    // A new scene brings new controllers: the handlers move to them.
    engine::SceneManager::RegisterScene("Next", [&] { controllers(); });
    engine::SceneManager::LoadScene("Next");
    Frame();
    heard.clear();
    // Found by name after the load, because the scene's builder keeps no pointer to what it made.
    auto* right2 = engine::GameObject::Find("RightController")->GetComponent<engine::VRControllerEvents>();
    right2->GripPressed.Raise(*right2, {});
    // Exactly one entry: a handler attached twice to the new controller would be heard twice.
    EXPECT_EQ(heard, std::vector<std::string>{"right grip down"});
    EXPECT_EQ(OrvexSessionPlayer::LocalPlayerInstance, me) << "the player survives the load";

    // Lip sync plays while the microphone records.
    auto* sdk = engine::GameObject::Create("Avatar SDK");
    // The source is found by this tag, not by the object's name. The object appears after the
    // player, and no frame runs before the toggle, so the search happens no earlier than that
    // call.
    sdk->SetTag("Avatar2SDK");
    auto* lips = sdk->AddComponent<engine::AudioSource>();
    lips->setClip(engine::AudioClip::Create("lips", 48000, 1, 48000, false));
    // Looping, so the one-second clip cannot end by itself and only the toggle stops it.
    lips->setLoop(true);
    me->ToggleLipSyncAudio(true);
    EXPECT_TRUE(lips->isPlaying());
    me->ToggleLipSyncAudio(false);
    EXPECT_FALSE(lips->isPlaying());
}

TEST_F(SessionPlayerTest, AMissingLipSyncSourceIsLoggedOnceEachSceneLoadNotEachFrame)
{
    const std::string line = "Error hooking up SampleInputManager for Oculus Avatar in Start. LipSync likely fail";
    // Reads the log file again at each call and counts from its beginning, so the results add up:
    // 1 after the first scene, 2 after the load.
    auto count = [&] {
        std::ifstream in(info->logFilePath());
        std::stringstream text;
        text << in.rdbuf();
        const std::string log = text.str();
        int n = 0;
        for (auto at = log.find(line); at != std::string::npos; at = log.find(line, at + 1)) ++n;
        return n;
    };
    MakeRig();
    OrvexSessionPlayer* me = Make(true);
    Frame(720);  // ten seconds at the headset's rate
    EXPECT_EQ(count(), 1) << "the own copy asks for the source every frame";

    // An empty scene, so the search for the source fails again and has a reason to be logged a
    // second time.
    engine::SceneManager::RegisterScene("Next", [] {});
    engine::SceneManager::LoadScene("Next");
    Frame(720);
    EXPECT_EQ(count(), 2) << "a scene load may tell it once more";
    EXPECT_EQ(OrvexSessionPlayer::LocalPlayerInstance, me);
}

TEST_F(SessionPlayerTest, AvatarPartsFollowTheirPosesSmoothlyAndStandStillDuringASong)
{
    OrvexSessionPlayer* them = Make(false);
    auto* avatar = them->avatarObservable.get();
    avatar->SetCorrectPlayerPosHead(engine::Vector3(0, 2, 0));
    Frame();  // 0.1 s x 5: half the way
    EXPECT_EQ(avatar->headTransform->localPosition(), engine::Vector3(0, 1, 0));
    them->inGame = true;
    // Half the way is still to go, so a part that kept easing would have moved visibly in these
    // five frames.
    Frame(5);
    EXPECT_EQ(avatar->headTransform->localPosition(), engine::Vector3(0, 1, 0));
    them->inGame = false;
    // Every frame covers half of what is left, so twenty of them leave about a millionth of a
    // unit.
    Frame(20);
    EXPECT_EQ(avatar->headTransform->localPosition(), engine::Vector3(0, 2, 0));
}

TEST_F(SessionPlayerTest, APlayerNotReadyForTheSongStartStreamsZerosAndNothingIsStoredOutsideARoom)
{
    OrvexSessionPlayer* me = Make(true);
    ASSERT_EQ(info->CurrentSessionPlayerState(), me);
    // Old figures are put in first, since zeros in fresh statistics would prove nothing.
    me->SessionStats()->score = 4200;
    me->SessionStats()->wasGameOver = true;
    me->isSetAsReady = false;
    orvex::RoomEvents::ReceiveTryLevelStart("Lantern Run", 120);
    // The start event only queues its work for the main thread; until the queue is run, the
    // statistics and inGame keep their old values.
    engine::MainThreadQueue::RunPending();
    EXPECT_EQ(me->SessionStats()->score, 0);
    EXPECT_FALSE(me->SessionStats()->wasGameOver);
    EXPECT_FALSE(me->inGame) << "it stays in the room panel";

    me->isSetAsReady = true;
    orvex::RoomEvents::ReceiveTryLevelStart("Lantern Run", 120);
    engine::MainThreadQueue::RunPending();
    EXPECT_TRUE(me->inGame);

    // Connected but in no room: the song's result is not the room's.
    orvex::SongFinishFigures f;
    f.currentScore = 900;
    EXPECT_FALSE(info->StoreRoomSongResult(f, false));
    EXPECT_EQ(me->SessionStats()->score, 0);
    // A refused result changes nothing: the score of 900 is not taken and the player stays in the
    // song, where storing one in a room would have ended it.
    EXPECT_TRUE(me->inGame);
}

// A room list, found as the scene's, that counts the leaves a ban asks of it.
struct BannedFromList : orvex::RoomListView {
    int leaves = 0;
    bool RoomListActive() const override { return false; }
    bool OnFriendsView() const override { return false; }
    void SetOnFriendsView(bool) override {}
    void PopulateRooms(const std::vector<engine::Room>&) override {}
    void PopulateFriends(const std::vector<orvex::OrvexFriendInfo>&) override {}
    void LeaveRoom() override { ++leaves; }
};
BannedFromList* s_bannedFromList = nullptr;

TEST_F(SessionPlayerTest, TheOwnCopyHandsTheRoomEventsItsLinkToTheTablesLocalPlayerAndTheMuteFindsAnyPlayer)
{
    OrvexSessionPlayer* me = Make(true);
    OrvexSessionPlayer* them = Make(false);
    // Compared by address: the own copy installs one shared link for the room events, and they
    // reach the local player through that.
    ASSERT_EQ(orvex::RoomEventHooks::localPlayer, &OrvexSessionPlayer::ForRoomEvents());
    ASSERT_EQ(info->CurrentSessionPlayerState(), me);
    me->id = "u-me";
    them->id = "u-them";
    me->wins = them->wins = 3;
    BannedFromList list;
    s_bannedFromList = &list;
    engine::SceneSingletons::Register<BannedFromList, orvex::RoomListView>(&s_bannedFromList);
    // Hands the event straight to the info object, as sent by actor 2, the number Make gives a
    // remote copy's owner.
    auto event = [&](std::uint8_t code, nlohmann::json items) { info->OnEvent(engine::RoomEvent{code, items, 2}); };

    event(Game_InfoProvider::ResetWinsEvent, nullptr);
    EXPECT_EQ(me->wins, 0);
    EXPECT_EQ(them->wins, 3) << "another player's wins are its own to stream";
    // Carries the id and the new state, and is matched against every player in the table, unlike
    // the reset of wins, which touches the own player alone.
    event(Game_InfoProvider::GlobalMuteEvent, nlohmann::json::array({"u-them", true}));
    EXPECT_TRUE(them->globalMuted);
    EXPECT_FALSE(me->globalMuted);
    // The ban carries a bare id. Another player's leaves this client where it is; its own makes it
    // leave the room.
    event(Game_InfoProvider::PlayerBanned, "u-them");
    EXPECT_EQ(list.leaves, 0);
    event(Game_InfoProvider::PlayerBanned, "u-me");
    EXPECT_EQ(list.leaves, 1);
    // The list is a local about to go, while the lookup still holds the address of this pointer.
    s_bannedFromList = nullptr;
}

TEST_F(SessionPlayerTest, AStreamOnAnObjectThatDoesNotObserveItWarns)
{
    std::vector<std::string> warnings;
    auto token = engine::Log::AddCallback([&](const std::string& m, const std::string&, engine::LogType type) {
        if (type == engine::LogType::Warning) warnings.push_back(m);
    });
    auto* loose = engine::GameObject::Create("Loose");
    loose->AddComponent<orvex::SessionPlayerDecalObservable>();
    loose->AddComponent<orvex::AvatarObservableTransform>();
    // A player whose streams are observed, so the count of two also shows that proper ones do not
    // warn.
    Make(false);
    Frame();
    // The callback writes into a local vector, so it has to be gone before the test returns.
    engine::Log::RemoveCallback(token);
    ASSERT_EQ(warnings.size(), 2u);
    EXPECT_NE(warnings[0].find("SessionPlayerDecalObservable is not observed"), std::string::npos);
    EXPECT_NE(warnings[1].find("AvatarObservableTransform is not observed"), std::string::npos);
}

}  // namespace

namespace {

TEST_F(SessionPlayerTest, APlayerMadeInARoomKeepsTheIdTheRoomWasJoinedWith)
{
    auto& rooms = engine::RoomService::Instance();
    const std::string before = orvex::UserManager::GetUserID();
    // The room service is given the id before the room is made; this is the one the player must
    // keep.
    rooms.SetUserId(before);
    ASSERT_TRUE(rooms.CreateRoom("lantern"));
    rooms.DispatchCallbacks();
    // The platform starts while the player is in the room.
    orvex::PlatformStatus::SetMyID(9);
    orvex::PlatformStatus::SetInitialized(true);
    ASSERT_EQ(orvex::UserManager::GetUserID(), "9");
    // Neither the new "9" nor the "7" in the creation data is used, so the player stays under the
    // id the room knows.
    EXPECT_EQ(Make(true)->id, before);
    EXPECT_EQ(Make(false)->id, before)
        << "a remote copy whose owner the room does not know too, until its first update";
    // The user id is static state, and "9" would otherwise carry over into later tests.
    orvex::UserManager::Reset();
}

}  // namespace
