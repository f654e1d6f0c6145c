#pragma once

#include "engine/core/Object.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class GameObject;
class Transform;
class Component;

namespace detail {
using ComponentCloner = std::unique_ptr<Component> (*)(const Component&);
// Copy functions by number: a component keeps its type's number (16 bits)
// rather than a pointer. Numbers start at 1; 0 is "cannot be copied".
std::uint16_t RegisterCloner(ComponentCloner cloner);
ComponentCloner ClonerAt(std::uint16_t index);
// The number of T's copy function, made the first time a T is added.
template <class T>
std::uint16_t ClonerIndex()
{
    static const std::uint16_t index = RegisterCloner(
        [](const Component& c) -> std::unique_ptr<Component> { return std::make_unique<T>(static_cast<const T&>(c)); });
    return index;
}
}  // namespace detail

// A part attached to a game object. Components are made with
// GameObject::AddComponent<T>(), never on their own; the constructor cannot see
// its game object yet (use Awake for that).
//
// Instantiate copies a component with its copy constructor, so a game
// component copies its fields for free; override Clone() only for a component
// that cannot be copied that way. Handle<T> fields that point into the copied
// hierarchy are moved to the matching copies; raw pointers are not.
class Component : public Object {
public:
    ~Component() override;

    GameObject* gameObject() const { return m_gameObject; }
    Transform* transform() const;
    // The game object's name and tag.
    const std::string& name() const override;
    const std::string& tag() const;
    bool CompareTag(const std::string& tag) const;

    template <class T>
    T* GetComponent() const;
    template <class T>
    std::vector<T*> GetComponents() const;
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
    template <class T>
    T* GetComponentInParent(bool includeInactive = false) const;

    // A copy for Instantiate, or null when the component cannot be copied (it
    // is then left out of the copy with a warning).
    virtual std::unique_ptr<Component> Clone() const;

protected:
    Component() = default;
    Component(const Component& other);

private:
    friend class GameObject;
    friend class detail::World;
    GameObject* m_gameObject = nullptr;
};

}  // namespace engine
