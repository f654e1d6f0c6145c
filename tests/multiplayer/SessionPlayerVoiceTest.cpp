// The own player's talk gate with the in-process room service: the
// push-to-talk buttons and their hold, the open microphone, the host's mute,
// lobby-only voice around a song, the power-up button and the music's dip.
#include "VoiceSceneFakes.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneSingletons.h"
#include "engine/render/Renderer.h"
#include "engine/services/NetworkView.h"
#include "engine/services/RoomService.h"
#include "multiplayer/OrvexSessionPlayer.h"
#include "multiplayer/SessionPlayerScene.h"
#include "multiplayer/SessionPlayerTemplate.h"
#include "multiplayer/VoiceActivityResponder.h"
#include "state/Game_InfoProvider.h"
#include "state/RunningSong.h"
#include "support/GameTestFixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using orvex::Game_InfoProvider;
using orvex::OrvexSessionPlayer;

using voicefakes::FakeDriver;
using voicefakes::FakeMenu;

// Frames of 1/8 s: a button held from one frame opens the gate in the third
// (the hold reaches 0.25 s exactly, with no rounding in the sum).
constexpr double kFrame = 0.125;

// Each test starts connected to the in-process room service, with an open microphone and one
// player template to copy. Tests choose another talk setting themselves. Handlers are called
// straight on the player, while held buttons and speaking flags take effect through stepped
// frames.
class SessionPlayerVoiceTest : public orvex::testing::GameTest {
protected:
    void SetUp() override
    {
        GameTest::SetUp();
        info = Game_InfoProvider::Create();
        // Setting 0 means no talk button, so the gate opens by itself; 1 to 4 pick the buttons.
        Game_InfoProvider::SetPushToTalk(0);
        auto& rooms = engine::RoomService::Instance();
        rooms.ConnectUsingSettings();
        rooms.DispatchCallbacks();
        original = orvex::MakeSessionPlayerTemplate();
    }

    // Copies the template as the own player or a remote one. The view gets its owner and
    // instantiation data before SetActive(true), so code that this call starts can already tell
    // whose copy it is.
    OrvexSessionPlayer* Make(bool mine)
    {
        engine::GameObject* copy = engine::Object::Instantiate(original);
        auto* view = copy->GetComponent<engine::NetworkView>();
        view->localActorNumber = 1;
        // The counter is raised before use: the first remote copy gets actor 2, the second 3, and
        // none shares the local number 1.
        view->ownerActorNumber = mine ? 1 : ++m_remoteActor;
        view->instantiationData = nlohmann::json::array({"7", false});
        view->observedComponents = copy->GetComponents<engine::StreamObserver>();
        copy->SetActive(true);
        return copy->GetComponent<OrvexSessionPlayer>();
    }

    // Asks the room service and not the player, so a test can check the real transmission apart
    // from the player's own isMuted flag.
    static bool Transmitting() { return engine::RoomService::Instance().voiceTransmitEnabled(); }
    static void Frame(int n = 1) { engine::Runtime::StepFrames(n, kFrame); }

    Game_InfoProvider* info = nullptr;
    engine::GameObject* original = nullptr;

private:
    int m_remoteActor = 1;
};

// Two frames of holding are too short and the third opens the gate, so the short press stops after
// two.
TEST_F(SessionPlayerVoiceTest, APushToTalkButtonOpensAfterAQuarterSecondHoldAndAShortPressNever)
{
    Game_InfoProvider::SetPushToTalk(1);
    OrvexSessionPlayer* me = Make(true);
    Frame();
    EXPECT_TRUE(me->isMuted);
    EXPECT_FALSE(Transmitting());

    // A short press: two frames held, then released.
    me->OnLeftTriggerPressed();
    Frame(2);
    EXPECT_FALSE(Transmitting());
    // A hold above zero proves that the press was counted, so the gate is shut for lack of time
    // and not because the button was ignored.
    EXPECT_GT(me->lastTriggerHold, 0.0f);
    me->OnLeftTriggerRelease();
    EXPECT_EQ(me->lastTriggerHold, 0.0f) << "the release resets the hold";
    // Three frames would be enough to open the gate if the released button still counted.
    Frame(3);
    EXPECT_FALSE(Transmitting());

    // Held long enough: opens in the third frame.
    me->OnLeftTriggerPressed();
    Frame(2);
    EXPECT_FALSE(Transmitting());
    Frame();
    EXPECT_TRUE(Transmitting());
    EXPECT_FALSE(me->isMuted);
    // No frame is stepped before the checks: the release handler itself must shut the gate and set
    // isMuted.
    me->OnLeftTriggerRelease();
    EXPECT_FALSE(Transmitting());
    EXPECT_TRUE(me->isMuted);
}

