#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace engine {

class GameObject;

namespace detail {
struct SceneData;
class World;
}  // namespace detail

// A value naming one loaded scene (or the special scene that holds the objects
// kept across loads). It goes invalid when its scene is unloaded.
class Scene {
public:
    Scene() = default;

    bool IsValid() const;
    bool isLoaded() const { return IsValid(); }
    const std::string& name() const;
    int buildIndex() const;
    std::uint64_t handle() const { return m_handle; }
    // Root objects in hierarchy order (templates included).
    std::vector<GameObject*> GetRootGameObjects() const;
    std::size_t rootCount() const;

    friend bool operator==(const Scene& a, const Scene& b) { return a.m_handle == b.m_handle; }

private:
    friend class detail::World;
    friend class GameObject;
    friend class SceneManager;
    explicit Scene(std::uint64_t handle) : m_handle(handle) {}
    detail::SceneData* data() const;
    std::uint64_t m_handle = 0;
};

}  // namespace engine
