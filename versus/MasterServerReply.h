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

// The master server's JSON lists. Keys match the record's property names
// without regard to case; a missing or null key leaves the default, a value
// of the wrong kind raises MasterServerReplyError, as does a body that is not
// a JSON array.
namespace MasterServerReply {
std::vector<Types::RoomModel> ReadRooms(const std::string& body);
std::vector<Types::ServerModel> ReadServers(const std::string& body);
}  // namespace MasterServerReply

}  // namespace orvex::Versus
