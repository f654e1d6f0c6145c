/*
 * Turns the position of a hand near the base into steering for the ship and a matching lean of the
 * stick. Each frame Update gives the raw offset to the player, then sends the wanted direction
 * through TurnTowards twice: once to bound the lean from the rest direction saved in Start, once
 * to bound the turning speed.
 */
#include "powerups/cabinet/CabinetJoystick.h"

#include "engine/core/CensusEntry.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "powerups/cabinet/CabinetPlayer.h"
#include "powerups/cabinet/CabinetReach.h"

namespace orvex::Cabinet {

engine::Vector3 TurnTowards(const engine::Vector3& from, const engine::Vector3& to, float maxRadians)
{
    const float angle = engine::Vector3::Angle(from, to) * engine::Mathf::Deg2Rad;
    // Vectors 90° apart with a limit of 45° give a Slerp fraction of 0.5. A target within the
    // limit is returned as it is, so the turn ends exactly on it.
    if (angle <= maxRadians || angle <= 0.0f) return to;
    return engine::Vector3::Slerp(from, to, maxRadians / angle).normalized();
}

void CabinetJoystick::Start()
{
    if (engine::Transform* stick = joystick.get()) defaultLook = stick->forward();
}

void CabinetJoystick::Update()
{
    // Cleared every frame, so the player falls back to the input axes as soon as no hand is in
    // reach.
    if (player) player->vrJoystickActive = false;
    const engine::Vector3 base = transform()->position();
    const engine::Handle<engine::Transform>* hand = nullptr;
    if (WithinReach(leftController, base, HAND_REACH_SQR))
        hand = &leftController;
    else if (WithinReach(rightController, base, HAND_REACH_SQR))
        hand = &rightController;

    engine::Vector3 wanted = defaultLook;
    if (hand) {
        const engine::Vector3 offset = (*hand)->position() - base;
        if (player) {
            player->joystickDirection = offset;
            player->vrJoystickActive = true;
        }
        // A hand right on the base leaves the stick at rest.
        if (offset.sqrMagnitude() > 0.0f) wanted = (-offset).normalized();
    }
    wanted = TurnTowards(defaultLook, wanted, MAX_LEAN);
    if (engine::Transform* stick = joystick.get())
        stick->SetForward(TurnTowards(stick->forward(), wanted, TURN_SPEED * engine::Time::deltaTime()));
}

}  // namespace orvex::Cabinet

ENGINE_COMPONENT(orvex::Cabinet::CabinetJoystick);
