#pragma once

#include <memory>
#include <vector>

#include "engine/core/Behaviour.h"

namespace engine {
class Material;
class MeshFilter;
}  // namespace engine

namespace orvex::Utils {

// Merges the meshes under it into one skinned mesh, one bone per source
// object, so the pieces draw in one call and still move with their objects.
class MeshMerger : public engine::Behaviour {
public:
    std::vector<engine::MeshFilter*> meshFilters;
    std::shared_ptr<engine::Material> material;

protected:
    void Start() override;
};

}  // namespace orvex::Utils
