/*
 * Builds the join and kick requests, each starting from defaults and filling only what it needs.
 * Join leaves RoomName null and Create leaves RoomID null, which tells the two apart.
 */
#include "versus/types/BaseClient.h"

#include <utility>

namespace orvex::Versus::Types {

ClientJoinRequest ClientJoinRequest::Join(std::int32_t roomID, std::optional<std::string> password)
{
    ClientJoinRequest request;
    request.RoomID = roomID;
    request.Password = std::move(password);
    return request;
}

ClientJoinRequest ClientJoinRequest::Create(std::optional<std::string> roomName, std::optional<std::string> password)
{
    ClientJoinRequest request;
    request.RoomName = std::move(roomName);
    request.Password = std::move(password);
    return request;
}

// Copies only the id and name; the other client fields stay as they are.
void ClientJoinRequest::AssignClient(const BaseClient& client)
{
    ID = client.ID;
    Username = client.Username;
}

KickRequest::KickRequest(const BaseClient& target, std::optional<std::string> reason) : Reason(std::move(reason))
{
    ID = target.ID;
    Username = target.Username;
}

}  // namespace orvex::Versus::Types
