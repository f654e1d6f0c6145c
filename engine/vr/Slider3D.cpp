/*
 * Keeps a handle on the straight track between two local positions and maps its place, 0 to 1, to
 * a value range. A grabbing hand, a laser in use and the setters all end in MoveTo, which clamps,
 * places the handle and raises ValueChanged only on a change. Points are projected in the parent's
 * space, because the track ends are local positions.
 */
#include "engine/vr/Slider3D.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/vr/LaserPointer.h"

namespace engine {

Slider3D::Slider3D()
{
    isGrabbable = true;
    followsGrabbingHand = false;
}

Slider3D::Slider3D(const Slider3D& other)
    : Interactable(other),
      minimumPosition(other.minimumPosition),
      maximumPosition(other.maximumPosition),
      minimumValue(other.minimumValue),
      maximumValue(other.maximumValue),
      stepSize(other.stepSize),
      m_normalized(other.m_normalized)
{
}

// Also works with a reversed range: from 10 down to 0, a quarter of the way gives 7.5.
float Slider3D::GetValue() const { return minimumValue + (maximumValue - minimumValue) * m_normalized; }

float Slider3D::GetStepValue(float value) const
{
    const float lo = std::min(minimumValue, maximumValue);
    const float hi = std::max(minimumValue, maximumValue);
    value = Mathf::Clamp(value, lo, hi);
    if (stepSize <= 0.0f) return value;
    // Steps count from minimumValue, not from zero. The last clamp matters when the range isn't a
    // whole number of steps: 0 to 10 by 4 rounds 10 up to 12, which is brought back to 10.
    const float stepped = minimumValue + std::round((value - minimumValue) / stepSize) * stepSize;
    return Mathf::Clamp(stepped, lo, hi);
}

void Slider3D::SetValue(float value)
{
    const float span = maximumValue - minimumValue;
    // An empty value range would divide by zero, so the handle goes to the start.
    MoveTo(span != 0.0f ? (value - minimumValue) / span : 0.0f);
}

void Slider3D::SetPositionTarget(float normalized) { MoveTo(normalized); }

float Slider3D::NormalizedAt(const Vector3& localPoint) const
{
    const Vector3 track = maximumPosition - minimumPosition;
    const float lengthSq = track.sqrMagnitude();
    if (lengthSq <= 0.0f) return 0.0f;
    // Projects the point onto the track; the result may lie outside 0 to 1. On a track from 0 to
    // (2, 0, 0), the point (0.5, 3, 0) gives 1 / 4 = 0.25.
    return Vector3::Dot(localPoint - minimumPosition, track) / lengthSq;
}

void Slider3D::MoveTo(float normalized)
{
    normalized = Mathf::Clamp01(normalized);
    // Done even when the value is unchanged, which puts a displaced handle back on the track.
    transform()->SetLocalPosition(Vector3::LerpUnclamped(minimumPosition, maximumPosition, normalized));
    if (normalized == m_normalized) return;
    // Stored before the event, so handlers calling GetValue get the new value.
    m_normalized = normalized;
    ValueChanged.Raise(*this, Slider3DEventArgs{GetValue(), m_normalized});
}

Vector3 Slider3D::HandInParentSpace(const GameObject* hand) const
{
    const Vector3 world = hand->transform()->position();
    Transform* parent = transform()->parent();
    return parent ? parent->InverseTransformPoint(world) : world;
}

void Slider3D::Awake()
{
    // The handle starts where the scene put it, on the track.
    m_normalized = Mathf::Clamp01(NormalizedAt(transform()->localPosition()));
}

void Slider3D::Grabbed(GameObject* grabbingObject)
{
    Interactable::Grabbed(grabbingObject);
    // Set only if the grab took hold. The offset keeps the handle from jumping to the hand: handle
    // at 0.5 and hand at 0.6 give -0.1, so moving the hand to 0.8 puts the handle at 0.7.
    if (grabbingObject && GetGrabbingObject() == grabbingObject)
        m_grabOffset = m_normalized - NormalizedAt(HandInParentSpace(grabbingObject));
}

void Slider3D::Update()
{
    // A grabbing hand takes precedence over a laser.
    if (GameObject* hand = GetGrabbingObject()) {
        MoveTo(NormalizedAt(HandInParentSpace(hand)) + m_grabOffset);
        return;
    }
    const GameObject* user = GetUsingObject();
    const LaserPointer* laser = user ? user->GetComponent<LaserPointer>() : nullptr;
    if (!laser || !laser->IsOn()) return;
    // The track and the ray as two lines in the world: the track's point nearest the ray.
    Transform* parent = transform()->parent();
    const Vector3 from = parent ? parent->TransformPoint(minimumPosition) : minimumPosition;
    const Vector3 to = parent ? parent->TransformPoint(maximumPosition) : maximumPosition;
    const Ray ray = laser->ray();
    const Vector3 track = to - from, across = from - ray.origin;
    const float a = Vector3::Dot(track, track), b = Vector3::Dot(track, ray.direction);
    const float c = Vector3::Dot(ray.direction, ray.direction);
    const float denominator = a * c - b * b;
    if (a <= 0.0f || std::fabs(denominator) < 1e-9f) return;  // the laser runs along the track
    // The track vector isn't normalized, so the result is already a fraction of the track. For a
    // track from 0 to (2, 0, 0) and a ray from (0.5, 0, -1) along +z, a = 4, b = 0 and c = 1 give
    // 1 / 4 = 0.25.
    MoveTo((b * Vector3::Dot(ray.direction, across) - c * Vector3::Dot(track, across)) / denominator);
}

}  // namespace engine
