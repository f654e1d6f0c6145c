#pragma once

#include "engine/core/Behaviour.h"

namespace orvex {

// A marker some scenes carry for the headset's reprojection pass; it does nothing itself.
class VRPostReprojection : public engine::Behaviour {};

}  // namespace orvex
