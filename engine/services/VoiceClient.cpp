#include "engine/services/VoiceClient.h"

#include "engine/audio/Microphone.h"
#include "engine/audio/OpusCodec.h"
#include "engine/services/NetworkRoomClient.h"

#include <algorithm>
#include <cmath>
#include <deque>
#include <span>

namespace engine {

namespace {
constexpr const char* kJoinMessage = "vjoin";
constexpr const char* kFrameMessage = "vf";
// The microphone clip the recorder reads round: a second is far more than
// one frame's time.
constexpr int kMicSeconds = 1;
}  // namespace

// One heard player: its decoder, its jitter buffer and its speech clock.
struct VoiceClient::Stream {
    OpusVoiceDecoder decoder;
    std::deque<float> buffer;
    bool playing = false;  // primed: the buffer is being played from
    bool heardAny = false;
    std::uint32_t lastSequence = 0;
    double lastSpeech = -1e9;
    // Held by the sources that play it; its reader holds this stream.
    std::weak_ptr<AudioClip> clip;

    void Push(std::span<const float> samples)
    {
        buffer.insert(buffer.end(), samples.begin(), samples.end());
        const std::size_t most = static_cast<std::size_t>(kMaxBufferedFrames) * kFrameSamples;
        // Behind by too much: the oldest goes, so the voice stays current.
        if (buffer.size() > most) buffer.erase(buffer.begin(), buffer.begin() + (buffer.size() - most));
    }

