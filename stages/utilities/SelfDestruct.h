#pragma once

#include "engine/core/Behaviour.h"

namespace orvex {

class SelfDestruct : public engine::Behaviour {
public:
    float selfdestruct_in = 4.0f;  // seconds; 0 keeps the object

protected:
    void Start() override;
};

}  // namespace orvex
