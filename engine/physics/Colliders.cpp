/*
 * Connects colliders to the physics world and turns their local settings into world-space shapes.
 * Enabling and disabling add and remove a collider there, while bounds, closest points and ray
 * casts build the shape from the current transform on each call. The lookup of the owning body is
 * cached and checked against epoch counters. Rigid bodies keep no pose of their own here: they
 * read and write the transform, and forces only change the stored velocity.
 */
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"

namespace engine {

namespace {

// Mirrored objects have negative scale; without this, radii and half extents would turn negative.
Vector3 Abs(const Vector3& v) { return {std::fabs(v.x), std::fabs(v.y), std::fabs(v.z)}; }

float MaxComponent(const Vector3& v) { return Mathf::Max(Mathf::Max(v.x, v.y), v.z); }

}  // namespace

// ---- Collider ---------------------------------------------------------------

// The world (and its frame hook) exists before the first collider can need
// it, never first made from a destructor during a reset.
Collider::Collider() { PhysicsWorld::get(); }

// A copy joins physics when the runtime enables it, like any new collider.
Collider::Collider(const Collider& other) : Behaviour(other), m_isTrigger(other.m_isTrigger) { PhysicsWorld::get(); }

Collider::~Collider() { PhysicsWorld::get().Remove(this); }

void Collider::OnEnable()
{
    // The generation rises on every join, so contacts recorded before a disable no longer match,
    // even if the collider is back by the next step.
    m_inPhysics = true;
    ++m_generation;
    PhysicsWorld::get().Add(this);
}

void Collider::OnDisable()
{
    m_inPhysics = false;
    PhysicsWorld::get().Remove(this);
}

Bounds Collider::bounds() const
{
    if (!gameObject()) return {};
    return shapes::BoundsOf(worldShape());
}

Rigidbody* Collider::attachedRigidbody() const
{
    if (!gameObject()) return nullptr;
    // Notes change parents all through a song: only a change above this
    // collider, or a body made or freed anywhere, calls for a new look.
    if (m_bodyStamp != 0 && m_bodiesSeen == Rigidbody::bodiesEpoch() &&
        transform()->ParentsUnchangedSince(m_bodyStamp)) {
        // A remembered "no body" is a valid answer. The flag tells it apart from a handle that
        // reads null because its body has died, which needs a new search.
        if (!m_bodyFound) return nullptr;
        // A body destroyed since reads null: look again for the next one up.
        if (Rigidbody* body = m_body.get()) return body;
    }
    Rigidbody* body = gameObject()->GetComponentInParent<Rigidbody>(true);
    m_body = body;
    m_bodyFound = body != nullptr;
    m_bodyStamp = Transform::hierarchyEpoch();
    m_bodiesSeen = Rigidbody::bodiesEpoch();
    return body;
}

Vector3 Collider::ClosestPoint(const Vector3& p) const
{
    // One overload per shape type, chosen by std::visit. A sphere of radius 2 at the origin maps
    // (5, 0, 0) to (2, 0, 0). The capsule finds the nearest point on its axis first and then works
    // like a sphere around it.
    struct Visitor {
        Vector3 p;
        Vector3 operator()(const SphereShape& s) const
        {
            Vector3 d = p - s.center;
            return d.sqrMagnitude() <= s.radius * s.radius ? p : s.center + d.normalized() * s.radius;
        }
        Vector3 operator()(const BoxShape& b) const { return shapes::ClosestPoint(b, p); }
        Vector3 operator()(const CapsuleShape& c) const
        {
            Vector3 onAxis = shapes::ClosestPointOnSegment(c.a, c.b, p);
            Vector3 d = p - onAxis;
            return d.sqrMagnitude() <= c.radius * c.radius ? p : onAxis + d.normalized() * c.radius;
        }
    };
    return std::visit(Visitor{p}, worldShape());
}

bool Collider::Raycast(const Ray& ray, float maxDistance, ShapeHit& hit) const
{
    if (hasOwnSurface()) return RaycastSurface(ray, maxDistance, hit);
    return shapes::Raycast(ray, worldShape(), maxDistance, hit);
}

// ---- shapes from the transform -----------------------------------------------

Shape SphereCollider::worldShape() const
{
    const Transform* t = transform();
    return SphereShape{t->TransformPoint(m_center), m_radius * MaxComponent(Abs(t->lossyScale()))};
}

Shape BoxCollider::worldShape() const
{
    const Transform* t = transform();
    // Shapes store half extents: size (2, 1, 1) under scale (-3, 1, 1) gives (3, 0.5, 0.5).
    return BoxShape{t->TransformPoint(m_center), t->rotation(), Abs(Vector3::Scale(m_size, t->lossyScale())) * 0.5f};
}

Shape CapsuleCollider::worldShape() const
{
    const Transform* t = transform();
    Vector3 scale = Abs(t->lossyScale());
    int axis = m_direction;
    float axisScale = scale[axis];
    // The modulo picks the two axes other than the capsule's own; for axis 2 these are 0 and 1.
    float radialScale = Mathf::Max(scale[(axis + 1) % 3], scale[(axis + 2) % 3]);
    float radius = m_radius * radialScale;
    // The floor keeps half at zero or more, so the end points cannot swap sides. With axis 1,
    // radius 0.5, height 2 and scale (2, 3, 1), the radius is 1, the height 6 and the ends lie 2
    // from the centre.
    float height = Mathf::Max(m_height * axisScale, 2.0f * radius);
    Vector3 localAxis;
    localAxis[axis] = 1.0f;
    Vector3 dir = t->rotation() * localAxis;
    Vector3 c = t->TransformPoint(m_center);
    float half = height * 0.5f - radius;
    return CapsuleShape{c - dir * half, c + dir * half, radius};
}

// ---- Rigidbody ----------------------------------------------------------------

Vector3 Rigidbody::position() const { return transform()->position(); }

void Rigidbody::SetPosition(const Vector3& p) { transform()->SetPosition(p); }

Quaternion Rigidbody::rotation() const { return transform()->rotation(); }

void Rigidbody::SetRotation(const Quaternion& q) { transform()->SetRotation(q); }

void Rigidbody::AddForce(const Vector3& force, float fixedDeltaTime)
{
    // The mass test also guards the division below. A force of 10 for 0.02 s on mass 2 adds 0.1 to
    // the velocity.
    if (m_isKinematic || m_mass <= 0.0f) return;
    m_velocity += force * (fixedDeltaTime / m_mass);
}

// Unlike a force, this ignores mass and time; only kinematic bodies refuse it.
void Rigidbody::AddVelocityChange(const Vector3& delta)
{
    if (m_isKinematic) return;
    m_velocity += delta;
}

}  // namespace engine
