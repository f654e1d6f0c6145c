/*
 * Converts versus messages between raw bytes and a type with its body, and packs ints byte by
 * byte, so the host's byte order plays no part.
 */
#include "versus/types/Packet.h"

namespace orvex::Versus::Types {

Packet::Packet(PacketType type, std::int32_t value) : Type(type)
{
    const auto bits = static_cast<std::uint32_t>(value);
    // Lowest byte first: 258 becomes 2, 1, 0, 0.
    for (int i = 0; i < 4; ++i) Data.push_back(static_cast<std::uint8_t>(bits >> (8 * i)));
}

Packet Packet::FromMessage(engine::ByteView message)
{
    Packet packet;
    if (message.empty()) return packet;
    // A byte that names no PacketType is kept as it is, so code that switches on Type must expect
    // unlisted values.
    packet.Type = static_cast<PacketType>(message[0]);
    packet.Data.assign(message.begin() + 1, message.end());
    return packet;
}

engine::Bytes Packet::ToBytes() const
{
    engine::Bytes bytes;
    bytes.reserve(Data.size() + 1);
    bytes.push_back(static_cast<std::uint8_t>(Type));
    bytes.insert(bytes.end(), Data.begin(), Data.end());
    return bytes;
}

std::int32_t Packet::ReadInt() const
{
    // A body cut short is no int: never read past it.
    if (Data.size() < 4) return 0;
    std::uint32_t bits = 0;
    // Widened before the shift, so a high fourth byte does not overflow a signed int.
    for (int i = 0; i < 4; ++i) bits |= static_cast<std::uint32_t>(Data[i]) << (8 * i);
    return static_cast<std::int32_t>(bits);
}

}  // namespace orvex::Versus::Types
