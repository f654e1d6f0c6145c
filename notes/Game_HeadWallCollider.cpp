#include "notes/Game_HeadWallCollider.h"

#include "engine/core/CensusEntry.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "notes/Game_ObstacleEmiter.h"
#include "notes/PlayDriverView.h"

namespace orvex {

void Game_HeadWallCollider::OnTriggerEnter(engine::Collider& other)
{
    if (!other.gameObject()->CompareTag("WallObstacles")) return;
    PlayDriverView* driver = m_gameManager ? m_gameManager : PlayDriverView::Current();
    if (!driver) return;
    // The pooled wall is the object with the wall's cache, above the collider.
    WallCacheItem* wall = other.gameObject()->GetComponentInParent<WallCacheItem>();
    driver->OnMovementCheck(wall ? wall->transform() : other.transform(), true);
}

}  // namespace orvex

ENGINE_COMPONENT(orvex::Game_HeadWallCollider);
