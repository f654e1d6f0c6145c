// A versus message as the client reads it: any bytes read as a packet; a
// room body reads whole or raises the one BSON error, and a room that read
// writes a document that reads back to the same bytes; the same bytes as a
// master-server list read or raise its one error.

#include "fuzz/FuzzSupport.h"
#include "versus/MasterServerReply.h"
#include "versus/Room.h"
#include "versus/types/BSONSerializer.h"
#include "versus/types/Packet.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using namespace orvex::Versus::Types;
    const Packet packet = Packet::FromMessage({data, size});
    (void)packet.GetData<std::int32_t>();
    (void)packet.GetData<bool>();
    try {
        const auto room = BSONSerializer::Deserialize<orvex::Versus::Room>(packet.Data);
        const engine::Bytes written = BSONSerializer::Serialize(room);
        const auto again = BSONSerializer::Deserialize<orvex::Versus::Room>(written);
        if (BSONSerializer::Serialize(again) != written) orvex::fuzz::Fail("a room's own document does not read back");
    } catch (const BSONError&) {
    }
    try {
        (void)orvex::Versus::MasterServerReply::ReadRooms(std::string(orvex::fuzz::AsText(data, size)));
    } catch (const orvex::Versus::MasterServerReplyError&) {
    }
    return 0;
}
