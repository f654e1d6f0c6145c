/*
 * Stores a position on enabling and returns the object to it on request. Rewinding keeps the
 * stored value, so it can be repeated.
 */
#include "rig/helpers/Util_PositionRewindCustom.h"

#include "engine/core/CensusEntry.h"
#include "engine/core/Transform.h"

namespace orvex {

void Util_PositionRewindCustom::OnEnable()
{
    lastGoodPosition = transform()->position();
    hasLastGoodPosition = true;
}

void Util_PositionRewindCustom::RewindPosition()
{
    if (!hasLastGoodPosition) return;
    transform()->SetPosition(lastGoodPosition);
    // Raised after the move, so handlers already see the restored position.
    PositionRewound.Raise();
}

}  // namespace orvex

ENGINE_COMPONENT(orvex::Util_PositionRewindCustom);
