// Room voice between the game and another player on the room server: the
// peer's voice plays at its copy's head, marks it speaking and dips the
// menu's music while it lasts.
#include "RoomFixture.h"
#include "VoiceSceneFakes.h"

#include "engine/audio/Microphone.h"
#include "engine/services/VoiceClient.h"
#include "state/InfoProviderSettings.h"

#include <cmath>
#include <numbers>

namespace {

using namespace roomfixture;
using orvex::OrvexSessionPlayer;

using voicefakes::FakeMenu;

// Adds nothing to the room fixture; it gives these tests a suite name of their own.
class SessionVoiceNetworkTest : public RoomTest {};

// Follows one voice from the peer's microphone to the head of its copy, then to the speaking flag
// and the menu's fade, and back again when the peer stops.
TEST_F(SessionVoiceNetworkTest, APeersVoicePlaysAtItsHeadMarksItSpeakingAndDipsTheMenuMusicMeanwhile)
{
    // This client's gate stays shut, so only the peer takes the microphone.
    orvex::InfoProviderSettings::SetPushToTalk(1);
    OrvexSessionPlayer* me = MakeOwnPlayer();
    ASSERT_NE(me, nullptr);
    EXPECT_TRUE(rooms().voiceConnected()) << "the game joined the room's voice with the room";
    Peer& peer = AddPeer("peer");
    engine::VoiceClient peerVoice(*peer.client);
    ASSERT_TRUE(peerVoice.ConnectAndJoinRoom());
    const int view = peer.MakePlayer(json::array({"peer", false}));
    // The copy arrives over the network, so the test polls for it before looking it up.
    ASSERT_TRUE(Until([&] { return CopyOf(view) != nullptr; }));
    OrvexSessionPlayer* them = CopyOf(view);
    auto* menu = engine::GameObject::Create("Menu")->AddComponent<FakeMenu>();

    // Feeds a 440 Hz tone. The phase comes from the absolute sample index, first + i, so
    // consecutive blocks join without a jump.
    engine::Microphone::SetInput([](std::span<float> samples, std::int64_t first, int rate) {
        for (std::size_t i = 0; i < samples.size(); ++i)
            samples[i] =
                static_cast<float>(0.4 * std::sin(2 * std::numbers::pi * 440 * static_cast<double>(first + i) / rate));
    });
    peerVoice.SetTransmitEnabled(true);
    // The peer's voice client is separate from the game's, so each poll below has to update it by
    // hand or no sound is sent.
    auto peerFrame = [&] { peerVoice.Update(1.0 / 60.0); };
    ASSERT_TRUE(Until([&] {
        peerFrame();
        return them->speaking;
    }));
    EXPECT_FALSE(me->speaking) << "the own copy records only while it transmits";
    engine::AudioSource* head = them->HeadAudioSource();
    EXPECT_EQ(head->clip(), rooms().voice()->StreamClip(peer->localPlayer().actorNumber));
    EXPECT_TRUE(head->isPlaying());
    // The fade may come later than the speaking flag, so it gets its own wait.
    ASSERT_TRUE(Until([&] {
        peerFrame();
        return !menu->fades.empty();
    }));
    EXPECT_EQ(menu->fades, std::vector<float>{0.5f});
    EXPECT_TRUE(me->fadedMusic);

    peerVoice.SetTransmitEnabled(false);
    // Waits for both the cleared flag and the second fade, since either may come first.
    ASSERT_TRUE(Until([&] {
        peerFrame();
        return !them->speaking && menu->fades.size() == 2;
    }));
    EXPECT_EQ(menu->fades.back(), 1.0f);
    EXPECT_FALSE(me->fadedMusic);
}

}  // namespace
