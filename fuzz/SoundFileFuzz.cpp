// A user song's audio as the clip reader decodes it: an open that fails, or
// frames read from anywhere (past the end too) without reading out of bounds.

#include "engine/audio/SoundFileReader.h"
#include "fuzz/FuzzSupport.h"

#include <algorithm>
#include <memory>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    auto bytes = std::make_shared<const std::vector<std::uint8_t>>(data, data + size);
    auto reader = engine::SoundFileReader::Open(bytes);
    if (!reader) return 0;
    const auto info = (*reader)->info();
    if (info.channels <= 0 || info.frequency <= 0 || info.frames <= 0)
        orvex::fuzz::Fail("an open gave nothing playable");
    // A few blocks: the start, the end, and past it. A header may claim any
    // length, so no more than a block is ever asked at once.
    constexpr std::int64_t BLOCK = 1024;
    if (info.channels > 64) return 0;
    std::vector<float> out(static_cast<std::size_t>(BLOCK * info.channels));
    for (std::int64_t start : {std::int64_t{0}, std::max<std::int64_t>(0, info.frames - BLOCK / 2), info.frames + 10}) {
        const auto got = (*reader)->ReadFrames(start, BLOCK, out.data());
        if (got < 0 || got > BLOCK) orvex::fuzz::Fail("a read gave more frames than asked");
    }
    return 0;
}
