#pragma once

#include "engine/core/Behaviour.h"

namespace orvex::Versus::VoIP {

// Would hand received voice fragments to each player's voice; playing versus
// voice is not part of this build.
class Versus_VOIPPlayManager : public engine::Behaviour {};

}  // namespace orvex::Versus::VoIP