// Runs every button under every setting: 1 is both triggers, 2 both grips, 3 the left trigger, 4
// the right trigger. Trigger and grip of one side share one flag, leftGripDown or rightGripDown,
// so the left column tells which flag to read.
TEST_F(SessionPlayerVoiceTest, WhichButtonsTalkAndWhichFireThePowerupFollowTheirSettings)
{
    using Handler = void (OrvexSessionPlayer::*)();
    struct Button {
        const char* name;
        Handler press;
        bool left;
    };
    const std::vector<Button> buttons = {
        {"left trigger", &OrvexSessionPlayer::OnLeftTriggerPressed, true},
        {"right trigger", &OrvexSessionPlayer::OnRightTriggerPressed, false},
        {"left grip", &OrvexSessionPlayer::OnLeftGripPressed, true},
        {"right grip", &OrvexSessionPlayer::OnRightGripPressed, false},
    };
    // For each setting 1..4, which of the four buttons answer to it.
    const std::vector<std::vector<bool>> answers = {{true, true, false, false},
                                                    {false, false, true, true},
                                                    {true, false, false, false},
                                                    {false, true, false, false}};
    OrvexSessionPlayer* me = Make(true);
    auto* driver = engine::GameObject::Create("Driver")->AddComponent<FakeDriver>();
    // Settings start at 1 and rows at 0. Setting 3 with the left grip reads answers[2][2], which
    // is false: the flag must stay clear and the power-up count unchanged.
    for (int setting = 1; setting <= 4; ++setting) {
        for (std::size_t b = 0; b < buttons.size(); ++b) {
            const std::string what = std::string(buttons[b].name) + " with setting " + std::to_string(setting);
            Game_InfoProvider::SetPushToTalk(setting);
            // Both settings get the same number, so one table row gives the expected answer for
            // talking and for the power-up.
            Game_InfoProvider::SetActivatePowerupButton(setting);
            // No release is sent between presses, so the flags are cleared by hand; otherwise an
            // earlier press would pass for this one.
            me->leftGripDown = me->rightGripDown = false;
            const int before = driver->powerups;
            (me->*buttons[b].press)();
            const bool talks = buttons[b].left ? me->leftGripDown : me->rightGripDown;
            EXPECT_EQ(talks, answers[setting - 1][b]) << what;
            EXPECT_FALSE(buttons[b].left ? me->rightGripDown : me->leftGripDown) << what;
            EXPECT_EQ(driver->powerups - before, answers[setting - 1][b] ? 1 : 0) << what;
        }
    }

    // Without a song the power-up button does nothing.
    engine::Object::DestroyImmediate(driver->gameObject());
    Game_InfoProvider::SetActivatePowerupButton(4);
    me->OnRightTriggerPressed();

    // A remote copy never answers its buttons.
    OrvexSessionPlayer* them = Make(false);
    // Under this setting the same press would set the flag on the own player, so only ownership
    // can explain a clear flag.
    Game_InfoProvider::SetPushToTalk(1);
    them->OnLeftTriggerPressed();
    EXPECT_FALSE(them->leftGripDown);
}

TEST_F(SessionPlayerVoiceTest, WithoutASettingsRecordTheRightTriggerFiresThePowerupAndTheMicrophoneIsOpen)
{
    info->orvexSettings.reset();
    // Reading the setting without a record must give 0, the open microphone, which the rest of the
    // test builds on.
    ASSERT_EQ(Game_InfoProvider::PushToTalk(), 0);
    OrvexSessionPlayer* me = Make(true);
    auto* driver = engine::GameObject::Create("Driver")->AddComponent<FakeDriver>();
    // Dropped again once the player and the driver exist, so the frame and the presses below start
    // without a record.
    info->orvexSettings.reset();
    Frame();
    EXPECT_TRUE(Transmitting()) << "open microphone from the first frame";
    EXPECT_FALSE(me->isMuted);
    me->OnRightTriggerPressed();
    me->OnLeftTriggerPressed();
    me->OnRightGripPressed();
    // Three different buttons were pressed and the count is 1: the right trigger fires, the left
    // trigger and right grip do not.
    EXPECT_EQ(driver->powerups, 1);
    EXPECT_FALSE(me->rightGripDown);
}

// Each side has its own flag, and the gate may shut only when both are clear. The order is press
// both, release right, release left.
TEST_F(SessionPlayerVoiceTest, EitherTriggerKeepsTheGateOpenUntilBothAreReleased)
{
    Game_InfoProvider::SetPushToTalk(1);
    OrvexSessionPlayer* me = Make(true);
    me->OnLeftTriggerPressed();
    me->OnRightTriggerPressed();
    Frame(3);
    ASSERT_TRUE(Transmitting());
    me->OnRightTriggerRelease();
    EXPECT_TRUE(Transmitting());
    EXPECT_FALSE(me->isMuted);
    // The release handler left the gate open; this frame checks that the regular update agrees
    // with one flag still set.
    Frame();
    EXPECT_TRUE(Transmitting());
    me->OnLeftTriggerRelease();
    EXPECT_FALSE(Transmitting());
    EXPECT_TRUE(me->isMuted);
}

