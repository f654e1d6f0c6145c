#pragma once

#include "engine/core/Behaviour.h"

namespace orvex::Cabinet {

// Marks the cabinet's screen.
class CabinetUI : public engine::Behaviour {};

}  // namespace orvex::Cabinet
