/*
 * Fits one curve per axis through the points, keyed by point index, then walks the points and
 * samples the curves between those far enough apart.
 */
#include "notes/LineSmoother.h"

#include "engine/tween/AnimationCurve.h"

namespace orvex {

std::vector<engine::Vector3> LineSmoother::SmoothLine(const std::vector<engine::Vector3>& points, float segmentSize)
{
    engine::AnimationCurve cx, cy, cz;
    for (std::size_t i = 0; i < points.size(); ++i) {
        const float t = static_cast<float>(i);
        cx.AddKey(t, points[i].x);
        cy.AddKey(t, points[i].y);
        cz.AddKey(t, points[i].z);
    }
    // Runs after all keys are in, because a smooth tangent depends on the neighbouring keys.
    for (int i = 0; i < cx.length(); ++i) {
        cx.SmoothTangents(i, 0);
        cy.SmoothTangents(i, 0);
        cz.SmoothTangents(i, 0);
    }
    std::vector<engine::Vector3> out;
    out.reserve(points.size());
    for (std::size_t i = 0; i < points.size(); ++i) {
        out.push_back(points[i]);
        // The last point has no stretch after it, and a segmentSize that is not positive must not
        // reach the division.
        if (i + 1 >= points.size() || !(segmentSize > 0)) continue;
        const int k = static_cast<int>(engine::Vector3::Distance(points[i], points[i + 1]) / segmentSize);
        if (k < 2) continue;
        for (int s = 1; s < k; ++s) {
            // A stretch of length 1 with segmentSize 0.3 gives k = 3, so samples fall at i + 1/3
            // and i + 2/3.
            const float t = static_cast<float>(i) + static_cast<float>(s) / static_cast<float>(k);
            out.emplace_back(cx.Evaluate(t), cy.Evaluate(t), cz.Evaluate(t));
        }
    }
    return out;
}

}  // namespace orvex
