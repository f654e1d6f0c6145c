#pragma once

#include "engine/core/Behaviour.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

namespace engine {
class Animator;
}

namespace orvex {
class AudioPeer;
}

namespace orvex::Spiral {

// The kinds of guide obstacle, by the value that indexes the stage's
// templates. Box, Cylinder, Crystal and Blade are never pooled or spawned.
enum class SpiralObstacleType {
    Random = -1,
    None = 0,
    Box = 1,
    Cylinder = 2,
    Crystal = 3,
    Blade = 4,
    Arrowhead = 5,
    Tie = 6,
    TallHook = 7,
    ShortHook = 8,
    Hurdle = 9,
    Link = 10,
    HalfLink = 11
};

// One guide obstacle beside the spiral track. Pooled per stage and reused in
// turn: each spawn places it, rolls it about the pipe axis and restarts its
// countdown; at its end the "Despawn" trigger plays (what it shows is the
// template's animation).
class SpiralObstacle : public engine::Behaviour {
public:
    engine::Animator* animator = nullptr;
    AudioPeer* audioPeer = nullptr;
    float despawnTime = 5;
    engine::Vector3 unspunVector;
    float menuBufferDistanceSquared = 25;
    engine::RoutineHandle despawnRoutine;
    // The next spectrum band to hand out, shared by every obstacle the
    // process makes (0 to 7 in turn); only the engine reset starts it over.
    static int nextBand;

    // Unpaused seconds left of the current countdown; times spawned.
    float despawnLeft = 0;
    int spawnCount = 0;
    bool despawned = false;

    // A single obstacle of a spiral event, on the side its turn leaves open.
    void Spawn(engine::Vector3 pos, engine::Quaternion rot, float duration, float magnitude,
               engine::Vector3 notesAnchor, engine::Vector3 spinAxis);
    // One of a pair: rolled to one side by the angle offset plus `spreadAdjustment`.
    void Spawn(engine::Vector3 pos, engine::Quaternion rot, engine::Vector3 notesAnchor, engine::Vector3 spinAxis,
               bool flip, float spreadAdjustment);
    // A link across the track: no roll.
    void SpawnCenter(engine::Vector3 pos, engine::Quaternion rot, engine::Vector3 notesAnchor, engine::Vector3 spinAxis,
                     bool flip);
    engine::Routine Despawn();

protected:
    void Awake() override;
    void Start() override;

private:
    void Place(engine::Vector3 pos, engine::Quaternion rot);
    void Finish();
};

}  // namespace orvex::Spiral
