#pragma once

#include "versus/types/BSONSerializer.h"
#include "versus/types/PacketType.h"

#include "engine/util/Bytes.h"

#include <cstdint>
#include <optional>
#include <string>
#include <type_traits>

namespace orvex::Versus::Types {

// One versus message: the type byte, then the body, with no length field
// (the transport delimits messages). A body is empty, one byte for a flag,
// UTF-8 text without terminator, a 4-byte little-endian int, or a record's
// BSON document.
class Packet {
public:
    PacketType Type = PacketType::PingServer;
    engine::Bytes Data;

    Packet() = default;
    explicit Packet(PacketType type) : Type(type) {}
    Packet(PacketType type, engine::Bytes data) : Type(type), Data(std::move(data)) {}
    Packet(PacketType type, bool value) : Type(type), Data{static_cast<std::uint8_t>(value ? 1 : 0)} {}
    Packet(PacketType type, const std::string& text) : Type(type), Data(engine::toBytes(text)) {}
    // Without this a literal would pick the bool form.
    Packet(PacketType type, const char* text) : Packet(type, std::string(text ? text : "")) {}
    Packet(PacketType type, std::int32_t value);

    // A received message: an empty one reads as an empty packet (type 0, no
    // body); otherwise the first byte is the type and the rest the body.
    static Packet FromMessage(engine::ByteView message);

    engine::Bytes ToBytes() const;
    bool HasData() const { return !Data.empty(); }

    // The body as T. An empty body gives T's default; bool is the first byte,
    // text the whole body, int the first 4 bytes (a shorter body gives 0);
    // anything else is read as a BSON document of T (BSONError when it is not).
    template <class T>
    T GetData() const
    {
        if (Data.empty()) return T{};
        if constexpr (std::is_same_v<T, bool>) {
            return Data[0] != 0;
        } else if constexpr (std::is_same_v<T, std::string> || std::is_same_v<T, std::optional<std::string>>) {
            return T{std::string(engine::asText(Data))};
        } else if constexpr (std::is_same_v<T, std::int32_t>) {
            return ReadInt();
        } else {
            return BSONSerializer::Deserialize<T>(Data);
        }
    }

private:
    std::int32_t ReadInt() const;
};

}  // namespace orvex::Versus::Types
