// Room voice: the Opus codec alone, then bare room clients with their voice
// clients against the real room server (server/). Time moves only by the
// frames the tests step; waits are on conditions, never on the clock.
#include "engine/services/VoiceClient.h"

#include "RoomServerProcess.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSpectrum.h"
#include "engine/audio/Microphone.h"
#include "engine/audio/OpusCodec.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/services/NetworkRoomClient.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <numbers>
#include <string>
#include <vector>

namespace {

using namespace engine;

constexpr double kStep = 0.02;  // one voice frame of time per engine frame

std::vector<float> Tone(int samples, double hz, double amplitude = 0.5, std::int64_t first = 0)
{
    std::vector<float> out(static_cast<std::size_t>(samples));
    for (int i = 0; i < samples; ++i)
        out[i] = static_cast<float>(amplitude *
                                    std::sin(2 * std::numbers::pi * hz * static_cast<double>(first + i) / 48000));
    return out;
}

TEST(OpusVoiceCodecTest, AToneSurvivesTheRoundTripAndWhatIsNoFrameIsRefused)
{
    OpusVoiceEncoder encoder;
    OpusVoiceDecoder decoder;
    std::vector<float> out(OpusVoiceEncoder::kFrameSamples);
    double inEnergy = 0, outEnergy = 0;
    for (int frame = 0; frame < 10; ++frame) {
        const std::vector<float> in = Tone(960, 440, 0.5, frame * 960);
        const std::vector<std::uint8_t> packet = encoder.Encode(in);
        ASSERT_FALSE(packet.empty());
        EXPECT_LT(packet.size(), VoiceClient::kMaxFrameBytes);
        ASSERT_EQ(decoder.Decode(packet, out), 960);
        if (frame < 5) continue;  // past the codec's start-up delay
        for (int i = 0; i < 960; ++i) {
            inEnergy += in[i] * in[i];
            outEnergy += out[i] * out[i];
        }
    }
    EXPECT_NEAR(std::sqrt(outEnergy / inEnergy), 1.0, 0.2);
    EXPECT_EQ(decoder.Conceal(out), 960);

    EXPECT_TRUE(encoder.Encode(Tone(480, 440)).empty()) << "half a frame";
    // Empty, a cut multi-frame packet, a 10 ms frame, a packet of no frames.
    const std::vector<std::vector<std::uint8_t>> notFrames = {
        {}, {0xff, 0xff, 0xff}, std::vector<std::uint8_t>{0xe0, 0x10, 0x20}, std::vector<std::uint8_t>{0x03, 0x00}};
    for (const auto& bytes : notFrames) EXPECT_EQ(decoder.Decode(bytes, out), -1) << bytes.size() << " bytes";
    std::vector<float> tooShort(100);
    EXPECT_EQ(decoder.Decode(encoder.Encode(Tone(960, 440)), tooShort), -1);
}

// A room client with its voice client and what it heard.
struct Talker : RoomCallbacks {
    std::unique_ptr<NetworkRoomClient> room;
    std::unique_ptr<VoiceClient> voice;
    std::vector<int> events;
    int roomPropertyUpdates = 0;

    Talker(const std::string& address, const std::string& userId) : room(std::make_unique<NetworkRoomClient>(address))
    {
        room->SetUserId(userId);
        room->SetNickName(userId);
        room->AddCallbackTarget(this);
        voice = std::make_unique<VoiceClient>(*room);
    }
    ~Talker() override
    {
        voice.reset();
        room->RemoveCallbackTarget(this);
    }
    void OnEvent(const RoomEvent& e) override { events.push_back(e.code); }
    void OnRoomPropertiesUpdate(const RoomProperties&) override { ++roomPropertyUpdates; }
    int actor() const { return room->localPlayer().actorNumber; }
};

class VoiceClientTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ResetEngine();
        Log::SetConsoleEnabled(false);
        server = std::make_unique<roomtest::RoomServerProcess>();
        ASSERT_TRUE(server->running()) << server->output();
    }
    void TearDown() override
    {
        talkers.clear();
        ResetEngine();
    }

    Talker& InRoom(const std::string& userId)
    {
        talkers.push_back(std::make_unique<Talker>(server->address(), userId));
        Talker& t = *talkers.back();
        EXPECT_TRUE(t.room->ConnectUsingSettings());
        EXPECT_TRUE(Wait([&] { return t.room->isConnected(); })) << userId;
        RoomOptions options;
        options.publishUserId = true;
        EXPECT_TRUE(t.room->JoinOrCreateRoom("voice", options));
        EXPECT_TRUE(Wait([&] { return t.room->inRoom(); })) << userId;
        return t;
    }

    // Dispatches every client until `done`; false after the failure guard.
    bool Wait(const std::function<bool()>& done)
    {
        return roomtest::WaitFor({}, [&] {
            for (auto& t : talkers) t->room->DispatchCallbacks();
            return done();
        });
    }

    // One engine frame: the microphone records and the sources mix, then
    // every voice client sends what it took.
    void Frame()
    {
        Runtime::Step(kStep);
        for (auto& t : talkers) {
            t->room->DispatchCallbacks();
            t->voice->Update(kStep);
        }
    }

    // The server has handled all `from` sent so far once `to` hears an
    // event `from` sends now: one connection's messages keep their order.
    bool Settled(Talker& from, Talker& to)
    {
        const auto before = std::count(to.events.begin(), to.events.end(), 90);
        from.room->RaiseEvent(90, nullptr, ReceiverGroup::Others, true);
        return Wait([&] { return std::count(to.events.begin(), to.events.end(), 90) > before; });
    }

    bool EveryoneSees(int players)
    {
        return Wait([&] {
            return std::all_of(talkers.begin(), talkers.end(), [&](const auto& t) {
                return t->room->inRoom() && t->room->currentRoom()->playerCount() == players;
            });
        });
    }

    std::unique_ptr<roomtest::RoomServerProcess> server;
    std::vector<std::unique_ptr<Talker>> talkers;
};

