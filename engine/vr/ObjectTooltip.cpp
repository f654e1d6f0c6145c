/*
 * Recomputes the line's world-space ends; without a target, both ends sit at the label's position.
 */
#include "engine/vr/ObjectTooltip.h"

#include "engine/core/GameObject.h"

namespace engine {

void ObjectTooltip::DrawLine()
{
    Transform* target = drawLineTo.get();
    m_hasLine = target != nullptr;
    m_lineStart = transform()->position();
    m_lineEnd = target ? target->position() : m_lineStart;
}

}  // namespace engine
