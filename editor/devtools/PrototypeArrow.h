#pragma once

#include "editor/devtools/GoReceiver.h"
#include "engine/core/Behaviour.h"

namespace orvex {

// An arrow of the effect viewer: counts the times it was told to go.
class PrototypeArrow : public engine::Behaviour, public GoReceiver {
public:
    int goCount = 0;
    void Go() override { ++goCount; }
};

}  // namespace orvex
