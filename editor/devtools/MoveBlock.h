#pragma once

#include "engine/core/Behaviour.h"

namespace orvex {

// A platform that rises and sinks with waits between, turning all the while.
class MoveBlock : public engine::Behaviour {
public:
    float moveYAmount = 20.0f;
    float moveSpeed = 1.0f;
    float waitTime = 5.0f;
    float rotateSpeed = 10.0f;

protected:
    void Start() override;
    void Update() override;

private:
    float m_low = 0, m_high = 0;
    bool m_atTop = false;
    bool m_waiting = true;
    float m_waited = 0;
};

}  // namespace orvex
