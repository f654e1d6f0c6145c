#pragma once

#include "engine/math/Color.h"
#include "engine/math/Vector3.h"

namespace orvex {

// The placement grid's arithmetic: how many cells cover the play square at a
// cell size, where a point snaps, and how far from the centre a note sits.
struct GridRules {
    static constexpr float MIN_SEPARATION = 0.05f;
    static constexpr float MAX_SEPARATION = 0.1365f;
    static constexpr float SEPARATION_STEP = 0.005f;
    static constexpr float MAX_SIZE_X = 16 * 0.1365f;
    static constexpr float MAX_SIZE_Y = 12 * 0.1365f;

    static float ClampSeparation(float separation);
    // The fewest cells of `separation` that reach `extent`.
    static int CellsFor(float extent, float separation);
    // Each axis of p - origin to the nearest whole cell, origin added back.
    static engine::Vector3 Snap(const engine::Vector3& p, const engine::Vector3& origin, float separation);

    enum class Zone { Comfortable, Moderate, Intense };
    static constexpr float m_confortableBoundarie = 0.35f;
    static constexpr float m_moderateBoundarie = 0.36f;
    static Zone ZoneOf(float distanceFromCentre);
};

}  // namespace orvex
