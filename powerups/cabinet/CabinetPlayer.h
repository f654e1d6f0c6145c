#pragma once

#include <cstdint>

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/core/Routine.h"
#include "engine/math/Vector3.h"

namespace engine {
class GameObject;
class Transform;
class VRControllerEvents;
}  // namespace engine

namespace orvex::Cabinet {

class CabinetManager;

// The ship of the cabinet game. It moves in the arena's plane (local z = 0),
// steered by the cabinet's joystick or the input axes, and dashes on a button
// or a hand's trigger or grip. Its collider is tagged "Player".
class CabinetPlayer : public engine::Behaviour {
public:
    // The arena's bounds in its own units.
    static constexpr float MIN_X = -11.2f, MAX_X = 11.2f, MIN_Y = -12.8f, MAX_Y = 11.0f;
    // A hand's world offset from the joystick base times this is the ship's direction.
    static constexpr float JOYSTICK_GAIN = 15.0f;
    static constexpr float DASH_TIME = 0.5f;

    CabinetManager* cabinetManager = nullptr;
    engine::Transform* cabinetManagerTransform = nullptr;
    engine::Handle<engine::Transform> rotateWrap;
    engine::Handle<engine::Transform> scaleWrap;
    engine::Vector3 moveDirection;
    engine::Vector3 joystickDirection;
    float moveSpeed = 10.0f;
    float defaultMoveSpeed = 10.0f;
    float dashSpeedBoost = 30.0f;
    float nextDash = 0.0f;
    float dashCooldown = 0.5f;
    bool dashing = false;
    bool alive = false;
    bool vrJoystickActive = false;
    engine::Handle<engine::GameObject> cachedRightController;
    engine::Handle<engine::GameObject> cachedLeftController;
    engine::Handle<engine::VRControllerEvents> rightControllerEvents;
    engine::Handle<engine::VRControllerEvents> leftControllerEvents;

    engine::Vector3 JoystickDirection() const { return joystickDirection; }
    void SetJoystickDirection(const engine::Vector3& dir) { joystickDirection = dir; }
    bool VrJoystickActive() const { return vrJoystickActive; }

    void StartGame();
    void GameOver();
    // Refused while dashing and until the cool-down after the last dash.
    void Dash();

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void Update() override;

private:
    std::uint64_t m_handlers[4] = {};
    void RemoveHandlers();
    engine::Routine DashRoutine();
    void SetStretch(float s);
};

}  // namespace orvex::Cabinet
