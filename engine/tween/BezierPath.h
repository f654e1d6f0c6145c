#pragma once

#include <vector>

#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace engine {

// A path of cubic Bezier segments through anchor points, in 2D or 3D.
//
// Control points are stored as anchor, out handle, in handle, anchor, ...: an
// open path of n segments has 3n + 1 points; a closed one has 3n and its last
// segment runs from the last anchor back to the first. Evaluation is by path
// time t (0..1, each segment an equal share) or by distance along the path,
// from an arc-length table rebuilt whenever a point moves.
template <class V>
class BasicBezierPath {
public:
    // Samples per segment in the arc-length table.
    static constexpr int LENGTH_SAMPLES = 32;

    BasicBezierPath() = default;
    // A smooth path through `anchors`, its handles placed automatically
    // (a Catmull-Rom curve in Bezier form; straight at the open ends).
    static BasicBezierPath Through(const std::vector<V>& anchors, bool closed = false);
    // A path from explicit control points, laid out as described above. Extra
    // points that make no whole segment are dropped.
    static BasicBezierPath FromControlPoints(std::vector<V> points, bool closed = false);

    bool closed() const { return m_closed; }
    int NumSegments() const;
    int NumAnchors() const;
    const std::vector<V>& controlPoints() const { return m_points; }

    V anchor(int index) const;
    // Moves an anchor and its two handles with it.
    void SetAnchor(int index, const V& position);
    // `handle` 0 is the out handle of segment `segment` (near its start), 1
    // its in handle (near its end).
    void SetHandle(int segment, int handle, const V& position);
    // Re-places every handle for a smooth curve through the anchors.
    void AutoSetHandles();

    // Point at path time `t` (clamped to 0..1; wrapped when closed).
    V Evaluate(float t) const;
    V EvaluateSegment(int segment, float t) const;
    // Unit direction of travel at path time `t` (zero where the path has none).
    V Tangent(float t) const;

    float length() const { return m_totalLength; }
    // Path time at `distance` from the start: clamped to the ends of an open
    // path, wrapped around a closed one.
    float TimeAtDistance(float distance) const;
    V PointAtDistance(float distance) const { return Evaluate(TimeAtDistance(distance)); }
    V TangentAtDistance(float distance) const { return Tangent(TimeAtDistance(distance)); }

private:
    V Point(int index) const;  // wraps around a closed path
    V Derivative(int segment, float t) const;
    void LocateTime(float t, int& segment, float& local) const;
    void BuildLengthTable();

    std::vector<V> m_points;
    bool m_closed = false;
    std::vector<float> m_lengths;  // cumulative, LENGTH_SAMPLES per segment, first entry 0
    float m_totalLength = 0.0f;
};

using BezierPath = BasicBezierPath<Vector3>;
using BezierPath2D = BasicBezierPath<Vector2>;

extern template class BasicBezierPath<Vector2>;
extern template class BasicBezierPath<Vector3>;

}  // namespace engine
