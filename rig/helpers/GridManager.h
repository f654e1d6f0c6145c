#pragma once

#include "engine/core/Behaviour.h"

namespace Util::Playarea {

// The play area's grid holder; scenes carry it, it does nothing itself.
class GridManager : public engine::Behaviour {};

}  // namespace Util::Playarea