TEST_F(VoiceClientTest, AToneFromOneMicrophonePeaksAtItsPitchInTheOthersHeadSource)
{
    Talker& a = InRoom("a");
    Talker& b = InRoom("b");
    ASSERT_TRUE(EveryoneSees(2));
    // Leaving voice and joining it again.
    b.voice->Disconnect();
    EXPECT_FALSE(b.voice->isJoined());
    ASSERT_TRUE(b.voice->ConnectAndJoinRoom());
    ASSERT_TRUE(Settled(b, a));
    Microphone::SetInput([](std::span<float> samples, std::int64_t first, int) {
        const std::vector<float> tone = Tone(static_cast<int>(samples.size()), 440, 0.5, first);
        std::copy(tone.begin(), tone.end(), samples.begin());
    });

    auto* head = GameObject::Create("Head")->AddComponent<AudioSource>();
    head->setClip(b.voice->StreamClip(a.actor()));
    head->setLoop(true);
    head->Play();

    // Only a transmits; b's switch is off, so b's own voice never plays.
    a.voice->SetTransmitEnabled(true);
    EXPECT_FALSE(b.voice->isRecording());
    // Each frame waits for the one just sent to arrive, so the jitter
    // buffer is never starved by a slow machine.
    for (int frame = 0; frame < 40; ++frame) {
        const int heard = b.voice->counters().received;
        const int sent = a.voice->counters().sent;
        Frame();
        if (a.voice->counters().sent > sent) {
            ASSERT_TRUE(Wait([&] { return b.voice->counters().received > heard; }));
        }
    }
    EXPECT_GE(b.voice->counters().received, 35);
    EXPECT_EQ(b.voice->counters().dropped, 0);
    EXPECT_TRUE(a.voice->isRecording());
    EXPECT_TRUE(b.voice->IsSpeaking(a.actor()));
    EXPECT_FALSE(a.voice->IsSpeaking(b.actor()));
    EXPECT_GT(b.voice->BufferedSamples(a.actor()), 0u);
    EXPECT_LE(b.voice->BufferedSamples(a.actor()),
              static_cast<std::size_t>(VoiceClient::kMaxBufferedFrames * VoiceClient::kFrameSamples));

    std::vector<float> spectrum(1024);
    ASSERT_TRUE(head->GetSpectrumData(spectrum, 0, FFTWindow::BlackmanHarris));
    const auto peak = std::max_element(spectrum.begin(), spectrum.end()) - spectrum.begin();
    const double binHz = 48000.0 / 2 / spectrum.size();
    EXPECT_NEAR(static_cast<double>(peak) * binHz, 440.0, binHz) << "peak bin " << peak;
    EXPECT_GT(spectrum[peak], 0.1f);

    // The source's own volume applies to the voice.
    head->setMute(true);
    for (int frame = 0; frame < 5; ++frame) Frame();  // past the spectrum's window
    ASSERT_TRUE(head->GetSpectrumData(spectrum, 0, FFTWindow::BlackmanHarris));
    EXPECT_LT(*std::max_element(spectrum.begin(), spectrum.end()), 1e-6f);

    // Silence is no speech, and a switch turned off stops the frames.
    a.voice->SetTransmitEnabled(false);
    const int sent = a.voice->counters().sent;
    ASSERT_TRUE(Wait([&] { return b.voice->counters().received == sent; }));
    for (int frame = 0; frame < 20; ++frame) Frame();
    EXPECT_EQ(a.voice->counters().sent, sent);
    EXPECT_FALSE(b.voice->IsSpeaking(a.actor()));

    // A stopped recorder sends nothing, its switch on or not.
    a.voice->SetRecorderStarted(false);
    a.voice->SetTransmitEnabled(true);
    EXPECT_FALSE(a.voice->isRecording());
    for (int frame = 0; frame < 20; ++frame) Frame();
    EXPECT_EQ(a.voice->counters().sent, sent);
    a.voice->SetRecorderStarted(true);
    EXPECT_TRUE(a.voice->isRecording());
}

