/*
 * Drives the state machine with engine time from either Update or FixedUpdate, chosen by
 * updateMode, so a step is not counted twice. A reset after deactivation is noted in OnDisable and
 * carried out in the next OnEnable.
 */
#include "engine/render/Animator.h"

#include "engine/core/Time.h"

namespace engine {

void Animator::Play(const std::string& state, int, float normalizedTime) { m_machine.Play(state, normalizedTime); }

void Animator::CrossFade(const std::string& state, float, int, float normalizedTime)
{
    m_machine.Play(state, normalizedTime);
}

AnimatorStateInfo Animator::GetCurrentAnimatorStateInfo(int) const
{
    return {m_machine.currentState(), m_machine.normalizedTime(), m_machine.currentStateLength()};
}

void Animator::OnEnable()
{
    // Rebinding enters the default state and runs its start events, so these fire on activation,
    // not while the object is being switched off.
    if (m_resetOnEnable) m_machine.Rebind();
    m_resetOnEnable = false;
}

void Animator::OnDisable()
{
    // Only deactivating the object resets it; switching the component off keeps the state.
    if (!keepAnimatorStateOnDisable && gameObject() && !gameObject()->activeInHierarchy()) m_resetOnEnable = true;
}

void Animator::Update()
{
    if (updateMode == AnimatorUpdateMode::AnimatePhysics) return;
    Advance(updateMode == AnimatorUpdateMode::UnscaledTime ? Time::unscaledDeltaTime() : Time::deltaTime());
}

void Animator::FixedUpdate()
{
    if (updateMode == AnimatorUpdateMode::AnimatePhysics) Advance(Time::deltaTime());
}

}  // namespace engine
