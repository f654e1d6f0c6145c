/*
 * Keeps a chain of cubic Bezier segments in one flat array: an anchor, its two following handles,
 * the next anchor and so on. An open path ends on an anchor; a closed one ends on two handles, and
 * its last segment runs back to point 0 through the wrapping in Point. Evaluate and Tangent split
 * a path time evenly among segments, whatever their lengths. TimeAtDistance converts a travelled
 * distance into such a time from a table of summed chord lengths, so changes to the points must
 * end by rebuilding that table.
 */
#include "engine/tween/BezierPath.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace engine {
namespace {

template <class V>
float Length(const V& v)
{
    return std::sqrt(V::Dot(v, v));
}

}  // namespace

// Three anchors make 7 points and 2 segments when open, 9 points and 3 segments when closed. A
// single anchor cannot close and stays an open path without segments.
template <class V>
BasicBezierPath<V> BasicBezierPath<V>::Through(const std::vector<V>& anchors, bool closed)
{
    BasicBezierPath path;
    path.m_closed = closed && anchors.size() > 1;
    for (size_t i = 0; i < anchors.size(); ++i) {
        path.m_points.push_back(anchors[i]);
        const bool last = i + 1 == anchors.size();
        if (!last || path.m_closed) {
            // Handles are filled in by AutoSetHandles.
            path.m_points.push_back(anchors[i]);
            path.m_points.push_back(anchors[i]);
        }
    }
    path.AutoSetHandles();
    return path;
}

template <class V>
BasicBezierPath<V> BasicBezierPath<V>::FromControlPoints(std::vector<V> points, bool closed)
{
    BasicBezierPath path;
    if (closed && points.size() >= 3) {
        // Drops trailing points that complete no segment: 8 points become 6 here, and 7 in the
        // open case below. Fewer than 3 points are treated as open even when closed was asked for.
        points.resize(points.size() / 3 * 3);
        path.m_closed = true;
    } else if (!points.empty()) {
        points.resize((points.size() - 1) / 3 * 3 + 1);
    }
    path.m_points = std::move(points);
    path.BuildLengthTable();
    return path;
}

template <class V>
int BasicBezierPath<V>::NumSegments() const
{
    const int n = static_cast<int>(m_points.size());
    if (m_closed) return n / 3;
    return n > 1 ? (n - 1) / 3 : 0;
}

template <class V>
int BasicBezierPath<V>::NumAnchors() const
{
    const int n = static_cast<int>(m_points.size());
    if (m_closed) return n / 3;
    // A lone anchor counts, although it makes no segment.
    return n > 0 ? (n - 1) / 3 + 1 : 0;
}

template <class V>
V BasicBezierPath<V>::Point(int index) const
{
    const int n = static_cast<int>(m_points.size());
    if (n == 0) return V{};
    // Index n lands on point 0, which gives the last segment of a closed path its end anchor.
    // Adding n before the second remainder brings negative indices into range.
    if (m_closed) index = ((index % n) + n) % n;
    return m_points[static_cast<size_t>(std::clamp(index, 0, n - 1))];
}

template <class V>
V BasicBezierPath<V>::anchor(int index) const
{
    if (index < 0 || index >= NumAnchors()) return V{};
    return Point(index * 3);
}

template <class V>
void BasicBezierPath<V>::SetAnchor(int index, const V& position)
{
    if (index < 0 || index >= NumAnchors()) return;
    const int n = static_cast<int>(m_points.size());
    const int at = index * 3;
    const V delta = position - m_points[static_cast<size_t>(at)];
    m_points[static_cast<size_t>(at)] = position;
    // Both neighbouring handles shift by the same delta, so the curve keeps its direction at this
    // anchor. On a closed path the handle before anchor 0 is the last point, reached by wrapping
    // -1. Handles of other anchors stay as they were.
    auto move = [&](int i) {
        if (m_closed) i = ((i % n) + n) % n;
        if (i >= 0 && i < n && i != at) m_points[static_cast<size_t>(i)] += delta;
    };
    if (at + 1 < n || m_closed) move(at + 1);
    if (at > 0 || m_closed) move(at - 1);
    BuildLengthTable();
}

// Handle 0 belongs to the segment's start anchor and 1 to its end anchor, so segment 1, handle 1
// is point 5. The handle across the anchor is not adjusted, so this can make a corner.
template <class V>
void BasicBezierPath<V>::SetHandle(int segment, int handle, const V& position)
{
    if (segment < 0 || segment >= NumSegments() || handle < 0 || handle > 1) return;
    m_points[static_cast<size_t>(segment * 3 + 1 + handle)] = position;
    BuildLengthTable();
}

// Replaces all handles, including those set by hand. Each lies a sixth of the way along the line
// between its anchor's two neighbours, which gives both sides of an anchor the same tangent (a
// Catmull-Rom spline). Open anchors at 0, 6 and 12 on a line put the first segment's handles at 2
// and 4.
template <class V>
void BasicBezierPath<V>::AutoSetHandles()
{
    const int anchors = NumAnchors();
    const int segments = NumSegments();
    auto anchorAt = [&](int i) {
        if (m_closed) return anchor(((i % anchors) + anchors) % anchors);
        // Mirrored phantom anchors keep the open ends straight.
        if (i < 0) return anchor(0) * 2.0f - anchor(1);
        if (i >= anchors) return anchor(anchors - 1) * 2.0f - anchor(anchors - 2);
        return anchor(i);
    };
    for (int s = 0; s < segments; ++s) {
        const V p0 = anchorAt(s - 1);
        const V p1 = anchorAt(s);
        const V p2 = anchorAt(s + 1);
        const V p3 = anchorAt(s + 2);
        m_points[static_cast<size_t>(s * 3 + 1)] = p1 + (p2 - p0) / 6.0f;
        m_points[static_cast<size_t>(s * 3 + 2)] = p2 - (p3 - p1) / 6.0f;
    }
    BuildLengthTable();
}

