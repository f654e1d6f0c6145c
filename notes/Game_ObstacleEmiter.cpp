#include "notes/Game_ObstacleEmiter.h"

#include <string>

#include "engine/physics/BoxCollider.h"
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

}  // namespace orvex
