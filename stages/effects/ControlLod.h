#pragma once

#include <string>

#include "engine/core/Behaviour.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace orvex::Lod {

// Marks the transform every level-of-detail switch measures from (the player).
class HelperLod : public engine::Behaviour {
public:
    static HelperLod* HELPER_LOD;
    engine::Transform* thisTransform = nullptr;

protected:
    void Awake() override;
    void OnDestroy() override;
};

struct LodData {
    float distance = 0.0f;
    engine::Transform* target = nullptr;
    engine::GameObject* low = nullptr;
    engine::GameObject* medium = nullptr;
    engine::GameObject* high = nullptr;
    float lowPercent = 0.0f;
    float mediumPercent = 0.0f;
    float higPercent = 0.0f;
};

// Three-step level of detail by the target's distance as a share of `distance`:
// below higPercent "High", below mediumPercent "Medium", up to lowPercent
// "Low"; beyond `distance` the shown level stays.
class ControlLod : public engine::Behaviour {
public:
    LodData lodData;
    float actualDistance = 0.0f;
    float actualPercent = 0.0f;
    bool stateLow = false;
    bool stateMedium = false;
    bool stateHigh = false;

    // Activates the named level's object and deactivates the other two.
    void ShowLevel(const std::string& name);

protected:
    void Start() override;
    void FixedUpdate() override;

private:
    bool Complete() const;
};

}  // namespace orvex::Lod
