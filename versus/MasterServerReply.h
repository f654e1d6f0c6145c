#pragma once

#include "versus/types/MasterServerModels.h"

#include <stdexcept>
#include <string>
#include <vector>

namespace orvex::Versus {

// A master-server answer that is not the list asked for.
class MasterServerReplyError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The master server's JSON lists, read with the engine's JSON records: keys
// match the property names exactly or else without regard to case, and a
// missing or null key leaves the default. A body that is not a JSON array,
// or an entry with a value of the wrong kind, raises MasterServerReplyError:
// a list we cannot trust is not one to connect from.
namespace MasterServerReply {
std::vector<Types::RoomModel> ReadRooms(const std::string& body);
std::vector<Types::ServerModel> ReadServers(const std::string& body);
}  // namespace MasterServerReply

}  // namespace orvex::Versus
