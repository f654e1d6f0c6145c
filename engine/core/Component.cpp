/*
 * Keeps the table of copy functions and lets a component copy itself through it: Clone looks up
 * the number the component carries and calls the function stored there. The other accessors
 * forward to the owning game object, so they need a component that is already attached.
 */
#include "engine/core/Component.h"

#include "engine/core/GameObject.h"

#include <array>
#include <atomic>
#include <stdexcept>

namespace engine {

namespace detail {
namespace {
// Written once per type, before its number is handed out; never moved, so
// reads need no lock.
constexpr std::size_t kMaxCloners = 16384;
std::array<ComponentCloner, kMaxCloners> g_cloners{};
std::atomic<std::uint16_t> g_clonerCount{0};
}  // namespace

std::uint16_t RegisterCloner(ComponentCloner cloner)
{
    const std::uint16_t index = static_cast<std::uint16_t>(g_clonerCount.fetch_add(1) + 1);
    // The first call gets 0 + 1 = 1 and the last number accepted is 16383, which keeps slot 0 null
    // for "cannot be copied".
    if (index == 0 || index >= kMaxCloners) throw std::length_error("too many component types to copy");
    g_cloners[index] = cloner;
    return index;
}

ComponentCloner ClonerAt(std::uint16_t index) { return index < kMaxCloners ? g_cloners[index] : nullptr; }
}  // namespace detail

// m_gameObject is left null: the copy belongs to no object until it is attached.
Component::Component(const Component& other) : Object(other) { m_clonerIndex = other.m_clonerIndex; }

Component::~Component() = default;

Transform* Component::transform() const { return m_gameObject->transform(); }

const std::string& Component::name() const { return m_gameObject->name(); }

const std::string& Component::tag() const { return m_gameObject->tag(); }

bool Component::CompareTag(const std::string& tag) const { return m_gameObject->CompareTag(tag); }

std::unique_ptr<Component> Component::Clone() const
{
    detail::ComponentCloner cloner = detail::ClonerAt(m_clonerIndex);
    return cloner ? cloner(*this) : nullptr;
}

}  // namespace engine
