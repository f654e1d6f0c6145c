#pragma once

#include "engine/core/Behaviour.h"

namespace orvex {

// A held A slows time down, S speeds it up, D puts it back to 1.
class TimeController : public engine::Behaviour {
public:
    float difference = 0.01f;

protected:
    void Update() override;
};

}  // namespace orvex
