/*
 * Moves the ship inside the arena and gives it a short dash. Update takes a direction from the
 * cabinet stick or, without a hand on it, from the input axes, then moves, clamps and turns the
 * ship. Buttons polled in Update and handlers on both controllers lead to Dash, whose coroutine
 * shares moveSpeed and the dashing flag with Update. The handlers live from OnEnable to OnDisable,
 * and StartGame resets what a run has changed.
 */
#include "powerups/cabinet/CabinetPlayer.h"

#include <algorithm>

#include "engine/core/CensusEntry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/vr/Input.h"
#include "engine/vr/VRControllerEvents.h"

namespace orvex::Cabinet {

void CabinetPlayer::StartGame()
{
    dashing = false;
    alive = true;
    // A dash cut short by the end of a run can leave a raised speed and a stretched shape behind,
    // so both go back to normal here.
    moveSpeed = defaultMoveSpeed;
    if (engine::Transform* wrap = scaleWrap.get()) wrap->SetLocalScale(engine::Vector3::one);
    nextDash = 0.0f;
    transform()->SetLocalPosition(engine::Vector3::zero);
    gameObject()->SetActive(true);
}

void CabinetPlayer::GameOver()
{
    dashing = false;
    alive = false;
    gameObject()->SetActive(false);
}

void CabinetPlayer::Update()
{
    if (!alive) return;
    // A dash keeps the direction it began with, because moveDirection is left alone until it ends.
    if (!dashing) {
        engine::Vector3 dir;
        if (vrJoystickActive) {
            // The cabinet faces the room so that the hand's z drives screen x and its x drives screen y, reversed.
            dir = engine::Vector3(JOYSTICK_GAIN * joystickDirection.z, -JOYSTICK_GAIN * joystickDirection.x, 0.0f);
        } else {
            using engine::Input;
            dir.x = Input::GetAxis("Horizontal") + Input::GetAxis("Desktop Left Horizontal") +
                    Input::GetAxis("Desktop Right Horizontal");
            dir.y = Input::GetAxis("Vertical") + Input::GetAxis("Desktop Left Vertical") +
                    Input::GetAxis("Desktop Right Vertical");
        }
        // Caps diagonals: (1, 1) becomes about (0.71, 0.71). A shorter input keeps its length and
        // moves the ship more slowly.
        if (dir.sqrMagnitude() > 1.0f) dir = dir.normalized();
        moveDirection = dir;
    }
    engine::Transform* t = transform();
    engine::Vector3 p = t->localPosition() + moveDirection * moveSpeed * engine::Time::deltaTime();
    // Each axis is clamped by itself, so a ship pushed obliquely against an edge slides along it.
    if (p.x < MIN_X || p.x > MAX_X || p.y < MIN_Y || p.y > MAX_Y || p.z != 0.0f)
        p = engine::Vector3(std::clamp(p.x, MIN_X, MAX_X), std::clamp(p.y, MIN_Y, MAX_Y), 0.0f);
    t->SetLocalPosition(p);
    // Without a direction the ship keeps its last heading, since the point to look at would be its
    // own position.
    if (engine::Transform* wrap = rotateWrap.get(); wrap && moveDirection.sqrMagnitude() > 0.0f)
        wrap->LookAt(t->position() + t->TransformDirection(moveDirection));

    using engine::Input;
    if (Input::GetButtonDown("Jump") || Input::GetButtonDown("Fire1") || Input::GetButtonDown("Fire2") ||
        Input::GetButtonDown("Fire3"))
        Dash();
}

void CabinetPlayer::Dash()
{
    // A press during a dash or its cooldown is dropped, not queued, so callers need no check of
    // their own.
    if (dashing || engine::Time::time() < nextDash) return;
    StartCoroutine(DashRoutine());
}

// Lengthens z and thins x and y. At twice the default speed DashRoutine passes 0.4, which gives
// the scale (0.6, 0.6, 1.4). The value must stay below 1, that is a speed under five times the
// default, or the thinned axes reach zero.
void CabinetPlayer::SetStretch(float s)
{
    if (engine::Transform* wrap = scaleWrap.get()) wrap->SetLocalScale(engine::Vector3(1.0f - s, 1.0f - s, 1.0f + s));
}

engine::Routine CabinetPlayer::DashRoutine()
{
    dashing = true;
    float elapsed = 0.0f;
    while (elapsed < DASH_TIME) {
        const float a = elapsed / DASH_TIME;
        // The boost fades with a square: all of it at the start, a quarter halfway through, almost
        // none at the end.
        moveSpeed = defaultMoveSpeed + (1.0f - a) * (1.0f - a) * dashSpeedBoost;
        SetStretch(0.2f * moveSpeed / defaultMoveSpeed);
        co_await engine::NextFrame{};
        elapsed += engine::Time::deltaTime();
    }
    dashing = false;
    moveSpeed = defaultMoveSpeed;
    // The cooldown counts from the end of the dash, not from the press.
    nextDash = engine::Time::time() + dashCooldown;
    if (engine::Transform* wrap = scaleWrap.get()) wrap->SetLocalScale(engine::Vector3::one);
}

// Slots 0 and 1 belong to the right trigger and grip, 2 and 3 to the left; OnEnable must fill them
// in the same order.
void CabinetPlayer::RemoveHandlers()
{
    if (engine::VRControllerEvents* right = rightControllerEvents.get()) {
        right->TriggerPressed.Remove(m_handlers[0]);
        right->GripPressed.Remove(m_handlers[1]);
    }
    if (engine::VRControllerEvents* left = leftControllerEvents.get()) {
        left->TriggerPressed.Remove(m_handlers[2]);
        left->GripPressed.Remove(m_handlers[3]);
    }
    // Forgetting the IDs keeps a second call, such as OnDestroy after OnDisable, from passing old
    // ones again.
    std::fill(std::begin(m_handlers), std::end(m_handlers), 0);
}

void CabinetPlayer::OnEnable()
{
    // A hand that is missing, or has no controller events, simply does not dash.
    try {
        if (!cachedRightController || !cachedLeftController) {
            cachedRightController = engine::GameObject::Find("RightController");
            cachedLeftController = engine::GameObject::Find("LeftController");
        }
        // Must come before the event handles are reassigned, or the stored IDs would no longer
        // match the controllers that issued them.
        RemoveHandlers();
        rightControllerEvents =
            cachedRightController ? cachedRightController->GetComponent<engine::VRControllerEvents>() : nullptr;
        leftControllerEvents =
            cachedLeftController ? cachedLeftController->GetComponent<engine::VRControllerEvents>() : nullptr;
        // The handler captures this component, so it has to be removed before the component is
        // gone.
        auto dash = [this](engine::VRControllerEvents&, const engine::ControllerInteractionEventArgs&) { Dash(); };
        if (engine::VRControllerEvents* right = rightControllerEvents.get()) {
            m_handlers[0] = right->TriggerPressed.Add(dash);
            m_handlers[1] = right->GripPressed.Add(dash);
        }
        if (engine::VRControllerEvents* left = leftControllerEvents.get()) {
            m_handlers[2] = left->TriggerPressed.Add(dash);
            m_handlers[3] = left->GripPressed.Add(dash);
        }
    } catch (...) {
    }
}

void CabinetPlayer::OnDisable() { RemoveHandlers(); }

void CabinetPlayer::OnDestroy() { RemoveHandlers(); }

}  // namespace orvex::Cabinet

ENGINE_COMPONENT(orvex::Cabinet::CabinetPlayer);