TEST_F(VoiceClientTest, AMutedPlayersFramesNeverReachTheOthersAndWhatDoesNotDecodeIsDropped)
{
    Talker& host = InRoom("host");
    Talker& muted = InRoom("muted");
    Talker& listener = InRoom("listener");
    Talker& outsider = InRoom("outsider");
    ASSERT_TRUE(EveryoneSees(4));
    // Each joined the room's voice with the room.
    for (Talker* t : {&host, &muted, &listener, &outsider}) EXPECT_TRUE(t->voice->isJoined());
    outsider.voice->Disconnect();
    for (Talker* t : {&host, &muted, &listener, &outsider}) ASSERT_TRUE(Settled(*t, t == &host ? listener : host));
    Microphone::SetInput([](std::span<float> samples, std::int64_t first, int) {
        const std::vector<float> tone = Tone(static_cast<int>(samples.size()), 300, 0.5, first);
        std::copy(tone.begin(), tone.end(), samples.begin());
    });

    ASSERT_TRUE(host.room->SetRoomProperties({{"com.orvex.mutedPlayers", {"muted"}}}));
    ASSERT_TRUE(Wait([&] { return muted.roomPropertyUpdates > 0; }));
    muted.voice->SetTransmitEnabled(true);
    while (muted.voice->counters().sent < 25) Frame();
    // An event sent after the frames on the same connection: once it is
    // heard, any relayed frame would have been heard before it.
    muted.room->RaiseEvent(77, nullptr, ReceiverGroup::Others, true);
    ASSERT_TRUE(Wait([&] {
        return std::count(host.events.begin(), host.events.end(), 77) == 1 &&
               std::count(listener.events.begin(), listener.events.end(), 77) == 1;
    }));
    EXPECT_EQ(host.voice->counters().received, 0);
    EXPECT_EQ(listener.voice->counters().received, 0);
    EXPECT_FALSE(listener.voice->IsSpeaking(muted.actor()));

    // Lifted: the same player is heard, except by one that never joined voice.
    ASSERT_TRUE(host.room->SetRoomProperties({{"com.orvex.mutedPlayers", nlohmann::json::array()}}));
    ASSERT_TRUE(Wait([&] { return muted.roomPropertyUpdates > 1; }));
    ASSERT_TRUE(Wait([&] {
        Frame();
        return listener.voice->counters().received >= 5 && host.voice->counters().received >= 5;
    }));
    EXPECT_EQ(outsider.voice->counters().received + outsider.voice->counters().dropped, 0);
    muted.voice->SetTransmitEnabled(false);
    ASSERT_TRUE(Settled(muted, listener)) << "every frame sent has arrived";

    // Bytes that are no Opus frame reach the listener and are dropped there.
    const int dropped = listener.voice->counters().dropped;
    const int received = listener.voice->counters().received;
    ASSERT_TRUE(
        host.room->SendMessage("vf", nlohmann::json::array({100000, nlohmann::json::binary({0xff, 0xff, 0xff})})));
    host.room->RaiseEvent(78, nullptr, ReceiverGroup::Others, true);
    ASSERT_TRUE(Wait([&] { return std::count(listener.events.begin(), listener.events.end(), 78) == 1; }));
    EXPECT_EQ(listener.voice->counters().dropped, dropped + 1);
    EXPECT_EQ(listener.voice->counters().received, received);

    // Leaving voice: nothing more is heard.
    listener.voice->Disconnect();
    EXPECT_FALSE(listener.voice->isJoined());

    // A lost connection leaves voice with the room; the rejoin joins it again.
    host.room->CutConnectionForTest();
    ASSERT_TRUE(Wait([&] { return !host.room->inRoom(); }));
    EXPECT_FALSE(host.voice->isJoined());
    ASSERT_TRUE(host.room->ReconnectAndRejoin());
    ASSERT_TRUE(Wait([&] { return host.room->inRoom(); }));
    EXPECT_TRUE(host.voice->isJoined());
    ASSERT_TRUE(Settled(host, muted));
    const int before = host.voice->counters().received;
    muted.voice->SetTransmitEnabled(true);
    ASSERT_TRUE(Wait([&] {
        Frame();
        return host.voice->counters().received >= before + 3;
    }));
}

}  // namespace
