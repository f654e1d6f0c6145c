/*
 * Answers which flat colliders hold a point. Each query scans the live objects afresh, with no
 * registry or cache, and each collider derives its center and extent from its transform when
 * asked.
 */
#include "engine/physics/Physics2D.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"

namespace engine {

Vector2 Collider2D::WorldScale() const
{
    const Vector3 s = transform()->lossyScale();
    return {std::fabs(s.x), std::fabs(s.y)};
}

Vector2 Collider2D::WorldCenter() const
{
    const Vector3 p = transform()->position();
    const Vector2 s = WorldScale();
    // The offset is in local units, so it is scaled too: an offset of 1 at scale 3 moves the
    // center by 3.
    return {p.x + offset.x * s.x, p.y + offset.y * s.y};
}

bool BoxCollider2D::OverlapPoint(const Vector2& point) const
{
    const Vector2 c = WorldCenter();
    const Vector2 s = WorldScale();
    return std::fabs(point.x - c.x) <= 0.5f * size.x * s.x && std::fabs(point.y - c.y) <= 0.5f * size.y * s.y;
}

bool CircleCollider2D::OverlapPoint(const Vector2& point) const
{
    const Vector2 c = WorldCenter();
    const Vector2 s = WorldScale();
    // A circle stays a circle under uneven scale: radius 0.5 at scale (2, 3) gives 1.5. Squared
    // lengths are compared below, which avoids a square root.
    const float r = radius * (s.x > s.y ? s.x : s.y);
    const float dx = point.x - c.x, dy = point.y - c.y;
    return dx * dx + dy * dy <= r * r;
}

std::vector<Collider2D*> Physics2D::OverlapPointAll(const Vector2& point)
{
    std::vector<Collider2D*> out;
    for (Collider2D* c : Object::FindObjectsOfType<Collider2D>()) {
        if (c->isActiveAndEnabled() && !c->destroyRequested() && c->OverlapPoint(point)) out.push_back(c);
    }
    return out;
}

Collider2D* Physics2D::OverlapPoint(const Vector2& point)
{
    Collider2D* best = nullptr;
    for (Collider2D* c : OverlapPointAll(point)) {  // by instance id: the first of equal depth stays
        if (!best || c->transform()->position().z < best->transform()->position().z) best = c;
    }
    return best;
}

}  // namespace engine
