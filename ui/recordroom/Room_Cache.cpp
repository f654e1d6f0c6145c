/*
 * Keeps room state in one surviving instance while scenes come and go. Awake settles which
 * instance stays and loads the light switches; trigger contacts then record prop poses by name,
 * and RestoreRoomState puts those poses back on the children of a given parent. Light changes go
 * to the preferences at once, and the surviving instance saves them when it is destroyed.
 */
#include "ui/recordroom/Room_Cache.h"

#include "engine/core/CensusEntry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Prefs.h"
#include "engine/core/SceneSingletons.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/vr/PolicyList.h"

namespace orvex {

void Room_Cache::Awake()
{
    if (s_instance && s_instance != this) {
        // Marked before the destroy call, so that OnDestroy of the copy neither saves nor touches
        // the surviving instance.
        m_isCopy = true;
        Destroy(gameObject());
        return;
    }
    if (!policy) policy = GetComponent<engine::PolicyList>();
    if (!policy) policy = gameObject()->AddComponent<engine::PolicyList>();
    _wallLightsState = ReadLight(_wallsKey);
    _ceilingsLightsState = ReadLight(_ceilingsKey);
    _areaLightsState = ReadLight(_areaKey);
    s_instance = this;
    // Kept for the process: the scene flow's clear-out must not forget it.
    engine::SceneSingletons::Expose<Room_Cache>(&s_instance);
    DontDestroyOnLoad(gameObject());
}

void Room_Cache::OnDestroy()
{
    if (m_isCopy) return;
    engine::Prefs::Save();
    if (s_instance == this) s_instance = nullptr;
}

// A missing key reads as on. A stored 5 gives on and is rewritten as 1; a stored -3 gives off and
// is rewritten as 0.
bool Room_Cache::ReadLight(const char* key)
{
    // Any positive value means on; the key is written back as a plain 1 or 0.
    const bool on = engine::Prefs::GetInt(key, 1) > 0;
    engine::Prefs::SetInt(key, on ? 1 : 0);
    return on;
}

void Room_Cache::Store(bool& state, const char* key, bool value)
{
    state = value;
    engine::Prefs::SetInt(key, value ? 1 : 0);
}

void Room_Cache::OnTriggerEnter(engine::Collider& other)
{
    if (!_enableCollisions) return;
    engine::Rigidbody* body = other.attachedRigidbody();
    // A prop built from several colliders is recorded under its rigidbody's object, not under the
    // part that touched. A collider without a body stands for itself.
    engine::GameObject* prop = body ? body->gameObject() : other.gameObject();
    if (!prop || engine::PolicyList::Check(prop, policy)) return;
    AddToCache(prop->name(), prop->transform());
}

// The first pose under a name wins: later touches return early, so a prop moved again keeps its
// earlier entry until RemoveFromCache drops it. Two props with the same name share one entry.
void Room_Cache::AddToCache(const std::string& key, engine::Transform* t)
{
    if (!t || transformCache.contains(key)) return;
    transformCache[key] = {t->localPosition(), t->localEulerAngles()};
    t->gameObject()->SetTag("Untagged");
}

// Returns a pointer into the map, or null for an unknown name. It stays valid while other entries
// come and go, but not after its own entry is removed.
const std::vector<engine::Vector3>* Room_Cache::GetFromCache(const std::string& key) const
{
    auto it = transformCache.find(key);
    return it == transformCache.end() ? nullptr : &it->second;
}

// Poses are local, so the parent should be placed in the hierarchy like the one the props were
// recorded under. Names it doesn't have are skipped, and the entries stay, so the call can be
// repeated.
void Room_Cache::RestoreRoomState(engine::Transform* parent)
{
    if (!parent) return;
    for (const auto& [name, pose] : transformCache) {
        engine::Transform* child = parent->Find(name);
        if (!child || pose.size() < 2) continue;
        child->SetLocalPosition(pose[0]);
        child->SetLocalEulerAngles(pose[1]);
    }
}

engine::GameObject* Room_Cache::Child(engine::Transform* parent, const std::string& name)
{
    // The name is empty until a cartridge or record has been stored, and the answer is then null.
    if (!parent || name.empty()) return nullptr;
    engine::Transform* child = parent->Find(name);
    return child ? child->gameObject() : nullptr;
}

}  // namespace orvex

ENGINE_COMPONENT(orvex::Room_Cache);
