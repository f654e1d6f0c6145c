/*
 * Keeps the objects in the scene in step with the room: callbacks from the client make, bind, hand
 * over or remove them, and Tick streams the ones owned here. A local Instantiate and the room's
 * later announcement both end in Make, which returns the object already standing under an id, so
 * the maker gets no second copy. Template copies are destroyed when their id ends, while
 * registered scene views are only unbound. m_views is the shared index from id to view, and its
 * handles are checked for null before use.
 */
#include "engine/services/NetworkView.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/services/NetworkRoomClient.h"

namespace engine {

namespace {

using Json = nlohmann::json;

// The scene layer's instantiation data: where the object stands and what
// the game gave; bare clients read "data".
Json Wrap(const Vector3& p, const Quaternion& r, Json data)
{
    // The rotation is written x, y, z, w, the order in which Make reads it back.
    return Json{{"position", {p.x, p.y, p.z}}, {"rotation", {r.x, r.y, r.z, r.w}}, {"data", std::move(data)}};
}

float At(const Json& a, std::size_t i, float fallback)
{
    // Missing, short or non-numeric input gives the fallback instead of throwing: index 2 of [1,
    // 2] fails the size check.
    return a.is_array() && i < a.size() && a[i].is_number() ? a[i].get<float>() : fallback;
}

}  // namespace

NetworkScene::NetworkScene(NetworkRoomClient& client) : m_client(client) { m_client.AddCallbackTarget(this); }

// The client keeps a raw pointer to this scene, so it must outlive the scene for this call to be
// valid.
NetworkScene::~NetworkScene() { m_client.RemoveCallbackTarget(this); }

// The original is not owned here and must stay alive while copies may be made; registering a name
// again replaces the earlier one.
void NetworkScene::RegisterTemplate(std::string name, GameObject* original) { m_templates[std::move(name)] = original; }

NetworkView* NetworkScene::Find(int viewId) const
{
    auto it = m_views.find(viewId);
    return it == m_views.end() ? nullptr : it->second.get();
}

// Stands in for the room's announcement, so that Make can run before it arrives. Creator and owner
// are both the local actor.
NetworkObjectInfo NetworkScene::MadeHere(int viewId, const std::string& name, Json data, bool sceneObject,
                                         int components) const
{
    NetworkObjectInfo info;
    info.viewId = viewId;
    info.owner = m_client.localPlayer().actorNumber;
    info.creator = info.owner;
    info.prefab = name;
    info.data = std::move(data);
    info.sceneObject = sceneObject;
    info.components = components;
    return info;
}

GameObject* NetworkScene::Instantiate(const std::string& name, const Vector3& position, const Quaternion& rotation,
                                      Json data, bool sceneObject)
{
    auto it = m_templates.find(name);
    if (it == m_templates.end() || !it->second) {
        Log::Warning("rooms: no networked template \"" + name + "\"");
        return nullptr;
    }
    // The client needs the component count before a copy exists, so it is taken from the template;
    // an empty observed list falls back to its StreamObserver components.
    auto* probe = it->second->GetComponent<NetworkView>();
    int components = probe ? static_cast<int>(probe->observedComponents.size()) : 0;
    if (probe && probe->observedComponents.empty())
        components = static_cast<int>(it->second->GetComponents<StreamObserver>().size());
    Json wrapped = Wrap(position, rotation, std::move(data));
    // The client gets its own copy of the data, which leaves wrapped intact for the move into
    // MadeHere below.
    int viewId = m_client.Instantiate(name, wrapped, components, sceneObject);
    if (viewId == 0) return nullptr;
    return Make(MadeHere(viewId, name, std::move(wrapped), sceneObject, components));
}

void NetworkScene::RegisterSceneView(std::string name, NetworkView* view)
{
    m_sceneViews[std::move(name)] = Handle<NetworkView>(view);
}

int NetworkScene::AllocateSceneViewID(const std::string& name)
{
    auto it = m_sceneViews.find(name);
    NetworkView* view = it == m_sceneViews.end() ? nullptr : it->second.get();
    if (!view || !m_client.isMasterClient()) return 0;
    // Counts the same components that BindSceneView settles on: the list set on the view, or else
    // all observers on its object.
    std::vector<StreamObserver*> observed = view->observedComponents.empty()
                                                ? view->gameObject()->GetComponents<StreamObserver>()
                                                : view->observedComponents;
    Transform* t = view->transform();
    // A bound view keeps its own pose. This one serves a client that has only a template under the
    // name and makes a copy there.
    Json wrapped = Wrap(t->position(), t->rotation(), nullptr);
    const int components = static_cast<int>(observed.size());
    const int viewId = m_client.Instantiate(name, wrapped, components, true);
    if (viewId == 0) return 0;
    // Bound at once; when the announcement arrives, Make finds the id and leaves the view alone.
    BindSceneView(MadeHere(viewId, name, std::move(wrapped), true, components));
    return viewId;
}

// Returns false, with nothing changed, unless the info is a scene object whose name has a live
// registered view; Make then turns to the templates. If the view held id 3 and now gets 5, entry 3
// goes first, so SendAll doesn't visit one view under two ids.
bool NetworkScene::BindSceneView(const NetworkObjectInfo& info)
{
    if (!info.sceneObject) return false;
    auto it = m_sceneViews.find(info.prefab);
    NetworkView* view = it == m_sceneViews.end() ? nullptr : it->second.get();
    if (!view) return false;
    // A newer id for the same view replaces the old one.
    if (view->viewId != 0 && view->viewId != info.viewId) m_views.erase(view->viewId);
    view->viewId = info.viewId;
    view->ownerActorNumber = info.owner;
    view->creatorActorNumber = info.creator;
    view->isSceneObject = true;
    view->localActorNumber = m_client.localPlayer().actorNumber;
    if (view->observedComponents.empty())
        view->observedComponents = view->gameObject()->GetComponents<StreamObserver>();
    m_views[info.viewId] = Handle<NetworkView>(view);
    return true;
}

// Owner 0 makes IsMine false. The registration and the observed list stay, so the view can be
// bound again in a later room.
void NetworkScene::Unbind(NetworkView& view)
{
    view.viewId = 0;
    view.ownerActorNumber = 0;
    view.creatorActorNumber = 0;
}

// Compares pointers over all registrations, so the view passed in must not be null: an emptied
// handle would match it.
bool NetworkScene::IsSceneView(const NetworkView* view) const
{
    for (const auto& [name, handle] : m_sceneViews) {
        if (handle.get() == view) return true;
    }
    return false;
}

// The order matters: an id already known wins, then a registered scene view, and only then is a
// template copied.
GameObject* NetworkScene::Make(const NetworkObjectInfo& info)
{
    if (NetworkView* known = Find(info.viewId)) return known->gameObject();
    if (BindSceneView(info)) return Find(info.viewId)->gameObject();
    auto it = m_templates.find(info.prefab);
    if (it == m_templates.end() || !it->second) {
        Log::Warning("rooms: no networked template \"" + info.prefab + "\" for view " + std::to_string(info.viewId));
        return nullptr;
    }
    const Json& d = info.data;
    // Reading a key with a default throws on json that is not an object, hence the check. Absent
    // values end as position 0, 0, 0 and rotation 0, 0, 0, 1.
    const Json position = d.is_object() ? d.value("position", Json()) : Json();
    const Json rotation = d.is_object() ? d.value("rotation", Json()) : Json();
    Vector3 p(At(position, 0, 0), At(position, 1, 0), At(position, 2, 0));
    Quaternion r(At(rotation, 0, 0), At(rotation, 1, 0), At(rotation, 2, 0), At(rotation, 3, 1));
    GameObject* made = Object::Instantiate(it->second, p, r);
    auto* view = made->GetComponent<NetworkView>();
    if (!view) view = made->AddComponent<NetworkView>();
    view->viewId = info.viewId;
    view->ownerActorNumber = info.owner;
    view->creatorActorNumber = info.creator;
    view->isSceneObject = info.sceneObject;
    // Only the game's own part is handed on, without the pose wrapped around it.
    view->instantiationData = d.is_object() ? d.value("data", Json()) : Json();
    view->localActorNumber = m_client.localPlayer().actorNumber;
    // Pointers copied from the template point into the template: observe
    // the copy's own components.
    view->observedComponents = made->GetComponents<StreamObserver>();
    m_views[info.viewId] = Handle<NetworkView>(view);
    // A template kept inactive makes copies that wake only now, so their
    // Awake already knows whose object it is.
    if (!it->second->activeSelf()) made->SetActive(true);
    return made;
}

void NetworkScene::OnInstantiate(const NetworkObjectInfo& info) { Make(info); }

void NetworkScene::OnObjectDestroyed(int viewId)
{
    auto it = m_views.find(viewId);
    if (it == m_views.end()) return;
    if (NetworkView* view = it->second.get()) {
        if (IsSceneView(view))
            Unbind(*view);
        else
            Object::Destroy(view->gameObject());
    }
    m_views.erase(it);
}

void NetworkScene::OnOwnershipTransferred(const NetworkObjectInfo& info, int)
{
    // The creator stays as it was; IsMine follows the new owner from here on, and with it who
    // writes and who reads.
    if (NetworkView* view = Find(info.viewId)) view->ownerActorNumber = info.owner;
}

void NetworkScene::OnStream(int viewId, int, const Json& segments)
{
    NetworkView* view = Find(viewId);
    // The owner's copy is the source of the state, so incoming streams never overwrite it.
    if (!view || view->IsMine()) return;
    // Runs over the local components, not the segments: with three components and two segments,
    // the third reads an empty array.
    for (std::size_t i = 0; i < view->observedComponents.size(); ++i) {
        // A component only ever sees its own segment: a reader that takes
        // more or less than its writer sent leaves the next one intact.
        RoomStream stream(i < segments.size() ? segments[i] : Json::array());
        view->observedComponents[i]->OnSerializeView(stream);
    }
}

void NetworkScene::OnLeftRoom() { DestroyAll(); }

void NetworkScene::OnDisconnected(DisconnectCause) { DestroyAll(); }

void NetworkScene::DestroyAll()
{
    for (auto& [id, handle] : m_views) {
        NetworkView* view = handle.get();
        if (!view) continue;
        if (IsSceneView(view))
            Unbind(*view);
        else
            Object::Destroy(view->gameObject());
    }
    // Cleared after the loop, since erasing entries inside it would invalidate the iterator.
    m_views.clear();
}

void NetworkScene::Tick(double deltaTime)
{
    if (!m_client.inRoom()) return;
    bool due = false;
    // A positive frame count takes precedence over the time interval.
    if (m_everyFrames > 0) {
        due = ++m_frames >= m_everyFrames;
        if (due) m_frames = 0;
    } else {
        m_elapsed += deltaTime;
        due = m_elapsed >= m_interval;
        // Drops every whole interval but keeps the rest: 0.35 s at an interval of 0.1 leaves about
        // 0.05, and a long frame causes one send, not three.
        if (due) m_elapsed -= m_interval * static_cast<int>(m_elapsed / m_interval);
    }
    if (due) SendAll();
}

void NetworkScene::SendAll()
{
    for (auto& [id, handle] : m_views) {
        NetworkView* view = handle.get();
        if (!view || !view->IsMine() || view->observedComponents.empty()) continue;
        // Written only when it can go: a write may carry a one-time flag
        // (a reset) that must not be spent on a send the client refuses.
        const NetworkObjectInfo* known = m_client.Object(id);
        // An object made here has its view before the room has answered; until the client lists it
        // under this owner, nothing is written.
        if (!known || known->owner != m_client.localPlayer().actorNumber) continue;
        // One fresh stream per component, at the index where OnStream looks for its segment.
        std::vector<RoomStream> segments(view->observedComponents.size());
        for (std::size_t i = 0; i < segments.size(); ++i) view->observedComponents[i]->OnSerializeView(segments[i]);
        m_client.SendStream(id, segments);
    }
}

}  // namespace engine
