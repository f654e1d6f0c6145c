/*
 * Bends flat canvas points onto a cylinder or sphere, takes curved points back to the flat canvas,
 * and cuts quads into strips so that there are vertices for a bend to move. Bend and Unbend share
 * Radius and SphereYScale, so a change to either must keep the two directions inverse to each
 * other.
 */
#include "rig/curved/CurveBend.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace orvex::ArcwellGUI::CurveBend {

using engine::UIVertex;
using engine::Vector2;
using engine::Vector3;

float Sign(float v) { return v >= 0.0f ? 1.0f : -1.0f; }

int ClampQuality(int quality) { return std::clamp(quality, 0, MAX_QUALITY); }

int SegmentCount(int angle, int quality)
{
    // Quality 4 makes a step of 10 degrees, so an angle of -90 gives -9 and then 9 segments; an
    // angle of 30 gives 3 and is raised to 4.
    const float divisor = static_cast<float>((6 - ClampQuality(quality)) * 5);
    const int count = std::abs(static_cast<int>(std::trunc(static_cast<float>(angle) / divisor)));
    return std::max(4, count);
}

float Radius(ShapeType shape, float width, float height, int angle)
{
    // A width of 1000 at 90 degrees gives 1000 / 1.5708 = 636.6, and at -90 degrees -636.6; the
    // sign is what turns the curve to the other side.
    const float arc = static_cast<float>(angle) * DEG_TO_RAD;
    switch (shape) {
    case ShapeType::Horizontal:
    case ShapeType::Sphere: return width / arc;
    case ShapeType::Vertical: return height / arc;
    }
    return 1.0f;
}

namespace {

// How much the sphere stretches y: 1 at 0 degrees, reaching the poles at 360.
float SphereYScale(float width, float h, int angle)
{
    const float a = static_cast<float>(angle);
    // For width 628.3, h 50 and 180 degrees, width / TWO_PI is 100 and the factor (50 + 50 * 0.5)
    // / 50 = 1.5.
    return (h + (width / TWO_PI - h) * Sign(a) * a / 360.0f) / h;
}

}  // namespace

Vector3 Bend(const Vector3& p, ShapeType shape, float width, float height, int angle)
{
    // The radius would be infinite here, and infinity times sin(0) makes NaN.
    if (angle == 0) return p;
    const float a = static_cast<float>(angle);
    const float r = Radius(shape, width, height, angle);
    switch (shape) {
    case ShapeType::Horizontal: {
        // The middle of the canvas stays at z 0 and the edges move. With width 1000 and 90
        // degrees, x = 500 gives theta 45 degrees, x 450.2 and z about -186.5.
        const float theta = p.x * a / width * DEG_TO_RAD;
        return {r * std::sin(theta), p.y, r * std::cos(theta) - r};
    }
    case ShapeType::Vertical: {
        const float theta = p.y * a / height * DEG_TO_RAD;
        return {p.x, r * std::sin(theta), r * std::cos(theta) - r};
    }
    case ShapeType::Sphere: {
        const float h = height / 2.0f;
        const float y = p.y * SphereYScale(width, h, angle);
        const float radius = r * Sign(r);
        // A canvas much taller than wide, or a graphic reaching past its edge,
        // stretches beyond the pole: it stays at the pole instead of turning
        // into NaN vertices.
        const float b = std::cos(std::asin(std::clamp(y / radius, -1.0f, 1.0f)));
        // b is the size of the ring at this height, 0.8 when y / radius is 0.6. The angle's sign
        // goes into z alone, so x keeps its side in both bending directions.
        const float theta = p.x * std::fabs(a) / width * DEG_TO_RAD;
        return {radius * b * std::sin(theta), y, (radius * b * std::cos(theta) - radius) * Sign(a)};
    }
    }
    return p;
}

bool Unbend(const Vector3& q, ShapeType shape, float width, float height, int angle, const Vector3& center,
            Vector2& flat)
{
    const float r = Radius(shape, width, height, angle);
    const Vector3 towardsCanvas = Vector3::zero - center;
    switch (shape) {
    case ShapeType::Horizontal: {
        // Vector3::Angle has no sign, so the side comes from q.x. Angle times the radius's size is
        // the arc length: 45 degrees at 636.6 gives back x = 500.
        float alpha = Vector3::Angle(towardsCanvas, Vector3(q.x, 0.0f, q.z) - center);
        if (q.x < 0.0f) alpha = -alpha;
        flat = {alpha * DEG_TO_RAD * r * Sign(r), q.y};
        return true;
    }
    case ShapeType::Vertical: {
        float alpha = Vector3::Angle(towardsCanvas, Vector3(0.0f, q.y, q.z) - center);
        if (q.y < 0.0f) alpha = -alpha;
        flat = {q.x, alpha * DEG_TO_RAD * r * Sign(r)};
        return true;
    }
    case ShapeType::Sphere: {
        // The ring factor scales both arguments alike and drops out of atan2. For a negative
        // radius theta comes out negated, and r * theta turns it back.
        const float theta = std::atan2(q.x * Sign(r), (q.z + r) * Sign(r));
        flat = {r * theta, q.y / SphereYScale(width, height / 2.0f, angle)};
        return true;
    }
    }
    return false;
}