    void Read(std::span<float> out)
    {
        if (!playing && buffer.size() >= static_cast<std::size_t>(kJitterFrames) * kFrameSamples) playing = true;
        std::size_t n = 0;
        if (playing) {
            n = std::min(out.size(), buffer.size());
            std::copy_n(buffer.begin(), n, out.begin());
            buffer.erase(buffer.begin(), buffer.begin() + static_cast<std::ptrdiff_t>(n));
            // Ran dry: gather a few frames again before going on.
            if (buffer.empty()) playing = false;
        }
        std::fill(out.begin() + static_cast<std::ptrdiff_t>(n), out.end(), 0.0f);
    }
};

VoiceClient::VoiceClient(NetworkRoomClient& room, std::string microphone)
    : m_room(room),
      m_microphone(std::move(microphone))
{
    m_room.AddCallbackTarget(this);
    m_room.SetMessageHandler(kFrameMessage, [this](const nlohmann::json& body) { OnFrame(body); });
}

VoiceClient::~VoiceClient()
{
    StopMicrophone();
    m_room.SetMessageHandler(kFrameMessage, {});
    m_room.RemoveCallbackTarget(this);
}

bool VoiceClient::ConnectAndJoinRoom()
{
    if (!m_room.inRoom()) return false;
    if (!m_joined && !m_room.SendMessage(kJoinMessage, true)) return false;
    m_joined = true;
    return true;
}

void VoiceClient::Disconnect()
{
    if (m_joined && m_room.inRoom()) m_room.SendMessage(kJoinMessage, false);
    m_joined = false;
    StopMicrophone();
    m_streams.clear();
}

bool VoiceClient::isJoined() const { return m_joined && m_room.inRoom(); }

void VoiceClient::SetTransmitEnabled(bool on)
{
    m_transmit = on;
    if (!on) StopMicrophone();
}

void VoiceClient::SetRecorderStarted(bool on)
{
    m_recorderStarted = on;
    if (!on) StopMicrophone();
}

void VoiceClient::OnJoinedRoom()
{
    // A new connection, also after a lost one that never said the room was
    // left: the server knows nothing of this client's voice yet.
    m_joined = false;
    m_streams.clear();
    ConnectAndJoinRoom();
}

void VoiceClient::OnLeftRoom()
{
    // The server forgets voice with the connection.
    m_joined = false;
    StopMicrophone();
    m_streams.clear();
}

void VoiceClient::OnPlayerLeftRoom(const RoomPlayer& player) { m_streams.erase(player.actorNumber); }

// --- sending ---

void VoiceClient::StartMicrophone()
{
    m_micClip = Microphone::Start(m_microphone, true, kMicSeconds, kSampleRate);
    m_micRead = 0;
    m_pending.clear();
    if (!m_encoder) m_encoder = std::make_unique<OpusVoiceEncoder>();
}

void VoiceClient::StopMicrophone()
{
    if (!m_micClip) return;
    Microphone::End(m_microphone);
    m_micClip.reset();
    m_pending.clear();
}

void VoiceClient::Update(double deltaSeconds)
{
    if (deltaSeconds > 0) m_now += deltaSeconds;
    if (!isRecording()) {
        StopMicrophone();
        return;
    }
    if (!m_micClip || !Microphone::IsRecording(m_microphone)) {
        // Starts now; its first samples come with the next mixer step.
        StartMicrophone();
        return;
    }
    Record();
}

void VoiceClient::Record()
{
    const int length = m_micClip->samples();
    const int written = Microphone::GetPosition(m_microphone);
    const int fresh = (written - m_micRead + length) % length;
    if (fresh > 0) {
        const std::size_t at = m_pending.size();
        m_pending.resize(at + static_cast<std::size_t>(fresh));
        m_micClip->GetData(std::span<float>(m_pending.data() + at, static_cast<std::size_t>(fresh)), m_micRead);
        m_micRead = written;
    }
    std::size_t used = 0;
    while (m_pending.size() - used >= static_cast<std::size_t>(kFrameSamples)) {
        std::vector<std::uint8_t> packet =
            m_encoder->Encode(std::span<const float>(m_pending.data() + used, static_cast<std::size_t>(kFrameSamples)));
        used += kFrameSamples;
        if (packet.empty()) continue;
        if (m_room.SendMessage(kFrameMessage,
                               nlohmann::json::array({m_sequence, nlohmann::json::binary(std::move(packet))})))
            ++m_counters.sent;
        ++m_sequence;
    }
    m_pending.erase(m_pending.begin(), m_pending.begin() + static_cast<std::ptrdiff_t>(used));
}

// --- hearing ---

VoiceClient::Stream& VoiceClient::StreamOf(int actor)
{
    auto& slot = m_streams[actor];
    if (!slot) slot = std::make_shared<Stream>();
    return *slot;
}

void VoiceClient::OnFrame(const nlohmann::json& body)
{
    // [sender's actor, sequence, Opus packet], as the server stamps it.
    if (!body.is_array() || body.size() != 3 || !body[0].is_number_integer() || !body[1].is_number_unsigned() ||
        !body[2].is_binary()) {
        ++m_counters.dropped;
        return;
    }
    const int actor = body[0].get<int>();
    const auto& packet = body[2].get_binary();
    if (!isJoined() || actor == m_room.localPlayer().actorNumber || packet.size() > kMaxFrameBytes) {
        ++m_counters.dropped;
        return;
    }
    Stream& stream = StreamOf(actor);
    const auto sequence = body[1].get<std::uint32_t>();
    if (stream.heardAny && sequence <= stream.lastSequence) {
        // Late or repeated: its time has passed.
        ++m_counters.dropped;
        return;
    }
    std::vector<float> decoded(kFrameSamples);
    const int n = stream.decoder.Decode(std::span<const std::uint8_t>(packet.data(), packet.size()), decoded);
    if (n <= 0) {
        ++m_counters.dropped;
        return;
    }
    if (stream.heardAny) {
        // A frame or two lost on the way: the codec fills their time.
        const std::uint32_t lost = std::min<std::uint32_t>(sequence - stream.lastSequence - 1, 2);
        std::vector<float> filler(kFrameSamples);
        for (std::uint32_t i = 0; i < lost; ++i) {
            if (stream.decoder.Conceal(filler) > 0) stream.Push(filler);
        }
    }
    stream.heardAny = true;
    stream.lastSequence = sequence;
    stream.Push(std::span<const float>(decoded.data(), static_cast<std::size_t>(n)));
    double energy = 0;
    for (int i = 0; i < n; ++i) energy += static_cast<double>(decoded[i]) * decoded[i];
    if (std::sqrt(energy / n) >= kSpeakingLevel) stream.lastSpeech = m_now;
    ++m_counters.received;
}

bool VoiceClient::IsSpeaking(int actor) const
{
    auto it = m_streams.find(actor);
    return isJoined() && it != m_streams.end() && m_now - it->second->lastSpeech <= kSpeakingHoldSeconds;
}

AudioClipPtr VoiceClient::StreamClip(int actor)
{
    Stream& stream = StreamOf(actor);
    AudioClipPtr clip = stream.clip.lock();
    if (!clip) {
        // The reader holds the stream: a source may outlive the player's stream.
        std::shared_ptr<Stream> held = m_streams[actor];
        clip = AudioClip::Create("Voice " + std::to_string(actor), kSampleRate, 1, kSampleRate, true,
                                 [held](std::span<float> data) { held->Read(data); });
        stream.clip = clip;
    }
    return clip;
}

std::size_t VoiceClient::BufferedSamples(int actor) const
{
    auto it = m_streams.find(actor);
    return it == m_streams.end() ? 0 : it->second->buffer.size();
}

}  // namespace engine
