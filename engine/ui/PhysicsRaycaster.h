#pragma once

#include <cstdint>

#include "engine/ui/EventSystem.h"

namespace engine {

// Finds the colliders under a pointer, so pointer events reach 3D objects
// (keys, props) as they reach widgets. It sits on a camera's object: the ray
// is the pointer's own, else the camera's through the pointer's position; it
// reaches as far as the camera's far plane and sees the layers in both
// eventMask and the camera's culling mask. Hits are nearest first; the event
// goes to the collider's object.
class PhysicsRaycaster : public BaseRaycaster {
public:
    std::uint32_t eventMask = ~0u;
    int maxRayIntersections = 0;  // 0: every hit

    void Raycast(PointerEventData& eventData, std::vector<RaycastResult>& results) override;
    Camera* eventCamera() const override;
    int finalEventMask() const;
};

}  // namespace engine
