/*
 * Replays a stage animation by switching its object off at once and posting a task that switches
 * it on again.
 */
#include "stages/ReactionsController.h"

#include "engine/core/CensusEntry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/MainThreadQueue.h"

namespace orvex::Util::Effects {

void ReactionsController::Replay(engine::GameObject* animation)
{
    if (!animation) return;
    animation->SetActive(false);
    // The object may be destroyed before the task runs, so the task checks a handle.
    engine::Handle<engine::GameObject> target(animation);
    engine::MainThreadQueue::Post([target] {
        if (engine::GameObject* object = target.get()) object->SetActive(true);
    });
}

}  // namespace orvex::Util::Effects

ENGINE_COMPONENT(orvex::Util::Effects::ReactionsController);
