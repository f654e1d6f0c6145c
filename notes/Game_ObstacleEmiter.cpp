#include "notes/Game_ObstacleEmiter.h"

#include <algorithm>
#include <string>

#include "engine/core/SceneSingletons.h"
#include "engine/math/Quaternion.h"
#include "engine/physics/BoxCollider.h"
#include "notes/PlayDriverView.h"
#include "notes/SpinObstacle.h"

namespace orvex {

void Game_ObstacleEmiter::SetColors(const engine::Color& body, const engine::Color& rim)
{
    s_body = body;
    s_rim = rim;
}

void Game_ObstacleEmiter::Awake()
{
    s_instance = this;
    engine::SceneSingletons::Register(&s_instance);
    for (int kind = 0; kind < KINDS; ++kind) {
        for (int i = 0; i < poolSizePerKind; ++i) {
            auto* wall = engine::GameObject::Create("[Wall " + std::to_string(kind) + "]");
            wall->SetTag("WallObstacles");
            wall->transform()->SetParent(transform(), false);
            auto* collider = wall->AddComponent<engine::BoxCollider>();
            collider->SetIsTrigger(true);
            m_pools[kind].push_back(wall->AddComponent<SpinObstacle>());
            wall->SetActive(false);
        }
    }
}

void Game_ObstacleEmiter::OnDestroy()
{
    if (s_instance == this) s_instance = nullptr;
}

SpinObstacle* Game_ObstacleEmiter::Lend(ObstacleType type)
{
    auto& pool = m_pools[static_cast<int>(type)];
    if (pool.empty()) return nullptr;
    SpinObstacle* wall = pool.front();
    pool.pop_front();
    pool.push_back(wall);
    return wall;
}

SpinObstacle* Game_ObstacleEmiter::GetNext(ObstacleType type, const engine::Vector3& placement, float time, float rotation)
{
    SpinObstacle* wall = Lend(type);
    if (!wall) return nullptr;
    auto& placed = m_placed[static_cast<int>(type)];
    // A lent wall still on the track is taken back first: the pool never grows.
    if (auto it = std::find(placed.begin(), placed.end(), wall); it != placed.end()) placed.erase(it);
    wall->transform()->SetLocalPosition(placement);
    wall->transform()->SetLocalRotation(engine::Quaternion::Euler(0, 0, rotation));
    wall->gameObject()->SetActive(true);
    placed.push_back(wall);
    if (auto* driver = PlayDriverView::Current()) driver->AddWallToActiveList(wall, time);
    return wall;
}

void Game_ObstacleEmiter::DoRecicle(ObstacleType type, bool all)
{
    auto& placed = m_placed[static_cast<int>(type)];
    while (!placed.empty()) {
        SpinObstacle* wall = placed.front();
        placed.pop_front();
        wall->gameObject()->SetActive(false);
        if (auto* driver = PlayDriverView::Current()) driver->RemoveWallFromActiveList(wall);
        if (!all) break;
    }
}

void Game_ObstacleEmiter::ClearAll()
{
    for (int kind = 0; kind < KINDS; ++kind) DoRecicle(static_cast<ObstacleType>(kind), true);
}

}  // namespace orvex
