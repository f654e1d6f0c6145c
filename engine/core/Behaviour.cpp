/*
 * Gives components their routines and timed calls, mostly by passing requests on to the World and
 * the RoutineScheduler. Invoke and InvokeRepeating are ordinary routines of the behaviour whose
 * handles are also kept in a list made on first use, which is how CancelInvoke can stop them
 * without touching other routines.
 */
#include "engine/core/Behaviour.h"

#include "engine/core/detail/RoutineScheduler.h"
#include "engine/core/detail/World.h"

#include <algorithm>

namespace engine {

// A copy starts its own life: the lifecycle flags are not copied.
Behaviour::Behaviour(const Behaviour& other) : Component(other), m_enabled(other.m_enabled) { m_isBehaviour = true; }

void Behaviour::SetEnabled(bool value) { detail::World::get().SetEnabled(this, value); }

bool Behaviour::isActiveAndEnabled() const
{
    return m_enabled && gameObject() && gameObject()->activeInHierarchy() && !destroyRequested();
}

RoutineHandle Behaviour::StartCoroutine(Routine routine)
{
    return detail::RoutineScheduler::get().Start(this, std::move(routine));
}

void Behaviour::StopCoroutine(const RoutineHandle& routine)
{
    auto state = routine.m_state.lock();
    // An expired handle locks to null, and one owned by another behaviour is ignored.
    if (state && state->owner == this) detail::RoutineScheduler::get().Stop(state);
}

void Behaviour::StopAllCoroutines() { detail::RoutineScheduler::get().StopAll(this); }

// `fn` is taken by value so that it lives in the coroutine frame across the wait.
Routine Behaviour::InvokeAfter(std::function<void()> fn, float delay)
{
    co_await WaitForSeconds{delay};
    fn();
}

// With delay 2 and rate 0.5 it waits 2 seconds, calls, then waits 0.5 before each further call; it
// never returns by itself.
Routine Behaviour::InvokeEvery(std::function<void()> fn, float delay, float rate)
{
    co_await WaitForSeconds{delay};
    for (;;) {
        fn();
        // A rate of 0 would spin within a frame; once a frame is the floor.
        co_await WaitForSeconds{rate};
    }
}

void Behaviour::Invoke(std::function<void()> fn, float delay)
{
    // Drops the handles of ended routines, so repeated calls do not grow the list without bound.
    std::erase_if(invokes(), [](const RoutineHandle& h) { return !h.running(); });
    invokes().push_back(StartCoroutine(InvokeAfter(std::move(fn), delay)));
}

void Behaviour::InvokeRepeating(std::function<void()> fn, float delay, float rate)
{
    std::erase_if(invokes(), [](const RoutineHandle& h) { return !h.running(); });
    invokes().push_back(StartCoroutine(InvokeEvery(std::move(fn), delay, rate)));
}

void Behaviour::CancelInvoke()
{
    if (!m_invokes) return;
    for (auto& h : *m_invokes) StopCoroutine(h);
    m_invokes->clear();
}

bool Behaviour::IsInvoking() const
{
    return m_invokes &&
           std::any_of(m_invokes->begin(), m_invokes->end(), [](const RoutineHandle& h) { return h.running(); });
}

void SendTriggerMessage(GameObject& target, TriggerMessage message, Collider& other)
{
    detail::World::get().SendTrigger(target, message, other);
}

}  // namespace engine
