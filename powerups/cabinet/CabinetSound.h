#pragma once

#include "engine/audio/AudioSource.h"
#include "state/Game_InfoProvider.h"

namespace orvex::Cabinet {

// Every effect of the cabinet plays once at the cabinet's effect volume of
// that moment (silent while there are no settings).
inline void PlayEffect(engine::AudioSource* source, const engine::AudioClipPtr& clip)
{
    if (source && clip) source->PlayOneShot(clip, Game_InfoProvider::ArcadeSFXVol());
}

}  // namespace orvex::Cabinet