namespace {

UIVertex StripVertex(float x, float y, float u, float v, const engine::Color32& color)
{
    UIVertex out;
    out.position = {x, y, 0.0f};
    out.normal = {0.0f, 0.0f, -1.0f};
    out.tangent = {0.0f, 0.0f, 0.0f, 0.0f};
    out.color = color;
    out.uv0 = {u, v};
    return out;
}

// How many strips a side of length w needs; 0 when it needs no cut. A limit
// that is not a positive number (a graphic of no width) cuts nothing.
int StripCount(float w, float limit)
{
    // The negated tests also catch NaN. With w 250 and limit 100 the quotient is cut to 2 and one
    // is added, giving 3 strips of 83.3. The cap comes before the cast because a float too large
    // for an int has no defined conversion.
    if (!(limit > 0.0f) || !std::isfinite(limit) || !(w > limit) || !std::isfinite(w)) return 0;
    // A quad thousands of times wider than its graphic is a broken layout, not
    // something to cut into millions of strips (nor a count past an int).
    return static_cast<int>(std::min(std::trunc(w / limit), static_cast<float>(MAX_STRIPS))) + 1;
}

}  // namespace

// `quad` must not point into `out`: growing the vector would move the corners while they are read.
void TesselateQuad(const UIVertex quad[4], ShapeType along, float limit, std::vector<UIVertex>& out)
{
    const UIVertex& bl = quad[0];
    const UIVertex& tl = quad[1];
    const UIVertex& tr = quad[2];
    const UIVertex& br = quad[3];
    int n = 0;
    if (along == ShapeType::Horizontal)
        n = StripCount(br.position.x - bl.position.x, limit);
    else if (along == ShapeType::Vertical)
        n = StripCount(tl.position.y - bl.position.y, limit);
    if (n == 0) {
        out.insert(out.end(), quad, quad + 4);
        return;
    }
    out.reserve(out.size() + static_cast<size_t>(n) * 4);
    if (along == ShapeType::Horizontal) {
        const float s = (br.position.x - bl.position.x) / static_cast<float>(n);
        const float t = (br.uv0.x - bl.uv0.x) / static_cast<float>(n);
        // Both edges are computed from the strip number, not by adding up steps, so the right edge
        // of one strip and the left edge of the next are the same floats and leave no gap.
        for (int i = 0; i < n; ++i) {
            const float i0 = static_cast<float>(i), i1 = static_cast<float>(i + 1);
            out.push_back(StripVertex(bl.position.x + i0 * s, bl.position.y, bl.uv0.x + i0 * t, bl.uv0.y, bl.color));
            out.push_back(StripVertex(tl.position.x + i0 * s, tl.position.y, tl.uv0.x + i0 * t, tl.uv0.y, tl.color));
            out.push_back(StripVertex(tl.position.x + i1 * s, tl.position.y, tl.uv0.x + i1 * t, tl.uv0.y, tl.color));
            out.push_back(StripVertex(bl.position.x + i1 * s, bl.position.y, bl.uv0.x + i1 * t, bl.uv0.y, bl.color));
        }
        return;
    }
    const float s = (tl.position.y - bl.position.y) / static_cast<float>(n);
    const float t = (tl.uv0.y - bl.uv0.y) / static_cast<float>(n);
    for (int i = 0; i < n; ++i) {
        const float i0 = static_cast<float>(i), i1 = static_cast<float>(i + 1);
        out.push_back(StripVertex(bl.position.x, bl.position.y + i0 * s, bl.uv0.x, bl.uv0.y + i0 * t, bl.color));
        out.push_back(StripVertex(tl.position.x, bl.position.y + i1 * s, tl.uv0.x, bl.uv0.y + i1 * t, tl.color));
        out.push_back(StripVertex(tr.position.x, br.position.y + i1 * s, tr.uv0.x, bl.uv0.y + i1 * t, tl.color));
        out.push_back(StripVertex(br.position.x, br.position.y + i0 * s, br.uv0.x, bl.uv0.y + i0 * t, bl.color));
    }
}

}  // namespace orvex::ArcwellGUI::CurveBend
