/*
 * Parses the master server's JSON text into room or server records, both through one template
 * whose error text names the list that failed. An empty array gives an empty list, not an error.
 */
#include "versus/MasterServerReply.h"

#include "engine/util/Json.h"

namespace orvex::Versus::MasterServerReply {
namespace {

template <class T>
std::vector<T> ReadList(const std::string& body, const char* what)
{
    const auto parsed = engine::json::parse(body);
    if (!parsed || !parsed->is_array())
        throw MasterServerReplyError(std::string("The ") + what + " list is not a JSON array");
    std::vector<T> list;
    engine::json::ReadReport report;
    engine::json::fromJson(*parsed, list, &report);
    // One bad entry rejects the whole list, though only the first problem is named.
    if (!report.problems.empty())
        throw MasterServerReplyError(std::string("The ") + what + " list does not read at " + report.problems.front());
    return list;
}

}  // namespace

std::vector<Types::RoomModel> ReadRooms(const std::string& body) { return ReadList<Types::RoomModel>(body, "room"); }

std::vector<Types::ServerModel> ReadServers(const std::string& body)
{
    return ReadList<Types::ServerModel>(body, "server");
}

}  // namespace orvex::Versus::MasterServerReply
