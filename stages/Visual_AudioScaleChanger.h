#pragma once

#include "engine/core/Behaviour.h"

namespace orvex {

// A part that scales with the music: `band` picks the band of its object's
// spectrum analyser that drives it (0 to 7).
class Visual_AudioScaleChanger : public engine::Behaviour {
public:
    int band = 0;
};

}  // namespace orvex
