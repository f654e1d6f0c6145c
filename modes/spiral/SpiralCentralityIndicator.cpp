/*
 * Converts the dead zone and the head offset into arc fill and pointer tilt, both capped.
 */
#include "modes/spiral/SpiralCentralityIndicator.h"

#include <algorithm>

#include "engine/core/CensusEntry.h"
#include "engine/math/Quaternion.h"
#include "engine/ui/Graphic.h"

namespace orvex::Spiral {

void SpiralCentralityIndicator::SetDeadzone(float deadzone)
{
    const float fill = std::min(deadzoneArcCap, deadzoneScale * deadzone);
    for (engine::Image* arc : {arcLeft, arcRight})
        if (arc) arc->setFillAmount(fill);
}

void SpiralCentralityIndicator::SetPlayerOffset(float playerOffset)
{
    if (!playerPoint) return;
    // With the default scale, 0.1 m gives -18 degrees; from 0.25 m on the tilt stays at the 45
    // degree cap.
    const float tilt = std::clamp(playerOffsetScale * playerOffset, -playerOffsetCap, playerOffsetCap);
    playerPoint->SetLocalRotation(engine::Quaternion::Euler(0, 0, tilt));
}

}  // namespace orvex::Spiral

ENGINE_COMPONENT(orvex::Spiral::SpiralCentralityIndicator);
