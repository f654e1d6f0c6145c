/*
 * Shows or hides the corridor object by the player's setting, once on waking and again on each
 * ToggleCorridor call.
 */
#include "stages/ContrastCorridor.h"

#include "engine/core/CensusEntry.h"
#include "engine/core/GameObject.h"
#include "state/DisplayAndAudioOptions.h"

namespace orvex {

void ContrastCorridor::Awake()
{
    s_instance = this;
    engine::SceneSingletons::Register(&s_instance);
    ToggleCorridor();
}

void ContrastCorridor::OnDestroy()
{
    // A newer corridor may already hold the slot; leave it then.
    if (s_instance == this) s_instance = nullptr;
}

void ContrastCorridor::ToggleCorridor()
{
    if (CorridorWrap) CorridorWrap->SetActive(DisplayAndAudioOptions::ContrastCorridor());
}

}  // namespace orvex

ENGINE_COMPONENT(orvex::ContrastCorridor);
