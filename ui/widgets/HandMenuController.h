#pragma once

#include "engine/core/Behaviour.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace orvex::View {

// A small menu carried on the left controller: it shows itself while the
// player turns the hand so that its right side points upwards (a vertical
// part of at least 0.7 in the play area's frame, about 44 degrees above the
// horizontal), and hides otherwise.
class HandMenuController : public engine::Behaviour {
public:
    static constexpr float SHOW_THRESHOLD = 0.7f;

    engine::GameObject* VisibleWrap = nullptr;
    // The left controller object the menu hangs on, and the rig's play area.
    engine::Transform* grabbingControllerOrigin = nullptr;
    engine::Transform* VRRigTransform = nullptr;
    bool isVisible = false;

    void SetControllersParents();

protected:
    void OnEnable() override { SetControllersParents(); }
    void LateUpdate() override;
};

}  // namespace orvex::View
