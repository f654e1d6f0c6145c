/*
 * Wraps a piece of voice in a VoIPData packet and unwraps it again through the BSON serializer.
 */
#include "versus/types/VoIPFragment.h"

#include "state/UserManager.h"

#include <stdexcept>

namespace orvex::Versus::Types {

// The local user's id is taken at construction; a default-made fragment has none until it is read.
VoIPFragment::VoIPFragment(engine::Bytes payload, std::int32_t index)
    : ID(UserManager::GetUserID()),
      Payload(std::move(payload)),
      Index(index)
{
}

Packet VoIPFragment::ToPacket() const { return Packet(PacketType::VoIPData, BSONSerializer::Serialize(*this)); }

VoIPFragment VoIPFragment::Decode(const Packet& packet)
{
    // An empty body must be refused here, as GetData would return a default fragment for it.
    if (packet.Type != PacketType::VoIPData || !packet.HasData()) throw std::invalid_argument("Not a voice packet");
    return packet.GetData<VoIPFragment>();
}

}  // namespace orvex::Versus::Types
