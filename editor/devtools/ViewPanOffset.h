#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"

namespace orvex {

class ViewPanOffset : public engine::Behaviour {
public:
    engine::Handle<engine::Component> refConstraint;
};

}  // namespace orvex
