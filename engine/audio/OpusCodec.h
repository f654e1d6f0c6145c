#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

namespace engine {

// Opus (libopus) for voice: mono frames of 20 ms at 48 kHz, floats in
// -1..1. One encoder per talker and one decoder per heard stream: each keeps
// the state of its own stream.
class OpusVoiceEncoder {
public:
    static constexpr int kSampleRate = 48000;
    static constexpr int kFrameSamples = 960;

    // Speech at `bitrate` bits per second.
    explicit OpusVoiceEncoder(int bitrate = 24000);
    ~OpusVoiceEncoder();
    OpusVoiceEncoder(const OpusVoiceEncoder&) = delete;
    OpusVoiceEncoder& operator=(const OpusVoiceEncoder&) = delete;

    // One frame of kFrameSamples samples; empty when it is not one or the
    // codec fails.
    std::vector<std::uint8_t> Encode(std::span<const float> frame);

private:
    struct State;
    std::unique_ptr<State> m_state;
};

class OpusVoiceDecoder {
public:
    OpusVoiceDecoder();
    ~OpusVoiceDecoder();
    OpusVoiceDecoder(const OpusVoiceDecoder&) = delete;
    OpusVoiceDecoder& operator=(const OpusVoiceDecoder&) = delete;

    // One packet into `out` (at least kFrameSamples long): the samples
    // written, or -1 when the packet does not decode (nothing written).
    int Decode(std::span<const std::uint8_t> packet, std::span<float> out);
    // A lost packet: the codec's concealment of one frame.
    int Conceal(std::span<float> out);

private:
    struct State;
    std::unique_ptr<State> m_state;
};

}  // namespace engine
