#include "engine/core/Behaviour.h"

#include "engine/core/detail/World.h"

namespace engine {

// A copy starts its own life: the lifecycle flags are not copied.
Behaviour::Behaviour(const Behaviour& other) : Component(other), m_enabled(other.m_enabled) {}

void Behaviour::SetEnabled(bool value) { detail::World::get().SetEnabled(this, value); }

bool Behaviour::isActiveAndEnabled() const
{
    return m_enabled && gameObject() && gameObject()->activeInHierarchy() && !destroyRequested();
}

void SendTriggerMessage(GameObject& target, TriggerMessage message, Collider& other)
{
    detail::World::get().SendTrigger(target, message, other);
}

}  // namespace engine
