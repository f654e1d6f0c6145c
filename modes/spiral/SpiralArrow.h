#pragma once

#include "engine/core/Behaviour.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

namespace orvex::Utils {
class TempoBasedScalePulser;
}

namespace orvex::Spiral {

// One direction arrow of spiral play: placed at the emitter, rolled about the
// pipe axis, pulsing with the song for its lifetime of unpaused seconds.
class SpiralArrow : public engine::Behaviour {
public:
    float lifetime = 4.5f;
    engine::GameObject* wrap = nullptr;
    Utils::TempoBasedScalePulser* pulser = nullptr;
    float angleOffset = 0;
    engine::Vector3 unspunVector;
    engine::Vector3 notesAnchor{0, -10, 0};
    engine::Vector3 spinAxis{0, 0, 1};
    engine::RoutineHandle despawnRoutine;
    // Unpaused seconds left; whether it shows.
    float lifeLeft = 0;
    bool Showing() const;

    void Spawn(engine::Vector3 pos, engine::Quaternion rot, float ang);

protected:
    void Awake() override;
    void Start() override;

private:
    void TakeAxis();
    engine::Routine Countdown();
    bool m_axisTaken = false;
};

}  // namespace orvex::Spiral
