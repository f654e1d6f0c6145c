#pragma once

#include "versus/Client.h"
#include "versus/Room.h"
#include "versus/types/MasterServerModels.h"
#include "versus/types/Packet.h"
#include "versus/voip/Versus_VOIPListener.h"
#include "versus/voip/Versus_VOIPPlayManager.h"

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Handle.h"
#include "engine/core/Routine.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace orvex {

// The versus mode's one manager, kept across scene loads: it asks the
// game's master server for rooms and game servers, owns the local versus
// client, hands the client's events to the menus and sends the room and
// level packets. The client's transport is empty in this build, so every
// operation that needs a ready client does nothing; the master-server
// requests work.
class Versus_Manager : public engine::Behaviour {
public:
    static inline Versus_Manager* s_Instance = nullptr;

    // --- scene values ---
    std::string m_MasterServerURL = "http://127.0.0.1:10193";
    engine::Handle<Versus::VoIP::Versus_VOIPListener> Listener;
    engine::Handle<Versus::VoIP::Versus_VOIPPlayManager> PlayManager;

    engine::Event<const std::vector<Versus::Types::RoomModel>&> OnRoomsLoaded;
    engine::Event<> OnRoomLoadFailure;
    engine::Event<> ClientConnected;
    engine::Event<Versus::Room&> OnRoomJoin;
    engine::Event<Versus::Room&> OnRoomStateChanged;
    engine::Event<const std::string&> OnRoomCreateFailure;
    engine::Event<bool, const std::string&> OnDisconnect;

    // Makes the client (a transport in a later build; tests script one).
    using ClientFactory = std::function<std::unique_ptr<Versus::Client>(std::string id, std::string name)>;
    static void SetClientFactory(ClientFactory factory);

    Versus_Manager() = default;
    Versus_Manager(const Versus_Manager& other);

    bool IsConnected() const { return _client && _client->IsConnected(); }
    bool IsReady() const { return _client && _client->IsReady(); }
    bool IsInGame() const { return _client && _client->InGame; }
    bool IsSetAsReady() const { return _client && _client->CheckIsSetAsReady(); }
    Versus::Room* GetRoom() const { return _client ? _client->GetRoom() : nullptr; }
    Versus::Client* GetClient() const { return _client.get(); }

    void LoadRoomsFromMaster();
    void CreateRoom(const std::string& name, const std::optional<std::string>& password);
    void JoinRoom(const Versus::Types::RoomModel& room, const std::optional<std::string>& password);
    void Disconnect();

    void Send(Versus::Types::PacketType type);
    void Send(const Versus::Types::Packet& packet);
    void RequestRoomState();
    void SendCurrentLevel(const std::optional<std::string>& trackName);
    void KickPlayer(const Versus::Types::BaseClient& client, const std::optional<std::string>& reason);
    void MutePlayer(const Versus::Types::BaseClient& client, bool muted);
    void MutePlayer(const Versus::Types::BaseClient& client) { MutePlayer(client, true); }
    void UnmutePlayer(const Versus::Types::BaseClient& client) { MutePlayer(client, false); }
    void ToggleReadyState();
    void PlayStage();
    void SetStartLevel();
    void PauseLevel() { PauseLevelState(true); }
    void UnpauseLevel() { PauseLevelState(false); }
    void PauseLevelState(bool paused);
    // Sends nothing: the server has no restart of its own.
    void RestartLevel() {}
    void SetQuitLevelState();
    void ExitLevel();
    void SetFinishLevelState(const Versus::Types::GameStatsPacket& stats);

    void InitClient();

protected:
    void Awake() override;
    void OnDestroy() override;
    void OnApplicationQuit() override;

private:
    engine::Routine LoadRooms();
    engine::Routine CreateRoomRoutine(std::string name, std::optional<std::string> password);
    bool OwnedByLocalUser(const Versus::Room& room) const;
    // The room's owner may not be kicked or muted.
    bool IsRoomOwner(const Versus::Types::BaseClient& client) const;

    std::unique_ptr<Versus::Client> _client;
    engine::Event<>::Token m_initToken{};
    bool m_listening = false;
};

}  // namespace orvex
