/*
 * Shows one cell for each room the master server lists. Enabling the panel subscribes to the
 * manager's OnRoomsLoaded and, after a short wait, asks for the list; the answer comes back
 * through UpdateRooms, which rebuilds the cells. Without a manager the requests do nothing.
 */
#include "versus/Versus_RoomListPanel.h"

#include "versus/Versus_Manager.h"

#include "engine/core/CensusEntry.h"
#include "engine/core/GameObject.h"
#include "engine/core/MainThreadQueue.h"

namespace orvex {

// The subscription stays with the source; a copy starts out not listening and subscribes in its
// own OnEnable.
Versus_RoomListPanel::Versus_RoomListPanel(const Versus_RoomListPanel& other)
    : engine::Behaviour(other),
      m_ScrollContent(other.m_ScrollContent),
      m_RoomPrefab(other.m_RoomPrefab)
{
}

void Versus_RoomListPanel::OnEnable()
{
    if (Versus_Manager* manager = Versus_Manager::s_Instance) {
        m_token = manager->OnRoomsLoaded.Add(this, &Versus_RoomListPanel::UpdateRooms);
        m_listening = true;
    }
    // Started after subscribing, so the answer finds the handler in place.
    StartCoroutine(LoadAfterOpening());
}

void Versus_RoomListPanel::OnDisable()
{
    // The manager may be gone before the panel, and its event with it.
    if (m_listening && Versus_Manager::s_Instance) Versus_Manager::s_Instance->OnRoomsLoaded.Remove(m_token);
    m_listening = false;
}

engine::Routine Versus_RoomListPanel::LoadAfterOpening()
{
    co_await engine::WaitForSecondsRealtime{0.2f};
    LoadRoomsFromMaster();
}

void Versus_RoomListPanel::LoadRoomsFromMaster()
{
    if (Versus_Manager* manager = Versus_Manager::s_Instance) manager->LoadRoomsFromMaster();
}

void Versus_RoomListPanel::CreateRoom(const std::string& name, const std::optional<std::string>& password)
{
    if (Versus_Manager* manager = Versus_Manager::s_Instance) manager->CreateRoom(name, password);
}

void Versus_RoomListPanel::Disconnect()
{
    if (Versus_Manager* manager = Versus_Manager::s_Instance) manager->Disconnect();
}

void Versus_RoomListPanel::UpdateRooms(const std::vector<Versus::Types::RoomModel>& rooms)
{
    // The list may arrive from another thread; cells are made on the main one.
    engine::MainThreadQueue::Post([self = engine::Handle<Versus_RoomListPanel>(this), count = rooms.size()] {
        Versus_RoomListPanel* panel = self.get();
        if (!panel) return;
        engine::Transform* content = panel->m_ScrollContent.get();
        if (!content) return;
        // Counting down keeps a removal from shifting children still to be visited: with three, i
        // takes 2, 1, 0. Old cells go even when the new list is empty.
        for (std::size_t i = content->childCount(); i-- > 0;) engine::Destroy(content->GetChild(i)->gameObject());
        const engine::GameObject* prefab = panel->m_RoomPrefab.get();
        if (!prefab) return;
        // The cell keeps its local placement under the list.
        for (std::size_t i = 0; i < count; ++i) engine::GameObject::Instantiate(prefab, content, false);
    });
}

}  // namespace orvex

ENGINE_DORMANT_COMPONENT(orvex::Versus_RoomListPanel, "part of the dormant versus mode");
