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

std::vector<SliceSpan> SlicesWithin(const FroxelLayout& layout, const std::vector<engine::Vector3>& rays,
                                    const Reach& reach)
{
    const int d = layout.slices;
    const SliceSpan all{0, d - 1}, none{};
    std::vector<SliceSpan> spans(rays.size(), all);
    if (!(reach.radius > 0.0f)) {
        // A reach of 0 or less lights nothing, unless it is not a number.
        if (!std::isnan(reach.radius)) std::fill(spans.begin(), spans.end(), none);
        return spans;
    }
    const engine::Vector3& camera = layout.camera;
    const double ox = static_cast<double>(camera.x) - reach.centre.x,
                 oy = static_cast<double>(camera.y) - reach.centre.y,
                 oz = static_cast<double>(camera.z) - reach.centre.z;
    const double oo = ox * ox + oy * oy + oz * oz;
    // The farthest a sample lies along its ray (the jitter is within half a slice).
    const double deepest =
        std::fabs(static_cast<double>(layout.nearPlane)) + std::fabs(static_cast<double>(layout.range)) * 2.0 + 1.0;
    const double scale =
        1.0 + std::sqrt(oo) + reach.radius + std::fabs(camera.x) + std::fabs(camera.y) + std::fabs(camera.z);
    if (!std::isfinite(scale) || !std::isfinite(deepest) || !std::isfinite(layout.jitter) || !(layout.range > 0.0f) ||
        layout.gridDepth <= 0 || d <= 0)
        return spans;
    // The slice whose sample sits at view depth z.
    auto slice = [&](double z) {
        return (z - layout.nearPlane) * layout.gridDepth / layout.range - 0.5 - layout.jitter;
    };
    // Each column on its own, the columns spread over the render threads (the
    // kernels wait for their spans).
    auto column = [&](size_t c) {
        const double rx = rays[c].x, ry = rays[c].y, rz = rays[c].z;
        const double rr = rx * rx + ry * ry + rz * rz;
        // The float sums that place a sample and measure its distance err by
        // far less than this.
        const double margin = 1e-4 * (scale + std::sqrt(rr) * deepest);
        const double radius = reach.radius + margin;
        // |o + r z| < radius: between the roots of a quadratic in z.
        const double b = ox * rx + oy * ry + oz * rz;
        const double disc = b * b - rr * (oo - radius * radius);
        if (!std::isfinite(disc) || !(rr > 0.0)) return;  // every slice kept
        if (disc < 0.0) {
            spans[c] = none;
            return;
        }
        const double root = std::sqrt(disc);
        const double lo = std::floor(slice((-b - root) / rr)) - 1.0, hi = std::ceil(slice((-b + root) / rr)) + 1.0;
        if (hi < 0.0 || lo > d - 1.0) {
            spans[c] = none;
            return;
        }
        spans[c] = {static_cast<int>(std::max(lo, 0.0)), static_cast<int>(std::min(hi, d - 1.0))};
    };
    engine::RenderDevice::ParallelFor(static_cast<int>(spans.size()), [&](int begin, int end) {
        for (int c = begin; c < end; ++c) column(static_cast<size_t>(c));
    });
    return spans;
}

}  // namespace orvex::Nimbra
