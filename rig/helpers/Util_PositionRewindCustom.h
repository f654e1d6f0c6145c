#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/math/Vector3.h"

namespace orvex {

// A position rewind that records its object's position as the last good one
// each time it is enabled, and nothing per frame or physics step: a rewind
// puts the object back where it was when it was last enabled.
class Util_PositionRewindCustom : public engine::Behaviour {
public:
    engine::Vector3 lastGoodPosition;
    bool hasLastGoodPosition = false;

    // Raised once the object is back at its last good position.
    engine::Event<> PositionRewound;

    void RewindPosition();

protected:
    void OnEnable() override;
};

}  // namespace orvex
