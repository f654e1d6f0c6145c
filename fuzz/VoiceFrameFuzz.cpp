// Another player's voice packet: it decodes into at most one frame, or is
// refused with nothing written.

#include "engine/audio/OpusCodec.h"
#include "fuzz/FuzzSupport.h"

#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static engine::OpusVoiceDecoder decoder;
    std::vector<float> out(engine::OpusVoiceEncoder::kFrameSamples, 0.0f);
    const int samples = decoder.Decode({data, size}, out);
    if (samples > engine::OpusVoiceEncoder::kFrameSamples || samples < -1)
        orvex::fuzz::Fail("a packet gave too many samples");
    if (samples < 0 && decoder.Conceal(out) > engine::OpusVoiceEncoder::kFrameSamples)
        orvex::fuzz::Fail("concealment gave too many samples");
    return 0;
}
