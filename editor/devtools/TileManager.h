#pragma once

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"

namespace engine {
class GameObject;
}  // namespace engine

namespace orvex {

// An endless floor laid in front of the player.
class TileManager : public engine::Behaviour {
public:
    std::vector<engine::Handle<engine::GameObject>> tilePrefabs;
    engine::Handle<engine::Transform> player;
    float spawnZ = 0.0f;
    float tileLength = 5.32f;
    int amnTilesOnScreen = 7;

    void SpawnTile();
    int tilesLaid = 0;

protected:
    void Start() override;
    void Update() override;
};

}  // namespace orvex
