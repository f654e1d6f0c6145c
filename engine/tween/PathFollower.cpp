/*
 * Advances a distance along a path each frame and sets the object's transform from it. Update
 * moves the distance, applies the end rule, places the object and only then raises the end event,
 * so listeners find it already in position.
 */
#include "engine/tween/PathFollower.h"

#include <cmath>

#include "engine/core/Time.h"
#include "engine/math/Quaternion.h"

namespace engine {

// The distance is stored as given; the path lookup clamps or wraps it for placing, and the end
// rule waits for the next Update.
void PathFollower::SetDistance(float distance)
{
    distanceTravelled = distance;
    m_direction = 1.0f;
    m_stopped = false;
    Place();
}

void PathFollower::Update()
{
    if (!path || m_stopped) return;
    const float length = path->length();
    // With no length the Loop division would be by zero and the Reverse bounce would never finish.
    if (length <= 0.0f) {
        Place();
        return;
    }
    distanceTravelled += speed * m_direction * Time::deltaTime() * speedTotal;

    int ends = 0;
    switch (endOfPathInstruction) {
    case EndOfPathInstruction::Loop:
        if (distanceTravelled >= length || distanceTravelled < 0.0f) {
            // For length 10, distance 23 gives 2 laps and leaves 3; distance -4 gives -1 lap and
            // leaves 6, with one end counted.
            const float laps = std::floor(distanceTravelled / length);
            ends = static_cast<int>(std::fabs(laps));
            distanceTravelled -= laps * length;
        }
        break;
    case EndOfPathInstruction::Reverse:
        // Bounce off the end it is heading for (reaching it exactly counts);
        // a step longer than the path bounces more than once.
        for (;;) {
            // Worked out again on each pass because the direction flips. For length 10 going
            // forwards, 23 becomes -3, then 3, which makes two ends.
            const float motion = speed * speedTotal * m_direction;
            if (motion > 0.0f && distanceTravelled >= length)
                distanceTravelled = 2.0f * length - distanceTravelled;
            else if (motion < 0.0f && distanceTravelled <= 0.0f)
                distanceTravelled = -distanceTravelled;
            else
                break;
            m_direction = -m_direction;
            ++ends;
        }
        break;
    case EndOfPathInstruction::Stop:
        if (distanceTravelled >= length || distanceTravelled <= 0.0f) {
            const bool movingOut = (distanceTravelled >= length) == (speed * m_direction * speedTotal > 0.0f);
            distanceTravelled = distanceTravelled >= length ? length : 0.0f;
            // Zero motion at the start also compares as moving out, so it is ruled out here and a
            // held follower does not stop.
            if (movingOut && speed * speedTotal != 0.0f) {
                m_stopped = true;
                ends = 1;
            }
        }
        break;
    }
    Place();
    // A listener may destroy the follower, so this is checked before each raise.
    for (int i = 0; i < ends && !isDestroyed(); ++i) endReached.Raise();
}

void PathFollower::Place()
{
    if (!path) return;
    Vector3 position = path->PointAtDistance(distanceTravelled);
    Vector3 direction = path->TangentAtDistance(distanceTravelled);
    if (Transform* space = pathSpace.get()) {
        position = space->TransformPoint(position);
        direction = space->TransformDirection(direction);
    }
    Transform* own = transform();
    if (!own) return;
    own->SetPosition(position);
    // A zero direction gives nothing to face, so the rotation stays as it was.
    if (orientAlongPath && direction.sqrMagnitude() > 0.0f) own->SetRotation(Quaternion::LookRotation(direction, up));
}

}  // namespace engine
