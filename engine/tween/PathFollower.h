#pragma once

#include <memory>

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Handle.h"
#include "engine/core/Transform.h"
#include "engine/tween/BezierPath.h"

namespace engine {

// What a follower does at an end of an open path: start over from the other
// end, turn back, or stop there. A closed path has no end: Loop and Reverse
// go round; Stop halts after one lap.
enum class EndOfPathInstruction { Loop, Reverse, Stop };

// Moves its object along a Bezier path. Each frame the distance travelled
// grows by `speed` × the frame time × `speedTotal` (a negative speed runs
// backwards; `speedTotal` 0 holds it) and the object is placed at that
// distance; with `orientAlongPath` it also faces along the path.
//
// The path's points are in the space of `pathSpace` when it is set (so moving
// that object moves the path), in world space otherwise.
class PathFollower : public Behaviour {
public:
    std::shared_ptr<const BezierPath> path;
    Handle<Transform> pathSpace;
    float speed = 5.0f;
    float speedTotal = 1.0f;
    float distanceTravelled = 0.0f;
    EndOfPathInstruction endOfPathInstruction = EndOfPathInstruction::Loop;
    bool orientAlongPath = false;
    Vector3 up = Vector3::up;

    // Raised each time the follower reaches an end: every lap when looping,
    // every turn when reversing, once when it stops.
    Event<> endReached;

    // True once a Stop follower has halted at an end.
    bool stopped() const { return m_stopped; }
    // Places the object at `distanceTravelled` now, without moving on.
    void Place();
    // Sets the distance, heading forwards again (a stopped follower moves
    // again), and places the object.
    void SetDistance(float distance);

    void Start() override { Place(); }
    void Update() override;

private:
    float m_direction = 1.0f;  // flipped at each turn of a Reverse follower
    bool m_stopped = false;
};

}  // namespace engine
