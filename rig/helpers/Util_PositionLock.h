#pragma once

#include "engine/core/Behaviour.h"

namespace orvex {

// Holds its object where the head's tracking offset cancels out: each frame,
// while m_doCorrection, its world position is the negated centre-eye position
// in tracking space, with m_yOffset taken off the height first.
class Util_PositionLock : public engine::Behaviour {
public:
    float m_yOffset = -10.0f;
    bool m_doCorrection = true;

protected:
    void Update() override;
};

}  // namespace orvex
