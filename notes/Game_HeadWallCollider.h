#pragma once

#include "engine/core/Behaviour.h"

namespace orvex {

class PlayDriverView;

// On the head's trigger: every wall ("WallObstacles") that enters it is
// reported to the driver, which counts it as a wall fail at most every 0.15 s.
class Game_HeadWallCollider : public engine::Behaviour {
public:
    PlayDriverView* m_gameManager = nullptr;  // scene value; the running driver without one

protected:
    void OnTriggerEnter(engine::Collider& other) override;
};

}  // namespace orvex
