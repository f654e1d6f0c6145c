/*
 * Turns grid settings into numbers: a clamped cell size, a cell count, a snapped point and a zone.
 * The functions keep no state, so a caller may use them in any order.
 */
#include "editor/GridRules.h"

#include <algorithm>
#include <cmath>

namespace orvex {

float GridRules::ClampSeparation(float separation) { return std::clamp(separation, MIN_SEPARATION, MAX_SEPARATION); }

// An extent of 2.184 at 0.1 gives 21.84, so 22 cells; an extent of zero still gives one.
int GridRules::CellsFor(float extent, float separation)
{
    // A tolerance of a millionth of a cell: 16 × 0.1365 must read as 16 cells.
    int n = static_cast<int>(std::ceil(extent / separation - 1e-4f));
    return std::max(n, 1);
}

engine::Vector3 GridRules::Snap(const engine::Vector3& p, const engine::Vector3& origin, float separation)
{
    auto snap = [separation](float v) { return std::round(v / separation) * separation; };
    return engine::Vector3(snap(p.x - origin.x) + origin.x, snap(p.y - origin.y) + origin.y,
                           snap(p.z - origin.z) + origin.z);
}

GridRules::Zone GridRules::ZoneOf(float distance)
{
    // Both limits are inclusive: exactly 0.35 is still Comfortable.
    if (distance <= m_confortableBoundarie) return Zone::Comfortable;
    if (distance <= m_moderateBoundarie) return Zone::Moderate;
    return Zone::Intense;
}

}  // namespace orvex
