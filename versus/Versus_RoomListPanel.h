#pragma once

#include "versus/types/MasterServerModels.h"

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Handle.h"
#include "engine/core/Routine.h"
#include "engine/core/Transform.h"

#include <optional>
#include <string>
#include <vector>

namespace orvex {

// The versus room list: while enabled it listens for the manager's room
// lists and asks the master server for one shortly after it opens; each list
// rebuilds its cells on the main thread.
class Versus_RoomListPanel : public engine::Behaviour {
public:
    // --- scene values ---
    engine::Handle<engine::Transform> m_ScrollContent;
    engine::Handle<engine::GameObject> m_RoomPrefab;

    Versus_RoomListPanel() = default;
    Versus_RoomListPanel(const Versus_RoomListPanel& other);

    void LoadRoomsFromMaster();
    void CreateRoom(const std::string& name, const std::optional<std::string>& password);
    void Disconnect();
    // One cell per room, in place of the cells shown.
    void UpdateRooms(const std::vector<Versus::Types::RoomModel>& rooms);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    engine::Routine LoadAfterOpening();

    engine::Event<const std::vector<Versus::Types::RoomModel>&>::Token m_token{};
    bool m_listening = false;
};

}  // namespace orvex
