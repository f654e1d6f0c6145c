/*
 * Awake caches the line renderer and gives it at least two points, which Update rewrites with both
 * indicators' positions each frame; while the renderer or either indicator is missing, the line is
 * left as it was.
 */
#include "notes/Game_BonusConector.h"

#include "engine/core/CensusEntry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Renderer.h"

namespace orvex {

void Game_BonusConector::Awake()
{
    m_line = GetComponent<engine::LineRenderer>();
    if (m_line && m_line->positionCount() < 2) m_line->setPositionCount(2);
}

void Game_BonusConector::Update()
{
    if (!m_line || !m_leftIndicator || !m_rigthIndicator) return;
    m_line->SetPosition(0, m_leftIndicator->position());
    m_line->SetPosition(1, m_rigthIndicator->position());
}

}  // namespace orvex

ENGINE_COMPONENT(orvex::Game_BonusConector);
