#pragma once

#include <array>
#include <deque>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/math/Color.h"
#include "engine/math/Vector3.h"

namespace engine {
class Renderer;
}

namespace orvex {

// What a wall template carries for its recolouring: the collider object,
// the rim object and the renderers of the body and the rim.
class WallCacheItem : public engine::Behaviour {
public:
    engine::Handle<engine::GameObject> colliderObject;
    engine::Handle<engine::GameObject> borderObject;
    engine::Handle<engine::Renderer> WallRenderer;
    engine::Handle<engine::Renderer> BorderRenderer;

    engine::GameObject* ColliderObject() const { return colliderObject.get(); }
};

// Collapses `resizeTransform` when its wall is switched off.
class Util_ObstacleDisabled : public engine::Behaviour {
public:
    engine::Handle<engine::Transform> resizeTransform;

protected:
    void OnDisable() override;
};

// The stage's wall pool. It makes DEFAULT_NUM_TO_EMIT walls of each kind once,
// as its own children, and lends them out: GetNext places and turns the next
// free wall of a kind, DoRecicle takes back the oldest lent one. Nothing is
// made or destroyed during play.
class Game_ObstacleEmiter : public engine::Behaviour {
public:
    enum class ObstacleType {
        JUMP = 0,
        CROUCH = 1,
        WALL_LEFT = 2,
        WALL_RIGHT = 3,
        WALL_CENTER = 4,
        WALL_DIAG_LEFT = 5,
        WALL_DIAG_RIGHT = 6,
        SQUARE = 7,
        TRIANGLE = 8,
    };
    static constexpr int KINDS = 9;
    static constexpr unsigned DEFAULT_NUM_TO_EMIT = 40;

    static inline Game_ObstacleEmiter* s_instance = nullptr;

    // --- scene values: one template per kind ---
    engine::GameObject* m_JumpObstacle = nullptr;
    engine::GameObject* m_CrouchObstacle = nullptr;
    engine::GameObject* m_LeftWallObstacle = nullptr;
    engine::GameObject* m_RightWallObstacle = nullptr;
    engine::GameObject* m_CenterWallObstacle = nullptr;
    engine::GameObject* m_LeftWallDiagObstacle = nullptr;
    engine::GameObject* m_RightWallDiagObstacle = nullptr;
    engine::GameObject* m_SquareObstacle = nullptr;
    engine::GameObject* m_TriangleObstacle = nullptr;
    bool m_FillEmmitersAtStart = true;
    std::string m_AnimDefaultState = "Default";
    std::string m_AniShowState = "Iddle";

    // Where new walls are parked.
    engine::Vector3 initPosition;
    engine::Color opacityColor = engine::Color::black;

    // Lends the next free wall of a kind, placed at `position` (the wall
    // holder's space) and turned by `rot` degrees about z; reports it to the
    // driver's active list. Nothing when every wall of the kind is out.
    static engine::Transform* GetNext(ObstacleType type, const engine::Vector3& position, float obstacleTime,
                                      float rot);
    // Returns the oldest lent wall of a kind to its free queue. It is switched
    // off with `autoTurnOff` or in spin play; otherwise it stays where it was,
    // visible, until it is lent again.
    static void DoRecicle(ObstacleType type, bool autoTurnOff);
    // Recolours every wall from the driver's wall colours and the opacity
    // setting (shared materials: one wall per material group is enough).
    static void SetColors();
    // Hides every pooled wall; the queues stay as they are.
    void ClearAll();

    engine::Transform* InstanceObstacle(ObstacleType type);
    engine::GameObject* GetObstacleByType(ObstacleType type) const;
    std::deque<engine::Transform*>& GetQueueByType(ObstacleType type, bool fromRecicle);
    const std::deque<engine::Transform*>& lent(ObstacleType type) const { return m_lent[Index(type)]; }
    const std::deque<engine::Transform*>& free(ObstacleType type) const { return m_free[Index(type)]; }
    // Every wall made (the size of every queue together).
    int madeCount() const { return m_made; }

    // Any kind outside the table counts as a centre wall.
    static int Index(ObstacleType type);

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void SetTargetColor(engine::Transform* wall);

    // Per kind, in the order of ObstacleType: the free queue and the lent queue.
    std::array<std::deque<engine::Transform*>, KINDS> m_free;
    std::array<std::deque<engine::Transform*>, KINDS> m_lent;
    int m_made = 0;
};

}  // namespace orvex
