/*
 * Computes a room's colour and finds its owner among the clients.
 */
#include "versus/types/BaseRoom.h"

#include "engine/util/Crypto.h"

namespace orvex::Versus::Types {

engine::Color RoomColor(const std::string& ownerID, const std::string& name)
{
    // Joined without a separator, so "ab" with "c" gives the same colour as "a" with "bc".
    const engine::Bytes digest = engine::crypto::md5(engine::asBytes(ownerID + name));
    return {digest[0] / 255.0f, digest[1] / 255.0f, digest[2] / 255.0f, 1.0f};
}

const BaseClient* BaseRoom::Owner() const
{
    // Two null ids compare equal, so a null OwnerID matches a client without an id.
    for (const BaseClient& client : Clients())
        if (client.ID == OwnerID) return &client;
    return nullptr;
}

}  // namespace orvex::Versus::Types
