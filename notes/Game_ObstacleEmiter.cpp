/*
 * Builds the walls of a stage up front and moves them between a free and a lent queue per kind.
 * Awake fills the pool; GetNext takes the front free wall, places and turns it, reports it to the
 * driver and appends it to the lent queue, from whose front DoRecicle takes it back. The static
 * calls work on s_instance and do nothing without it. SetColors writes to shared materials, so it
 * visits one sample wall per material group.
 */
#include "notes/Game_ObstacleEmiter.h"

#include <algorithm>

#include "engine/core/CensusEntry.h"
#include "engine/core/SceneSingletons.h"
#include "engine/math/Quaternion.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "notes/PlayDriverView.h"
#include "state/InfoProviderSettings.h"
#include "state/InfoProviderStatics.h"
#include "state/ModifierSelection.h"

namespace orvex {

namespace {

using Kind = Game_ObstacleEmiter::ObstacleType;

// The kinds the pool makes, in the order of every filling pass (no jump walls).
constexpr Kind FILLED[] = {Kind::CROUCH,         Kind::WALL_LEFT,       Kind::WALL_RIGHT, Kind::WALL_CENTER,
                           Kind::WALL_DIAG_LEFT, Kind::WALL_DIAG_RIGHT, Kind::SQUARE,     Kind::TRIANGLE};

}  // namespace

void Util_ObstacleDisabled::OnDisable()
{
    // Nothing in this class restores the scale, so whatever shows the wall again has to size it.
    if (engine::Transform* t = resizeTransform.get()) t->SetLocalScale(engine::Vector3::zero);
}

int Game_ObstacleEmiter::Index(ObstacleType type)
{
    // Keeps the value usable as a subscript of the queue arrays: 9 or -1 becomes 4, the centre
    // wall.
    const int i = static_cast<int>(type);
    return i >= 0 && i < KINDS ? i : static_cast<int>(Kind::WALL_CENTER);
}

void Game_ObstacleEmiter::Awake()
{
    // The first pool to wake stays the instance; a later one does not replace it.
    if (!s_instance) s_instance = this;
    engine::SceneSingletons::Register(&s_instance);
    for (auto& q : m_free) q.clear();
    for (auto& q : m_lent) q.clear();
    // Without the fill the queues stay empty, and GetNext then returns null for each kind.
    if (!m_FillEmmitersAtStart) return;
    initPosition = engine::Vector3(0, -1000, 0);
    for (unsigned pass = 0; pass < DEFAULT_NUM_TO_EMIT; ++pass) {
        for (Kind kind : FILLED) {
            engine::Transform* wall = InstanceObstacle(kind);
            if (!wall) continue;
            wall->SetLocalPosition(initPosition);
            // New walls enter as lent and switched on, so that the second loop can hand them back
            // through DoRecicle, the same path as in play. With all eight templates set, that is
            // 40 x 8 = 320 walls.
            m_lent[Index(kind)].push_back(wall);
            wall->gameObject()->SetActive(true);
        }
    }
    for (unsigned pass = 0; pass < DEFAULT_NUM_TO_EMIT; ++pass)
        for (Kind kind : FILLED) DoRecicle(kind, true);
}

void Game_ObstacleEmiter::OnDestroy()
{
    if (s_instance == this) s_instance = nullptr;
}

engine::GameObject* Game_ObstacleEmiter::GetObstacleByType(ObstacleType type) const
{
    switch (static_cast<Kind>(Index(type))) {
    case Kind::JUMP: return m_JumpObstacle;
    case Kind::CROUCH: return m_CrouchObstacle;
    case Kind::WALL_LEFT: return m_LeftWallObstacle;
    case Kind::WALL_RIGHT: return m_RightWallObstacle;
    // The diagonal kinds take each other's template: the right diagonal wall
    // is the left template turned half round (see GetNext).
    case Kind::WALL_DIAG_LEFT: return m_RightWallDiagObstacle;
    case Kind::WALL_DIAG_RIGHT: return m_LeftWallDiagObstacle;
    case Kind::SQUARE: return m_SquareObstacle;
    case Kind::TRIANGLE: return m_TriangleObstacle;
    case Kind::WALL_CENTER: break;
    }
    return m_CenterWallObstacle;
}

std::deque<engine::Transform*>& Game_ObstacleEmiter::GetQueueByType(ObstacleType type, bool fromRecicle)
{
    return fromRecicle ? m_lent[Index(type)] : m_free[Index(type)];
}

engine::Transform* Game_ObstacleEmiter::InstanceObstacle(ObstacleType type)
{
    // A kind without a template gets no walls, so its queues stay empty and GetNext has nothing to
    // lend.
    engine::GameObject* original = GetObstacleByType(type);
    if (!original) return nullptr;
    engine::GameObject* wall = engine::Object::Instantiate(original, transform(), false);
    ++m_made;
    return wall->transform();
}

engine::Transform* Game_ObstacleEmiter::GetNext(ObstacleType type, const engine::Vector3& position, float obstacleTime,
                                                float rot)
{
    Game_ObstacleEmiter* pool = s_instance;
    if (!pool) return nullptr;
    auto& free = pool->m_free[Index(type)];
    // An empty queue is an expected result, not an error: the pool does not grow, so callers must
    // handle null. Jump walls are not filled and end here too.
    if (free.empty()) return nullptr;
    engine::Transform* wall = free.front();
    free.pop_front();
    wall->SetLocalPosition(position);
    const Kind kind = static_cast<Kind>(Index(type));
    if (kind != Kind::CROUCH && wall->childCount() > 0) {
        engine::Transform* body = wall->GetChild(0);
        // Only the first child turns; the wall's root keeps its rotation. A half turn about y
        // reverses the sense of a turn about z, hence the negated rot for the right diagonal.
        body->SetLocalRotation(kind == Kind::WALL_DIAG_RIGHT ? engine::Quaternion::Euler(0, -180, -rot)
                                                             : engine::Quaternion::Euler(0, 0, rot));
    }
    if (PlayDriverView* driver = PlayDriverView::Current()) {
        driver->AddWallToSpinList(wall, obstacleTime);
        driver->AddWallToActiveList(wall, obstacleTime);
    }
    // Appending at the back keeps the lent queue in order of lending, which DoRecicle relies on.
    pool->m_lent[Index(type)].push_back(wall);
    wall->gameObject()->SetActive(true);
    return wall;
}

void Game_ObstacleEmiter::DoRecicle(ObstacleType type, bool autoTurnOff)
{
    Game_ObstacleEmiter* pool = s_instance;
    if (!pool) return;
    auto& lent = pool->m_lent[Index(type)];
    if (lent.empty()) return;
    // The caller names a kind, not a wall, so walls of one kind have to be finished with in the
    // order they were lent.
    engine::Transform* wall = lent.front();
    lent.pop_front();
    if (autoTurnOff || ModifierSelection::RotationModeEnabled() != RotationMode::NONE)
        wall->gameObject()->SetActive(false);
    pool->m_free[Index(type)].push_back(wall);
}

void Game_ObstacleEmiter::SetColors()
{
    Game_ObstacleEmiter* pool = s_instance;
    if (!pool) return;
    // The kinds not visited share their materials with one that is.
    for (Kind kind :
         {Kind::CROUCH, Kind::WALL_DIAG_LEFT, Kind::WALL_LEFT, Kind::WALL_CENTER, Kind::SQUARE, Kind::TRIANGLE}) {
        auto& free = pool->m_free[Index(kind)];
        // The front free wall serves as the sample; a kind with none free is passed over.
        if (!free.empty()) pool->SetTargetColor(free.front());
    }
}

void Game_ObstacleEmiter::SetTargetColor(engine::Transform* wall)
{
    if (!wall) return;
    PlayDriverView* driver = PlayDriverView::Current();
    if (!driver) return;
    WallCacheItem* cache = wall->gameObject()->GetComponent<WallCacheItem>();
    if (!cache) return;
    // Without an info provider the materials keep their colours, though opacityColor is still
    // overwritten.
    const bool state = InfoProviderStatics::s_instance != nullptr;
    opacityColor = driver->m_obstaclesColor;
    if (auto* body = dynamic_cast<engine::MeshRenderer*>(cache->WallRenderer.get()); body && state) {
        for (const auto& material : body->sharedMaterials()) {
            if (!material) continue;
            // opacityColor is a scratch member: the body takes the driver's colour with its alpha
            // replaced by the setting, at most 0.5, so a setting of 0.8 gives 0.5. The rim below
            // keeps the driver's own alpha.
            opacityColor.a = std::clamp(InfoProviderSettings::ObstaclesOpacity(), 0.0f, 0.5f);
            material->SetColor("_Color", opacityColor);
            material->SetColor("_TintColor", opacityColor);
        }
    }
    opacityColor = driver->m_obstaclesRimColor;
    if (engine::Renderer* rim = cache->BorderRenderer.get(); rim && state) {
        if (const auto& material = rim->sharedMaterial()) {
            material->SetColor("_Color", opacityColor);
            material->SetColor("_TintColor", opacityColor);
        }
    }
}

void Game_ObstacleEmiter::ClearAll()
{
    // Lent walls are hidden but still count as lent; they become available again only through
    // DoRecicle.
    for (int kind = 0; kind < KINDS; ++kind) {
        for (engine::Transform* wall : m_free[kind]) wall->gameObject()->SetActive(false);
        for (engine::Transform* wall : m_lent[kind]) wall->gameObject()->SetActive(false);
    }
}

}  // namespace orvex

ENGINE_COMPONENT(orvex::Game_ObstacleEmiter);
ENGINE_COMPONENT(orvex::Util_ObstacleDisabled);
ENGINE_COMPONENT(orvex::WallCacheItem);
