#pragma once

#include "state/SessionPlayerBadge.h"

namespace orvex {

// The networked player of a room. The settings object hands every new badge of
// the local player to the current session player (its SessionPlayerBadge part).
class OrvexSessionPlayer : public SessionPlayerBadge {};

}  // namespace orvex
