#pragma once

#include <array>
#include <deque>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/math/Color.h"
#include "engine/math/Vector3.h"

namespace orvex {

class SpinObstacle;

// The stage's wall pool, reduced to what the set-up needs: the wall kinds,
// the wall colours and a small first-in-first-out pool per kind made when
// the stage starts. Placing walls, their looks and the head contact come
// with the wall work.
class Game_ObstacleEmiter : public engine::Behaviour {
public:
    enum class ObstacleType {
        JUMP = 0, CROUCH = 1, WALL_LEFT = 2, WALL_RIGHT = 3, WALL_CENTER = 4,
        WALL_DIAG_LEFT = 5, WALL_DIAG_RIGHT = 6, SQUARE = 7, TRIANGLE = 8,
    };
    static constexpr int KINDS = 9;

    static inline Game_ObstacleEmiter* s_instance = nullptr;

    int poolSizePerKind = 4;

    // The wall colours of every pooled wall from now on.
    static void SetColors(const engine::Color& body, const engine::Color& rim);
    static engine::Color bodyColor() { return s_body; }
    static engine::Color rimColor() { return s_rim; }

    // The oldest wall of a kind, moved to the back of its pool; null when the
    // pool of that kind is empty.
    SpinObstacle* Lend(ObstacleType type);
    int pooled(ObstacleType type) const { return static_cast<int>(m_pools[static_cast<int>(type)].size()); }

    // What the driver's wall release needs of the pool until the wall work
    // lands: GetNext places the next wall of a kind at a local position of
    // the wall holder (turned by `rotation` about z) and reports it to the
    // driver's active list; DoRecicle takes back the oldest placed wall of a
    // kind; ClearAll hides every wall.
    SpinObstacle* GetNext(ObstacleType type, const engine::Vector3& placement, float time, float rotation);
    void DoRecicle(ObstacleType type, bool all);
    void ClearAll();
    const std::deque<SpinObstacle*>& placed(ObstacleType type) const { return m_placed[static_cast<int>(type)]; }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    static inline engine::Color s_body = engine::Color::black;
    static inline engine::Color s_rim = engine::Color::black;
    std::array<std::deque<SpinObstacle*>, KINDS> m_pools;
    std::array<std::deque<SpinObstacle*>, KINDS> m_placed;
};

}  // namespace orvex
