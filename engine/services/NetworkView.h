#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/services/RoomService.h"
#include "engine/services/RoomStream.h"

#include <map>
#include <string>
#include <vector>

namespace engine {

class NetworkRoomClient;

// A component whose state streams to the other players: the owner's copy
// writes, the others read, the same items in the same order.
class StreamObserver {
public:
    virtual ~StreamObserver() = default;
    virtual void OnSerializeView(RoomStream& stream) = 0;
};

// The networked identity of an object made through the room.
class NetworkView : public Behaviour {
public:
    int viewId = 0;
    int ownerActorNumber = 0;
    int creatorActorNumber = 0;
    bool isSceneObject = false;
    nlohmann::json instantiationData;
    // Stream order: the object's StreamObserver components in the order
    // they were added, unless set otherwise.
    std::vector<StreamObserver*> observedComponents;
    // The local player's actor number, set by the scene layer.
    int localActorNumber = 0;

    bool IsMine() const { return ownerActorNumber != 0 && ownerActorNumber == localActorNumber; }
};

// The scene layer over a network room client: objects made from templates
// registered by name, on every client, with their views; each frame, owned
// views stream their observed components (10 sends a second, or every N
// frames); a received send goes to the components in order, each reading
// its own segment.
class NetworkScene : public RoomCallbacks {
public:
    explicit NetworkScene(NetworkRoomClient& client);
    ~NetworkScene() override;
    NetworkScene(const NetworkScene&) = delete;
    NetworkScene& operator=(const NetworkScene&) = delete;

    // An inactive original makes copies that are activated once their view
    // is set, so their Awake knows the owner.
    void RegisterTemplate(std::string name, GameObject* original);
    // Made here at once, on the others when the room relays it; nullptr
    // outside a room or for an unknown template.
    GameObject* Instantiate(const std::string& name, const Vector3& position, const Quaternion& rotation,
                            nlohmann::json data = nullptr, bool sceneObject = false);
    NetworkView* Find(int viewId) const;

    // A view that stands in a scene on every client (not made through the
    // room) and takes its id when the room announces a scene object of this
    // name: the master allocates the id, every client (and a later joiner)
    // binds its own view to it. Leaving the room unbinds it and keeps the object.
    void RegisterSceneView(std::string name, NetworkView* view);
    // Master only: a scene object id for the registered view; 0 when it
    // cannot be had (not the master, not in a room, no such view).
    int AllocateSceneViewID(const std::string& name);

    void SetSendRate(int sendsPerSecond)
    {
        m_interval = sendsPerSecond > 0 ? 1.0 / sendsPerSecond : 0.1;
        m_everyFrames = 0;
    }
    void SetSendEveryFrames(int frames) { m_everyFrames = frames; }
    // One frame: sends the owned views' streams when they are due.
    void Tick(double deltaTime);

    void OnInstantiate(const NetworkObjectInfo& info) override;
    void OnObjectDestroyed(int viewId) override;
    void OnOwnershipTransferred(const NetworkObjectInfo& info, int previousOwner) override;
    void OnStream(int viewId, int sender, const nlohmann::json& segments) override;
    void OnLeftRoom() override;
    void OnDisconnected(DisconnectCause) override;

private:
    GameObject* Make(const NetworkObjectInfo& info);
    void SendAll();
    void DestroyAll();

    NetworkRoomClient& m_client;
    // What the room will say of an object this client just asked it to make.
    NetworkObjectInfo MadeHere(int viewId, const std::string& name, nlohmann::json data, bool sceneObject,
                               int components) const;
    bool BindSceneView(const NetworkObjectInfo& info);
    void Unbind(NetworkView& view);
    bool IsSceneView(const NetworkView* view) const;

    std::map<std::string, GameObject*> m_templates;
    std::map<std::string, Handle<NetworkView>> m_sceneViews;
    std::map<int, Handle<NetworkView>> m_views;
    double m_interval = 0.1;
    double m_elapsed = 0;
    int m_everyFrames = 0;
    int m_frames = 0;
};

}  // namespace engine
