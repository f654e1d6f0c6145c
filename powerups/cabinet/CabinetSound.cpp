/*
 * Plays a clip over whatever its source is already playing; a missing source or clip means
 * silence.
 */
#include "powerups/cabinet/CabinetSound.h"

#include "state/DisplayAndAudioOptions.h"

namespace orvex::Cabinet {

void PlayEffect(engine::AudioSource* source, const engine::AudioClipPtr& clip)
{
    if (source && clip) source->PlayOneShot(clip, DisplayAndAudioOptions::ArcadeSFXVol());
}

}  // namespace orvex::Cabinet
