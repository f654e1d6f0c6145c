#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/math/Vector3.h"

namespace engine {
class Transform;
}

namespace orvex::Cabinet {

class CabinetManager;
class CabinetPlayer;

// The cabinet's stick, at its base: a hand near the base steers the ship by
// its offset, and the stick leans away from it within 45° of its rest.
class CabinetJoystick : public engine::Behaviour {
public:
    static constexpr float HAND_REACH_SQR = 0.04f;
    static constexpr float MAX_LEAN = 0.7853982f;     // radians
    static constexpr float TURN_SPEED = 3.14159265f;  // radians a second

    CabinetPlayer* player = nullptr;
    CabinetManager* cabinetManager = nullptr;
    engine::Handle<engine::Transform> leftController;
    engine::Handle<engine::Transform> rightController;
    engine::Handle<engine::Transform> joystick;
    engine::Vector3 defaultLook = engine::Vector3::forward;

protected:
    void Start() override;
    void Update() override;
};

// Turns `from` towards `to` by at most `maxRadians` (both unit vectors).
engine::Vector3 TurnTowards(const engine::Vector3& from, const engine::Vector3& to, float maxRadians);

}  // namespace orvex::Cabinet
