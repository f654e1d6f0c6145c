#include "engine/core/Component.h"

#include "engine/core/GameObject.h"

namespace engine {

Component::Component(const Component& other) : Object(other), m_cloner(other.m_cloner) {}

Component::~Component() = default;

Transform* Component::transform() const { return m_gameObject->transform(); }

const std::string& Component::name() const { return m_gameObject->name(); }

const std::string& Component::tag() const { return m_gameObject->tag(); }

bool Component::CompareTag(const std::string& tag) const { return m_gameObject->CompareTag(tag); }

std::unique_ptr<Component> Component::Clone() const { return m_cloner ? m_cloner(*this) : nullptr; }

}  // namespace engine
