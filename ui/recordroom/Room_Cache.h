#pragma once

#include "engine/core/Behaviour.h"
#include "engine/math/Vector3.h"

#include <map>
#include <string>
#include <vector>

namespace engine {
class GameObject;
class PolicyList;
class Transform;
}  // namespace engine

namespace orvex {

// The record-player room's store that outlives the scene: where props were
// moved (by name, the pose of the first touch), the cartridge and record last
// used, and the three light switches, which it keeps in the preferences. One
// for the process: a later copy removes itself.
class Room_Cache : public engine::Behaviour {
public:
    static inline Room_Cache* s_instance = nullptr;
    static constexpr const char* _wallsKey = "WallLightsState";
    static constexpr const char* _ceilingsKey = "CellingLightsState";
    static constexpr const char* _areaKey = "AreaLightsState";

    engine::PolicyList* policy = nullptr;                                // props to leave alone
    std::map<std::string, std::vector<engine::Vector3>> transformCache;  // local position, local Euler angles
    std::string cacheCartridge, cacheVinyl;

    bool EnableCollisions() const { return _enableCollisions; }
    void SetEnableCollisions(bool value) { _enableCollisions = value; }
    bool IsRoomInitialized() const { return _isRoomInitialized; }
    void SetIsRoomInitialized(bool value) { _isRoomInitialized = value; }
    bool WallLightsState() const { return _wallLightsState; }
    bool CeilingLightsState() const { return _ceilingsLightsState; }
    bool AreLightsState() const { return _areaLightsState; }
    void SetWallLightsState(bool value) { Store(_wallLightsState, _wallsKey, value); }
    void SetCeilingLightsState(bool value) { Store(_ceilingsLightsState, _ceilingsKey, value); }
    void SetAreLightsState(bool value) { Store(_areaLightsState, _areaKey, value); }

    void AddToCache(const std::string& key, engine::Transform* t);
    const std::vector<engine::Vector3>* GetFromCache(const std::string& key) const;
    bool RemoveFromCache(const std::string& key) { return transformCache.erase(key) > 0; }
    void RestoreRoomState(engine::Transform* parent);
    void AddCartridgeToCache(const std::string& key) { cacheCartridge = key; }
    void AddVinylToCache(const std::string& key) { cacheVinyl = key; }
    engine::GameObject* GetCartridgeCache(engine::Transform* parent) const { return Child(parent, cacheCartridge); }
    engine::GameObject* GetVinylCache(engine::Transform* parent) const { return Child(parent, cacheVinyl); }

protected:
    void Awake() override;
    void OnDestroy() override;
    void OnTriggerEnter(engine::Collider& other) override;

private:
    static bool ReadLight(const char* key);
    static void Store(bool& state, const char* key, bool value);
    static engine::GameObject* Child(engine::Transform* parent, const std::string& name);

    bool _enableCollisions = false;
    bool _isRoomInitialized = false;
    bool _wallLightsState = true, _ceilingsLightsState = true, _areaLightsState = true;
    bool m_isCopy = false;
};

}  // namespace orvex
