#pragma once

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/math/Vector2.h"

namespace engine {

// Flat colliders in the x-y plane for 2D point tests (a picture's click
// areas). They follow the object's world position and the x and y of its
// lossy scale; rotation is not taken into account. They take no part in the
// 3D contacts or ray casts.
class Collider2D : public Behaviour {
public:
    Vector2 offset;
    // Whether the world point lies inside (the edge counts as inside).
    virtual bool OverlapPoint(const Vector2& point) const = 0;

protected:
    Vector2 WorldCenter() const;
    Vector2 WorldScale() const;
};

class BoxCollider2D : public Collider2D {
public:
    Vector2 size{1.0f, 1.0f};
    bool OverlapPoint(const Vector2& point) const override;
};

class CircleCollider2D : public Collider2D {
public:
    float radius = 0.5f;  // times the larger of the scale's x and y
    bool OverlapPoint(const Vector2& point) const override;
};

struct Physics2D {
    // The enabled 2D collider on an active object that holds the point; of
    // several, the one in front (lowest world z, as a camera looking along +z
    // sees a layered picture), then the one made first, so the answer never
    // depends on the order objects were visited. Null when none does.
    static Collider2D* OverlapPoint(const Vector2& point);
    static std::vector<Collider2D*> OverlapPointAll(const Vector2& point);
};

}  // namespace engine
