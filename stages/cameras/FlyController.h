#pragma once

#include "engine/core/Behaviour.h"
#include "engine/math/Vector3.h"

namespace orvex {

// A debug camera flown with the keys and the mouse, each physics step.
class FlyController : public engine::Behaviour {
public:
    float Speed = 0.02f;
    float RotateSpeed = 0.01f;

protected:
    void FixedUpdate() override;

private:
    bool m_hasMouse = false;
    engine::Vector3 m_lastMouse;
};

}  // namespace orvex
