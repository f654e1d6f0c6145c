/*
 * Answers questions about a scene by looking its handle up in the world on each call, so a stale
 * Scene gives neutral values.
 */
#include "engine/core/Scene.h"

#include "engine/core/detail/World.h"

namespace engine {

detail::SceneData* Scene::data() const { return m_handle ? detail::World::get().FindScene(m_handle) : nullptr; }

bool Scene::IsValid() const { return data() != nullptr; }

const std::string& Scene::name() const
{
    // Static, because the caller gets a reference that must outlive this call.
    static const std::string none;
    auto* d = data();
    return d ? d->name : none;
}

int Scene::buildIndex() const
{
    auto* d = data();
    return d ? d->buildIndex : -1;
}

std::vector<GameObject*> Scene::GetRootGameObjects() const
{
    auto* d = data();
    if (!d) return {};
    std::vector<GameObject*> out;
    for (GameObject* go : d->roots)
        if (!go->destroyRequested()) out.push_back(go);
    return out;
}

std::size_t Scene::rootCount() const { return GetRootGameObjects().size(); }

}  // namespace engine
