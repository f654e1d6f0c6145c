/*
 * Gives spiral play its shared helpers: finding the running driver, reading a usable tempo and
 * applying the z-warp to an object.
 */
#include "modes/spiral/SpiralDriver.h"

#include "engine/core/CensusEntry.h"
#include "engine/core/SceneSingletons.h"
#include "engine/core/Transform.h"
#include "state/CurrentSongState.h"
#include "state/InfoProviderStatics.h"

namespace orvex::Spiral {

SpiralDriver* SpiralDriver::Current() { return engine::SceneSingletons::Find<SpiralDriver>(); }

float SpiralSongBpm()
{
    // A song without a tempo would make every beat-based length infinite.
    const float bpm = InfoProviderStatics::s_instance ? CurrentSongState::Current()->SongBPMFloat : 120.0f;
    return bpm > 0 ? bpm : 120.0f;
}

void FollowZWarp(const SpiralDriver* driver, engine::Transform* object, engine::Vector3 unspun)
{
    if (!driver || !object) return;
    const std::optional<float> warp = driver->SpiralZWarp();
    if (!warp) return;
    // Starting from unspun on each call keeps the stretch from compounding: a z of 20 with a warp
    // of 1.5 is 30 on every frame.
    object->SetLocalPosition(unspun);
    engine::Vector3 local = object->localPosition();
    local.z *= *warp;
    object->SetLocalPosition(local);
}

}  // namespace orvex::Spiral

ENGINE_SEAM(orvex::Spiral::SpiralDriver);
