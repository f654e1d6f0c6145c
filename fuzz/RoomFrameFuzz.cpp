// A frame from the room server: a frame, or nothing with a reason; never an
// exception. A body that reads packs to bytes that read and pack the same.

#include "engine/services/RoomWire.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    std::string why;
    auto frame = engine::roomwire::ReadFrame(data, size, &why);
    if (!frame || frame->type.empty()) return 0;
    auto bytes = engine::roomwire::Pack(frame->body);
    auto again = engine::roomwire::Unpack(bytes.data(), bytes.size(), &why);
    if (!again || engine::roomwire::Pack(*again) != bytes) std::abort();
    return 0;
}
