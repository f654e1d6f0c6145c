/*
 * Carries out the parts of a game object that need no template. Creation, activation, attaching
 * and the walks over live objects go through detail::World, while tags, the built-in Transform and
 * the climbs up the parents are handled here. Whether an object is active in the hierarchy is not
 * stored but worked out from the parents at each call, so the searches by name and tag see the
 * current state.
 */
#include "engine/core/GameObject.h"

#include "engine/core/detail/World.h"

#include <mutex>
#include <sstream>
#include <unordered_set>

namespace engine {

const std::string& GameObject::InternTag(std::string tag)
{
    // Kept to the process's end (objects torn down at exit still point here);
    // the set's nodes never move, so the copies' addresses stay.
    static std::mutex lock;
    static auto* kept = new std::unordered_set<std::string>();
    std::lock_guard<std::mutex> hold(lock);
    // For a tag already kept, insert adds nothing and returns the existing element, so equal tags
    // share one address.
    return *kept->insert(std::move(tag)).first;
}

GameObject::GameObject(Key, std::string name, std::size_t components) : m_name(std::move(name))
{
    // Looked up once and then reused, so later constructions skip the lock and the hash.
    static const std::string& untagged = InternTag("Untagged");
    m_tag = &untagged;
    m_components.reserve(components);
    auto transform = std::make_unique<Transform>();
    m_transform = transform.get();
    // The Transform does not go through Attach, so its owner is set by hand here.
    m_transform->m_gameObject = this;
    m_components.push_back(std::move(transform));
}

GameObject::~GameObject()
{
    // Newest first, so a component's destructor still finds the ones it came after.
    while (!m_components.empty()) m_components.pop_back();
}

GameObject* GameObject::Create(std::string name)
{
    return detail::World::get().CreateGameObject(std::move(name), false);
}

GameObject* GameObject::CreateChild(GameObject* parent, std::string name)
{
    auto* child = Create(std::move(name));
    child->transform()->SetParent(parent->transform(), false);
    return child;
}

GameObject* GameObject::CreateTemplate(std::string name)
{
    return detail::World::get().CreateGameObject(std::move(name), true);
}

bool GameObject::activeInHierarchy() const
{
    for (const Transform* t = m_transform; t; t = t->m_parent) {
        const GameObject* go = t->m_gameObject;
        // One inactive or template ancestor is enough: a child with its own flag on still gives
        // false under a parent that is off.
        if (!go->m_activeSelf || go->m_template) return false;
    }
    return true;
}

bool GameObject::isTemplate() const
{
    for (const Transform* t = m_transform; t; t = t->m_parent)
        if (t->m_gameObject->m_template) return true;
    return false;
}

void GameObject::SetActive(bool value) { detail::World::get().SetActive(this, value); }

Scene GameObject::scene() const { return m_scene ? Scene(m_scene->handle) : Scene(); }

void GameObject::Attach(std::unique_ptr<Component> component, std::uint16_t cloner)
{
    detail::World::get().Attach(this, std::move(component), cloner);
}

std::vector<Component*> GameObject::GetAllComponents() const
{
    std::vector<Component*> out;
    for (auto& c : m_components)
        if (!c->isDestroyed()) out.push_back(c.get());
    return out;
}

namespace detail {
std::vector<GameObject*> AllGameObjects() { return World::get().LiveObjects(); }
}  // namespace detail

GameObject* GameObject::Find(const std::string& name)
{
    if (name.find('/') == std::string::npos) {
        GameObject* found = nullptr;
        detail::World::get().ForEachLiveObject([&](GameObject* go) {
            // The callback cannot stop the walk, so `!found` is what keeps the first match from
            // being replaced by a later one.
            if (!found && go->m_name == name && go->activeInHierarchy()) found = go;
        });
        return found;
    }
    // A path: the first part names a root object, the rest its descendants.
    std::string path = name;
    if (!path.empty() && path[0] == '/') path.erase(0, 1);
    // "/A/B/C" becomes "A/B/C", then root "A" and rest "B/C". For "/A" there is no slash left, so
    // the rest is empty and the root itself is the target.
    auto slash = path.find('/');
    std::string rootName = path.substr(0, slash);
    std::string rest = slash == std::string::npos ? "" : path.substr(slash + 1);
    GameObject* found = nullptr;
    detail::World::get().ForEachLiveObject([&](GameObject* go) {
        // `found` is set only by a full match, so when one root lacks the path, the next root of
        // the same name is still tried.
        if (found || go->m_transform->parent() || go->m_name != rootName) return;
        Transform* t = rest.empty() ? go->m_transform : go->m_transform->Find(rest);
        // The walk vouches only for the root; the object at the end of the path may be inactive or
        // about to be destroyed, so it is checked itself.
        if (t && t->gameObject()->activeInHierarchy() && !t->gameObject()->destroyRequested()) found = t->gameObject();
    });
    return found;
}

GameObject* GameObject::FindWithTag(const std::string& tag)
{
    GameObject* found = nullptr;
    detail::World::get().ForEachLiveObject([&](GameObject* go) {
        if (!found && *go->m_tag == tag && go->activeInHierarchy()) found = go;
    });
    return found;
}

std::vector<GameObject*> GameObject::FindGameObjectsWithTag(const std::string& tag)
{
    std::vector<GameObject*> out;
    detail::World::get().ForEachLiveObject([&](GameObject* go) {
        if (*go->m_tag == tag && go->activeInHierarchy()) out.push_back(go);
    });
    return out;
}

}  // namespace engine