template <class V>
V BasicBezierPath<V>::EvaluateSegment(int segment, float t) const
{
    if (NumSegments() == 0) return Point(0);
    segment = std::clamp(segment, 0, NumSegments() - 1);
    t = std::clamp(t, 0.0f, 1.0f);
    const V a = Point(segment * 3);
    const V b = Point(segment * 3 + 1);
    const V c = Point(segment * 3 + 2);
    const V d = Point(segment * 3 + 3);
    const float u = 1.0f - t;
    return a * (u * u * u) + b * (3.0f * u * u * t) + c * (3.0f * u * t * t) + d * (t * t * t);
}

// Takes its arguments unclamped, unlike EvaluateSegment; LocateTime has already put them in range.
template <class V>
V BasicBezierPath<V>::Derivative(int segment, float t) const
{
    const V a = Point(segment * 3);
    const V b = Point(segment * 3 + 1);
    const V c = Point(segment * 3 + 2);
    const V d = Point(segment * 3 + 3);
    const float u = 1.0f - t;
    return (b - a) * (3.0f * u * u) + (c - b) * (6.0f * u * t) + (d - c) * (3.0f * t * t);
}

// Needs at least one segment, which callers check. With 4 segments, 0.6 scales to 2.4: segment 2,
// local 0.4. On a closed path -0.25 means 0.75, and 1 is the start again.
template <class V>
void BasicBezierPath<V>::LocateTime(float t, int& segment, float& local) const
{
    const int segments = NumSegments();
    if (std::isnan(t)) t = 0.0f;
    if (m_closed) {
        t -= std::floor(t);
    } else {
        t = std::clamp(t, 0.0f, 1.0f);
    }
    const float scaled = t * static_cast<float>(segments);
    // At t = 1 on an open path the scaled value equals the segment count; the limit turns that
    // into the last segment with local 1.
    segment = std::min(static_cast<int>(scaled), segments - 1);
    local = scaled - static_cast<float>(segment);
}

template <class V>
V BasicBezierPath<V>::Evaluate(float t) const
{
    if (NumSegments() == 0) return Point(0);
    int segment;
    float local;
    LocateTime(t, segment, local);
    return EvaluateSegment(segment, local);
}

template <class V>
V BasicBezierPath<V>::Tangent(float t) const
{
    if (NumSegments() == 0) return V{};
    int segment;
    float local;
    LocateTime(t, segment, local);
    V d = Derivative(segment, local);
    // A handle lying on its anchor gives no direction at the very end; look
    // a little inside the segment instead.
    if (Length(d) < 1e-6f) d = Derivative(segment, std::clamp(local, 1e-3f, 1.0f - 1e-3f));
    // Still no direction: use the segment's chord. If its ends coincide too, the result is the
    // zero vector, so callers cannot rely on unit length.
    if (Length(d) < 1e-6f) d = EvaluateSegment(segment, 1.0f) - EvaluateSegment(segment, 0.0f);
    const float length = Length(d);
    return length < 1e-6f ? V{} : d / length;
}

template <class V>
void BasicBezierPath<V>::BuildLengthTable()
{
    m_lengths.clear();
    m_totalLength = 0.0f;
    const int segments = NumSegments();
    if (segments == 0) return;
    m_lengths.reserve(static_cast<size_t>(segments * LENGTH_SAMPLES + 1));
    m_lengths.push_back(0.0f);
    // Carried across segments, since each one starts where the one before ended.
    V previous = EvaluateSegment(0, 0.0f);
    for (int s = 0; s < segments; ++s) {
        for (int k = 1; k <= LENGTH_SAMPLES; ++k) {
            const V p = EvaluateSegment(s, static_cast<float>(k) / LENGTH_SAMPLES);
            m_totalLength += Length(p - previous);
            m_lengths.push_back(m_totalLength);
            previous = p;
        }
    }
}

template <class V>
float BasicBezierPath<V>::TimeAtDistance(float distance) const
{
    if (m_lengths.size() < 2 || m_totalLength <= 0.0f || std::isnan(distance)) return 0.0f;
    if (m_closed) {
        distance -= std::floor(distance / m_totalLength) * m_totalLength;
    } else {
        if (distance <= 0.0f) return 0.0f;
        if (distance >= m_totalLength) return 1.0f;
    }
    // The table never decreases, so it can be searched. With lengths 0, 2 and 6, distance 3 falls
    // between entries 1 and 2, a quarter of the way, giving time 1.25 / 2 = 0.625.
    auto it = std::upper_bound(m_lengths.begin(), m_lengths.end(), distance);
    if (it == m_lengths.end()) return m_closed ? 0.0f : 1.0f;
    const size_t hi = static_cast<size_t>(it - m_lengths.begin());
    const size_t lo = hi - 1;
    const float span = m_lengths[hi] - m_lengths[lo];
    // Entries of equal length come from points that coincide; the check avoids dividing by zero.
    const float fraction = span > 0.0f ? (distance - m_lengths[lo]) / span : 0.0f;
    const float samples = static_cast<float>(m_lengths.size() - 1);
    return (static_cast<float>(lo) + fraction) / samples;
}

// The member templates are defined in this source file, so a further vector type needs its own
// instantiation here to link.
template class BasicBezierPath<Vector2>;
template class BasicBezierPath<Vector3>;

}  // namespace engine
