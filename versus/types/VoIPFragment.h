#pragma once

#include "versus/types/Packet.h"

#include "engine/util/Bytes.h"
#include "engine/util/Json.h"

#include <cstdint>
#include <optional>
#include <string>

namespace orvex::Versus::Types {

// One piece of a player's encoded voice, numbered so the player can put
// pieces in order.
struct VoIPFragment {
    std::optional<std::string> ID;
    engine::Bytes Payload;
    std::int32_t Index = 0;

    VoIPFragment() = default;
    // A fragment of the local user's voice.
    VoIPFragment(engine::Bytes payload, std::int32_t index);

    Packet ToPacket() const;
    // The fragment a VoIPData packet with a body carries; any other packet
    // raises std::invalid_argument.
    static VoIPFragment Decode(const Packet& packet);

    bool operator==(const VoIPFragment&) const = default;
    ORVEX_JSON_FIELDS(ID, Payload, Index)
};

}  // namespace orvex::Versus::Types
