#pragma once

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/math/Vector3.h"
#include "engine/tween/Ease.h"

namespace engine {
class Transform;
}

namespace orvex {

// An endless floor: a row of tiles that slides towards the player, where the
// tile that passes the player's side sinks, moves to the far end of the row
// and rises there. The stage's and the menu room's tile managers share this;
// they differ in how fast the row slides and in who says a tile has passed.
class FloorTileRow : public engine::Behaviour {
public:
    // --- scene values ---
    std::vector<engine::Transform*> m_tiles;  // in row order
    float m_tileSize = 4;
    float m_speed = 5;
    float m_elevationDuration = 2;  // seconds of the sinking tween
    engine::Ease m_elevationEase = engine::Ease::InOutQuad;

    int currentIndex = 0;  // the next tile to recycle
    float lastZ = 0;       // local depth of the row's far end
    std::vector<engine::Vector3> defaultPositions;
    engine::Vector3 defaultStagePos;

    float Speed() const { return m_speed; }
    void SetSpeed(float speed) { m_speed = speed; }

    // Sends the next tile down, and to the far end of the row once it is down.
    void UpdateTile();

protected:
    void Start() override;
    void LateUpdate() override;
    // Units a second the row slides now; 0 stands it still.
    virtual float SlideSpeed() const = 0;
    // Puts the row and its tiles back where they started.
    void PutTilesBack();
};

}  // namespace orvex
