#pragma once

#include "engine/core/Object.h"

#include <memory>
#include <string>
#include <vector>

namespace engine {

class GameObject;
class Transform;
class Component;

namespace detail {
using ComponentCloner = std::unique_ptr<Component> (*)(const Component&);
}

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
    detail::ComponentCloner m_cloner = nullptr;
};

}  // namespace engine
