#pragma once

#include "engine/core/Behaviour.h"

namespace engine {

// A reverb effect on a source's object, kept as data (the game switches it
// on and off around practice loops); the headless mixer adds no reverb.
class AudioReverbFilter : public Behaviour {};

}  // namespace engine
