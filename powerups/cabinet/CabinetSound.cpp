#include "powerups/cabinet/CabinetSound.h"

#include "state/Game_InfoProvider.h"

namespace orvex::Cabinet {

void PlayEffect(engine::AudioSource* source, const engine::AudioClipPtr& clip)
{
    if (source && clip) source->PlayOneShot(clip, Game_InfoProvider::ArcadeSFXVol());
}

}  // namespace orvex::Cabinet
