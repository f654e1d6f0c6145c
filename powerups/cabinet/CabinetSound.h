#pragma once

#include "engine/audio/AudioSource.h"

namespace orvex::Cabinet {

// Every effect of the cabinet plays once at the cabinet's effect volume of
// that moment (silent while there are no settings).
void PlayEffect(engine::AudioSource* source, const engine::AudioClipPtr& clip);

}  // namespace orvex::Cabinet
