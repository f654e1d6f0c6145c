#pragma once

#include "engine/core/Behaviour.h"
#include "engine/math/Gradient.h"

namespace orvex {

class Game_LineWaveCustom;

// A rail segment's first-contact colour: the first orb that enters it gives
// the rail's line m_lineColorOnContact (kept: it is not restored). Once the
// orb has left the segment for maxTimeOffset seconds the segment stops
// reacting.
class Game_SegmentCollision : public engine::Behaviour {
public:
    engine::Gradient m_lineColorOnContact;  // none: the line keeps its colours
    float maxTimeOffset = 0.5f;
    bool segmentIsActive = true;
    bool wasTriggered = false;
    float lastTriggerExit = 0;  // game time of the last exit, 0 before any

protected:
    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;
    void Update() override;
};

}  // namespace orvex
