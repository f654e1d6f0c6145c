#include "powerups/cabinet/CabinetBeatBox.h"

#include <algorithm>

#include "engine/core/CensusEntry.h"
#include "engine/core/SceneSingletons.h"

namespace orvex::Cabinet {

void CabinetBeatBox::Awake()
{
    engine::SceneSingletons::Register(&s_instance);
    s_instance = this;
    SetBPM(145.0f);
}

float CabinetBeatBox::BeatProgress() { return s_instance && s_instance->active ? s_instance->beatProgress : 0.0f; }

int CabinetBeatBox::AccuracyAt(float p)
{
    // The edges count alike before and after the beat, whatever the rounding of 1 - p.
    constexpr float EDGE = 1e-6f;
    const float d = std::min(p, 1.0f - p);
    if (d <= 0.1f + EDGE) return 3;
    if (d <= 0.3f + EDGE) return 2;
    return 1;
}

int CabinetBeatBox::BeatAccuracy() { return AccuracyAt(BeatProgress()); }

}  // namespace orvex::Cabinet

ENGINE_COMPONENT(orvex::Cabinet::CabinetBeatBox);
