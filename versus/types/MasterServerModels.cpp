/*
 * Gives the master server's records their text forms and a room's colour, which matches BaseRoom's
 * for equal owner id and name.
 */
#include "versus/types/MasterServerModels.h"

#include "versus/types/BaseRoom.h"

namespace orvex::Versus::Types {

std::string ServerModel::ToString() const { return Hostname + Path + ":" + std::to_string(Port); }

engine::Color RoomModel::Color() const { return RoomColor(Owner.ID, Name); }

std::string RoomModel::ToString() const { return Server.ToString() + ":" + std::to_string(ID); }

}  // namespace orvex::Versus::Types
