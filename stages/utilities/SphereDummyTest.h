/*
 * A component with one public call and no state or engine callbacks of its own.
 */
#pragma once

#include "engine/core/Behaviour.h"

namespace orvex {

class SphereDummyTest : public engine::Behaviour {
public:
    void DisableMe();
};

}  // namespace orvex
