/*
 * Eases an object's local height towards a slider's value in two steps per frame.
 */
#include "rig/helpers/HandleHeight.h"

#include "engine/core/CensusEntry.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/ui/Slider.h"

namespace orvex {

void HandleHeight::Update()
{
    if (!hightSlider) return;
    const engine::Vector3 start = transform()->localPosition();
    const engine::Vector3 target(start.x, hightSlider->value(), start.z);
    const float dt = engine::Time::smoothDeltaTime();
    // With dt 0.02, height 1 and slider 2, the blend gives 1.02 and the extra step adds at most
    // 0.0004. MoveTowards stops at the target, so that step cannot overshoot.
    const engine::Vector3 blended = engine::Vector3::Lerp(start, target, dt);
    transform()->SetLocalPosition(engine::Vector3::MoveTowards(blended, target, dt * dt));
}

}  // namespace orvex

ENGINE_DORMANT_COMPONENT(orvex::HandleHeight,
                         "its height slider is scene data we don't have; no menu of the game has one");
