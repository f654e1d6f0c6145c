/*
 * Places an object at the mirror image of the tracked head position, every frame while correction
 * is on.
 */
#include "rig/helpers/Util_PositionLock.h"

#include "engine/core/CensusEntry.h"
#include "engine/core/Transform.h"
#include "engine/vr/XR.h"

namespace orvex {

void Util_PositionLock::Update()
{
    if (!m_doCorrection) return;
    engine::Vector3 eye = engine::XR::head().pose.position;
    // A negative offset raises the height before negation: eye height 1.7 with offset -10 becomes
    // 11.7, so y ends at -11.7.
    eye.y -= m_yOffset;
    transform()->SetPosition(engine::Vector3(-eye.x, -eye.y, -eye.z));
}

}  // namespace orvex

ENGINE_DORMANT_COMPONENT(orvex::Util_PositionLock, "the object it locks against the head's tracking is a scene's own "
                                                   "data, which we don't have; nothing in the game uses it");
