#include "stages/fog/FroxelSpans.h"

#include <cmath>

#include "engine/render/RenderDevice.h"

namespace orvex::Nimbra {

Reach SpotReach(const engine::Vector3& position, const engine::Vector3& direction, float cosHalfAngle, float range)
{
    const Reach ball{position, range};
    const double dx = direction.x, dy = direction.y, dz = direction.z;
    const double length = std::sqrt(dx * dx + dy * dy + dz * dz);
    if (!(length > 1e-3) || !std::isfinite(length) || !std::isfinite(cosHalfAngle) || !(range > 0.0f) ||
        !std::isfinite(range))
        return ball;
    // The cone test compares the cosine against the direction's length times
    // the angle's cosine; a little wider than it, for the test's rounding.
    const double cosine = cosHalfAngle / length - 1e-3;
    if (!(cosine >= 0.5)) return ball;
    // Every point of the cone within the range lies at most `radius` from a
    // centre `radius` along the axis: the light itself and the cone's far rim
    // lie on that sphere, the rest inside.
    const double radius = range / (2.0 * cosine);
    const engine::Vector3 centre(static_cast<float>(position.x + dx / length * radius),
                                 static_cast<float>(position.y + dy / length * radius),
                                 static_cast<float>(position.z + dz / length * radius));
    return {centre, static_cast<float>(radius * (1.0 + 1e-4) + 1e-4)};
}

SpanSearch::SpanSearch(const FroxelLayout& layout, const Reach& reach) : m_layout(layout), m_radius(reach.radius)
{
    const int d = layout.slices;
    if (!(reach.radius > 0.0f)) {
        // A reach of 0 or less lights nothing, unless it is not a number.
        m_fixed = std::isnan(reach.radius) ? SliceSpan{0, d - 1} : SliceSpan{};
        m_isFixed = true;
        return;
    }
    const engine::Vector3& camera = layout.camera;
    m_ox = static_cast<double>(camera.x) - reach.centre.x;
    m_oy = static_cast<double>(camera.y) - reach.centre.y;
    m_oz = static_cast<double>(camera.z) - reach.centre.z;
    m_oo = m_ox * m_ox + m_oy * m_oy + m_oz * m_oz;
    // The farthest a sample lies along its ray (the jitter is within half a slice).
    m_deepest =
        std::fabs(static_cast<double>(layout.nearPlane)) + std::fabs(static_cast<double>(layout.range)) * 2.0 + 1.0;
    m_scale = 1.0 + std::sqrt(m_oo) + reach.radius + std::fabs(camera.x) + std::fabs(camera.y) + std::fabs(camera.z);
    if (!std::isfinite(m_scale) || !std::isfinite(m_deepest) || !std::isfinite(layout.jitter) ||
        !(layout.range > 0.0f) || layout.gridDepth <= 0 || d <= 0) {
        m_fixed = SliceSpan{0, d - 1};
        m_isFixed = true;
    }
}

SliceSpan SpanSearch::Column(const engine::Vector3& ray) const
{
    if (m_isFixed) return m_fixed;
    const int d = m_layout.slices;
    const SliceSpan all{0, d - 1}, none{};
    // The slice whose sample sits at view depth z.
    auto slice = [&](double z) {
        return (z - m_layout.nearPlane) * m_layout.gridDepth / m_layout.range - 0.5 - m_layout.jitter;
    };
    const double rx = ray.x, ry = ray.y, rz = ray.z;
    const double rr = rx * rx + ry * ry + rz * rz;
    // The float sums that place a sample and measure its distance err by
    // far less than this.
    const double margin = 1e-4 * (m_scale + std::sqrt(rr) * m_deepest);
    const double radius = m_radius + margin;
    // |o + r z| < radius: between the roots of a quadratic in z.
    const double b = m_ox * rx + m_oy * ry + m_oz * rz;
    const double disc = b * b - rr * (m_oo - radius * radius);
    if (!std::isfinite(disc) || !(rr > 0.0)) return all;
    if (disc < 0.0) return none;
    const double root = std::sqrt(disc);
    const double lo = std::floor(slice((-b - root) / rr)) - 1.0, hi = std::ceil(slice((-b + root) / rr)) + 1.0;
    if (hi < 0.0 || lo > d - 1.0) return none;
    return {static_cast<int>(std::max(lo, 0.0)), static_cast<int>(std::min(hi, d - 1.0))};
}

std::vector<SliceSpan> SlicesWithin(const FroxelLayout& layout, const std::vector<engine::Vector3>& rays,
                                    const Reach& reach)
{
    const SpanSearch search(layout, reach);
    std::vector<SliceSpan> spans(rays.size());
    // Each column on its own, the columns spread over the render threads (the
    // kernels wait for their spans).
    engine::RenderDevice::ParallelFor(static_cast<int>(spans.size()), [&](int begin, int end) {
        for (int c = begin; c < end; ++c) spans[static_cast<size_t>(c)] = search.Column(rays[static_cast<size_t>(c)]);
    });
    return spans;
}

}  // namespace orvex::Nimbra
