#pragma once

#include "engine/core/Behaviour.h"

#include <cstdint>

namespace orvex {

// The arrows of a menu scroll list: the list position and the rows of one
// page. The song list provider reads and writes the position.
class LoopScrollArrowController : public engine::Behaviour {
public:
    std::int32_t currentIndex = 0;
    std::int32_t stepCount = 1;
};

}  // namespace orvex