// Covers the flag that a side's trigger and grip share when the setting names the grips: the
// trigger's press is ignored, but its release still clears the flag.
TEST_F(SessionPlayerVoiceTest, OnGripsATriggerReleaseClearsItsSidesFlagSoTheGripMustBeHeldAnew)
{
    Game_InfoProvider::SetPushToTalk(2);
    OrvexSessionPlayer* me = Make(true);
    // A trigger does nothing while its side's flag is not set.
    me->OnLeftTriggerPressed();
    EXPECT_FALSE(me->leftGripDown);
    me->OnLeftTriggerRelease();
    EXPECT_TRUE(me->isMuted);

    me->OnLeftGripPressed();
    Frame(3);
    ASSERT_TRUE(Transmitting());
    me->OnLeftTriggerPressed();
    me->OnLeftTriggerRelease();
    EXPECT_FALSE(Transmitting()) << "the trigger release clears the flag the grip shares";
    EXPECT_FALSE(me->leftGripDown);
    // Four frames are more than the three an opening takes, so the gate stays shut because the
    // flag is clear, not because time is short.
    Frame(4);
    EXPECT_FALSE(Transmitting()) << "the grip still held does not reopen it";

    // Only a new press sets the flag again, and its hold starts from zero, hence the three frames
    // below.
    me->OnLeftGripReleased();
    me->OnLeftGripPressed();
    Frame(3);
    EXPECT_TRUE(Transmitting());
}

// The host's mute blocks the gate without touching the button state, so lifting it needs no new
// press.
TEST_F(SessionPlayerVoiceTest, TheHostsMuteHoldsTheGateShutWhileTheButtonIsHeldAndLiftsInTheNextFrame)
{
    Game_InfoProvider::SetPushToTalk(3);
    OrvexSessionPlayer* me = Make(true);
    me->globalMuted = true;
    me->OnLeftTriggerPressed();
    // Six frames are twice what an opening takes, so only the mute can be keeping the gate shut.
    Frame(6);
    EXPECT_FALSE(Transmitting());
    EXPECT_TRUE(me->isMuted);
    EXPECT_GT(me->lastTriggerHold, 0.5f) << "the hold keeps counting";

    me->globalMuted = false;
    // One frame is enough here because the hold went on growing under the mute; a hold restarted
    // now would need three.
    Frame();
    EXPECT_TRUE(Transmitting());

    // The open microphone follows the host's mute frame by frame.
    me->OnLeftTriggerRelease();
    Game_InfoProvider::SetPushToTalk(0);
    Frame();
    EXPECT_TRUE(Transmitting());
    me->globalMuted = true;
    Frame();
    EXPECT_FALSE(Transmitting());
    EXPECT_TRUE(me->isMuted);
    me->globalMuted = false;
    Frame();
    EXPECT_TRUE(Transmitting());
}

// ForceMuteMe shuts the gate for a song and ForceUnMuteMe brings back the earlier state, unless
// the host has muted the player since. Each case must therefore begin with the gate open.
TEST_F(SessionPlayerVoiceTest, LobbyOnlyVoiceIsOffForTheSongAndRestoredAfterUnlessTheHostMutedMeanwhile)
{
    Game_InfoProvider::SetVoiceChat(1);
    OrvexSessionPlayer* me = Make(true);
    Frame();
    ASSERT_TRUE(Transmitting());

    struct Case {
        const char* what;
        bool hostMutes;
        bool transmitsAfter;
    };
    for (const Case& c : {Case{"left alone", false, true}, Case{"muted by the host", true, false}}) {
        auto* driver = engine::GameObject::Create("Driver")->AddComponent<FakeDriver>();
        me->ForceMuteMe();
        EXPECT_FALSE(Transmitting()) << c.what;
        me->globalMuted = c.hostMutes;
        // Clears the flag by hand, then steps frames and calls SetRecorderStatus: three ways to
        // reopen the gate, none of which may work during the song.
        me->isMuted = false;
        Frame(3);
        me->SetRecorderStatus();
        EXPECT_FALSE(Transmitting()) << c.what << ": nothing reopens it during the song";
        // The restore is asked for while the driver still exists, so it must not wait for the song
        // to be gone.
        me->ForceUnMuteMe();
        EXPECT_EQ(Transmitting(), c.transmitsAfter) << c.what;
        engine::Object::DestroyImmediate(driver->gameObject());
        // Lifts the mute of the second case and steps a frame, so what follows starts from an open
        // gate again.
        me->globalMuted = false;
        Frame();
    }

    // A player who was not transmitting before the song is not after it.
    Game_InfoProvider::SetPushToTalk(1);
    // With a talk button set and none held, this call shuts the gate at once. The mute and unmute
    // pair below then has a shut gate to remember and must leave it shut.
    me->NormalizeMe();
    EXPECT_FALSE(Transmitting());
    EXPECT_TRUE(me->isMuted);
    me->ForceMuteMe();
    me->ForceUnMuteMe();
    EXPECT_FALSE(Transmitting());
}

