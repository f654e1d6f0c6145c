#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/services/RoomService.h"

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class NetworkRoomClient;
class OpusVoiceEncoder;

// Room voice on the room client's own connection. Once joined, the recorder
// takes the microphone stand-in in 20 ms frames of 48 kHz mono while its
// transmit switch is on, encodes them with Opus and sends them to the room;
// the server stamps each with its sender, hands it to the others that
// joined voice and drops it for a player on the room's muted list. Each
// heard player's frames decode into a short jitter buffer that a streamed
// clip plays from (StreamClip), so the source that plays it applies its own
// volume, mute and spatialisation.
//
// Main thread only: the room client hands frames over at its dispatch, and
// Update runs once a frame.
class VoiceClient : public RoomCallbacks {
public:
    static constexpr int kSampleRate = 48000;
    static constexpr int kFrameSamples = 960;
    // A frame over this is no voice frame: dropped.
    static constexpr std::size_t kMaxFrameBytes = 4096;
    // A heard frame at or over this level (RMS) is speech.
    static constexpr float kSpeakingLevel = 0.01f;
    // How long a speech frame keeps its sender speaking.
    static constexpr double kSpeakingHoldSeconds = 0.25;
    // Frames a stream gathers before it plays, and at most keeps: enough to
    // ride out uneven delivery, short enough to stay a conversation.
    static constexpr int kJitterFrames = 3;
    static constexpr int kMaxBufferedFrames = 10;

    // `microphone`: the capture device ("" the first one).
    explicit VoiceClient(NetworkRoomClient& room, std::string microphone = {});
    ~VoiceClient() override;
    VoiceClient(const VoiceClient&) = delete;
    VoiceClient& operator=(const VoiceClient&) = delete;

    // Joins the voice of the room the client is in (again, after a
    // Disconnect); false outside a room.
    bool ConnectAndJoinRoom();
    void Disconnect();
    // Joined, and still in that room.
    bool isJoined() const;

    // The recorder's transmit switch.
    void SetTransmitEnabled(bool on);
    bool transmitEnabled() const { return m_transmit; }
    // The recorder itself: started while connected to the room service
    // (the game starts it on connecting and stops it on disconnecting), so
    // no microphone is read without a connection. Started when made.
    void SetRecorderStarted(bool on);
    bool recorderStarted() const { return m_recorderStarted; }
    // The microphone goes to the room now: the recorder started, joined,
    // with transmission on.
    bool isRecording() const { return m_recorderStarted && m_transmit && isJoined(); }

    // Once a frame: sends the microphone's whole frames while recording and
    // moves the clock that speaking states age by.
    void Update(double deltaSeconds);

    // A recent speech frame came from this actor.
    bool IsSpeaking(int actor) const;
    // The clip that plays this actor's voice (made on first ask): streamed,
    // mono, 48 kHz, to be played looping.
    AudioClipPtr StreamClip(int actor);
    // Decoded samples waiting in the actor's jitter buffer.
    std::size_t BufferedSamples(int actor) const;

    struct Counters {
        int sent = 0;
        int received = 0;
        // Over size, not decoding, out of order, or heard while not joined.
        int dropped = 0;
    };
    const Counters& counters() const { return m_counters; }

    // RoomCallbacks: entering a room joins its voice, leaving it leaves
    // voice; a player's stream goes with the player.
    void OnJoinedRoom() override;
    void OnLeftRoom() override;
    void OnPlayerLeftRoom(const RoomPlayer& player) override;

private:
    struct Stream;
    void OnFrame(const nlohmann::json& body);
    void StartMicrophone();
    void StopMicrophone();
    void Record();
    Stream& StreamOf(int actor);

    NetworkRoomClient& m_room;
    std::string m_microphone;
    bool m_joined = false;
    bool m_transmit = false;
    bool m_recorderStarted = true;
    double m_now = 0;
    std::uint32_t m_sequence = 0;

    AudioClipPtr m_micClip;
    int m_micRead = 0;
    std::vector<float> m_pending;
    std::unique_ptr<OpusVoiceEncoder> m_encoder;

    std::map<int, std::shared_ptr<Stream>> m_streams;
    Counters m_counters;
};

}  // namespace engine
