/*
 * Wraps libopus so that one voice frame goes in and one packet comes out, and the reverse. Each
 * object owns one codec handle, which carries history from frame to frame, so a stream's frames
 * must pass through the same object in order. A handle that could not be created stays null, and
 * calls then report failure through their return value instead of throwing.
 */
#include "engine/audio/OpusCodec.h"

#include <opus.h>

namespace engine {

namespace {
// The largest packet the encoder may write; far over what speech needs.
constexpr int kMaxPacket = 4000;
}  // namespace

struct OpusVoiceEncoder::State {
    OpusEncoder* encoder = nullptr;
    ~State()
    {
        if (encoder) opus_encoder_destroy(encoder);
    }
};

OpusVoiceEncoder::OpusVoiceEncoder(int bitrate) : m_state(std::make_unique<State>())
{
    int error = OPUS_OK;
    // One channel, matching the mono frames. The constructor does not throw on a codec error: the
    // null handle makes Encode return empty packets.
    m_state->encoder = opus_encoder_create(kSampleRate, 1, OPUS_APPLICATION_VOIP, &error);
    if (error != OPUS_OK) {
        m_state->encoder = nullptr;
        return;
    }
    opus_encoder_ctl(m_state->encoder, OPUS_SET_BITRATE(bitrate));
    // Runs repeat: no variable search that depends on timing.
    opus_encoder_ctl(m_state->encoder, OPUS_SET_COMPLEXITY(5));
}

// Defined here because unique_ptr needs the complete State to delete it, and the header only
// declares that type.
OpusVoiceEncoder::~OpusVoiceEncoder() = default;

std::vector<std::uint8_t> OpusVoiceEncoder::Encode(std::span<const float> frame)
{
    // The size must match exactly: 48000 samples a second for 20 ms is 960. Shorter input is
    // refused, not padded.
    if (!m_state->encoder || frame.size() != static_cast<std::size_t>(kFrameSamples)) return {};
    std::vector<std::uint8_t> packet(kMaxPacket);
    const opus_int32 n = opus_encode_float(m_state->encoder, frame.data(), kFrameSamples, packet.data(), kMaxPacket);
    if (n <= 0) return {};
    // Cuts the buffer to the bytes used; at 24000 bits per second a 20 ms frame averages about 60.
    packet.resize(static_cast<std::size_t>(n));
    return packet;
}

struct OpusVoiceDecoder::State {
    OpusDecoder* decoder = nullptr;
    ~State()
    {
        if (decoder) opus_decoder_destroy(decoder);
    }
};

OpusVoiceDecoder::OpusVoiceDecoder() : m_state(std::make_unique<State>())
{
    int error = OPUS_OK;
    m_state->decoder = opus_decoder_create(OpusVoiceEncoder::kSampleRate, 1, &error);
    if (error != OPUS_OK) m_state->decoder = nullptr;
}

OpusVoiceDecoder::~OpusVoiceDecoder() = default;

int OpusVoiceDecoder::Decode(std::span<const std::uint8_t> packet, std::span<float> out)
{
    // An empty packet is an error here; a lost one goes through Conceal.
    if (!m_state->decoder || packet.empty() || out.size() < static_cast<std::size_t>(OpusVoiceEncoder::kFrameSamples))
        return -1;
    // A packet longer than one frame is not one of ours.
    if (opus_packet_get_nb_samples(packet.data(), static_cast<opus_int32>(packet.size()),
                                   OpusVoiceEncoder::kSampleRate) != OpusVoiceEncoder::kFrameSamples)
        return -1;
    // The length check above reads only the packet, so a refused one leaves the decoder's history
    // as it was. A 10 ms packet, 480 samples, is refused as well.
    const int n = opus_decode_float(m_state->decoder, packet.data(), static_cast<opus_int32>(packet.size()), out.data(),
                                    OpusVoiceEncoder::kFrameSamples, 0);
    return n > 0 ? n : -1;
}

int OpusVoiceDecoder::Conceal(std::span<float> out)
{
    if (!m_state->decoder || out.size() < static_cast<std::size_t>(OpusVoiceEncoder::kFrameSamples)) return -1;
    // Null data tells libopus the packet was lost. This moves the decoder's history on by one
    // frame, so call it once for each missing frame, in its place in the stream.
    const int n = opus_decode_float(m_state->decoder, nullptr, 0, out.data(), OpusVoiceEncoder::kFrameSamples, 0);
    return n > 0 ? n : -1;
}

}  // namespace engine