// Speaking is set by hand on the voice views. A fade of 0.5 starts the dip and 1.0 ends it, and
// fadedMusic remembers that a dip is open.
TEST_F(SessionPlayerVoiceTest, TheMusicDipsWhileAnotherPlayerSpeaksFromTheDriverInASongAndTheMenuOtherwise)
{
    Game_InfoProvider::SetPushToTalk(1);
    OrvexSessionPlayer* me = Make(true);
    OrvexSessionPlayer* them = Make(false);
    OrvexSessionPlayer* muted = Make(false);
    auto* menu = engine::GameObject::Create("Menu")->AddComponent<FakeMenu>();
    Frame();
    EXPECT_TRUE(menu->fades.empty());

    // A room-wide muted player is not heard: no dip.
    muted->voiceView->isSpeaking = true;
    muted->globalMuted = true;
    Frame(2);
    EXPECT_TRUE(menu->fades.empty());

    // Another player talks: one dip, though this player's own gate is shut.
    them->voiceView->isSpeaking = true;
    // Three frames of speech must give a single entry: the fade is sent when speech starts, not
    // once per frame.
    Frame(3);
    EXPECT_EQ(menu->fades, std::vector<float>{0.5f});
    EXPECT_TRUE(me->fadedMusic);
    them->voiceView->isSpeaking = false;
    Frame(2);
    EXPECT_EQ(menu->fades, (std::vector<float>{0.5f, 1.0f}));
    EXPECT_FALSE(me->fadedMusic);

    // In a song the driver's music dips instead.
    auto* driver = engine::GameObject::Create("Driver")->AddComponent<FakeDriver>();
    // The menu object still exists, so its list staying at two entries shows that the driver is
    // chosen over it during a song.
    me->inGame = true;
    them->voiceView->isSpeaking = true;
    Frame();
    them->voiceView->isSpeaking = false;
    Frame(2);
    EXPECT_EQ(driver->fades, (std::vector<float>{0.5f, 1.0f}));
    EXPECT_EQ(menu->fades.size(), 2u);

    // The handlers themselves: the own gate shut or the host's mute stop the start.
    me->isMuted = true;
    me->OnStartSpeaking();
    EXPECT_FALSE(me->fadedMusic);
    me->isMuted = false;
    me->OnStartSpeaking();
    EXPECT_TRUE(me->fadedMusic);
    me->OnStopSpeaking();
    // The second stop finds fadedMusic already false, so the driver gets one 1.0 and not two.
    me->OnStopSpeaking();
    EXPECT_EQ(driver->fades, (std::vector<float>{0.5f, 1.0f, 0.5f, 1.0f})) << "a stop without a dip does nothing";
}

}  // namespace

namespace {

TEST_F(SessionPlayerVoiceTest, TheSpeakerIconShowsExactlyWhileItsPlayerIsHeardAndOnlyWhileConnected)
{
    OrvexSessionPlayer* them = Make(false);
    // Passing true includes inactive children, which matters because the responder is switched on
    // only further down.
    auto* responder = them->gameObject()->GetComponentInChildren<orvex::VoiceActivityResponder>(true);
    ASSERT_NE(responder, nullptr);
    ASSERT_EQ(responder->voiceView.get(), them->voiceView.get());
    engine::SpriteRenderer* icon = responder->speakerActivitySprite.get();
    ASSERT_NE(icon, nullptr);
    // The tag holding the icon shows in the menu room; here it is lit by hand.
    responder->gameObject()->SetActive(true);
    // The parent is switched on too, because a component counts as active only when all objects
    // above it are.
    responder->transform()->parent()->gameObject()->SetActive(true);
    ASSERT_TRUE(responder->isActiveAndEnabled());

    // The sequence ends on true, so the icon is lit when the connection is dropped below.
    for (bool speaking : {true, false, true}) {
        them->voiceView->isSpeaking = speaking;
        Frame();
        EXPECT_EQ(icon->enabled(), speaking);
    }
    // Without a connection the icon stays as it was.
    engine::RoomService::Instance().Disconnect();
    engine::RoomService::Instance().DispatchCallbacks();
    // While connected, this change would put the icon out in the next frame; a lit icon shows that
    // the update was skipped.
    them->voiceView->isSpeaking = false;
    Frame();
    EXPECT_TRUE(icon->enabled());
}

}  // namespace
