/*
 * Raises scene-wired actions on a key press, after a delay, with a transform's coordinates, or at
 * a chosen engine callback. FireEventsWithinTimeframe passes through the gate in BatchOfEvents,
 * which limits how often and how many times it fires; the other triggers here have no such gate.
 */
#include "stages/triggers/SceneEventTriggers.h"

#include "engine/core/CensusEntry.h"
#include "engine/core/Log.h"
#include "engine/core/Routine.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/vr/Input.h"

namespace orvex {

using engine::Time;

bool BatchOfEvents::allowedToTrigger()
{
    // The comparison is strict: with a gap of 2, a firing at time 10 blocks the next until the
    // clock is past 12. A gap of 0 skips the test.
    if (delayBetweenTriggers != 0.0f && !(Time::time() > nextTriggeringAvailability)) return false;
    const bool capped = maximumAmountOfTimesTriggered > 0;
    if (capped && amountOfTimesTriggered >= maximumAmountOfTimesTriggered) return false;
    // Asked last, before anything is changed, so a refusal uses up neither the gap nor the count.
    if (!customCondition()) return false;
    nextTriggeringAvailability = delayBetweenTriggers != 0.0f ? Time::time() + delayBetweenTriggers : 0.0f;
    ++amountOfTimesTriggered;
    // With a maximum of 3, the third call raises onMaximumExecution and may disable the component,
    // yet still returns true. The maximum actions therefore run before the third firing itself.
    if (capped && amountOfTimesTriggered >= maximumAmountOfTimesTriggered) {
        onMaximumExecution.Raise();
        if (disableUponMaximumExecution) SetEnabled(false);
    }
    return true;
}

void BatchOfEvents::FireEvents(bool /*forceTriggering*/)
{
    // Logged, not thrown: a misplaced base component must not stop the frame.
    engine::Log::Error("BatchOfEvents::FireEvents is not implemented: use a derived trigger");
}

namespace {
// Holds a bare pointer to the actions, so their owner must outlive the routine. A time already
// reached raises them without waiting for a frame.
engine::Routine WaitUntilThenFire(float at, SceneActions* actions)
{
    while (Time::time() < at) co_await engine::NextFrame{};
    actions->Raise();
}
}  // namespace

void FireEventAfterDelay::FireEvents()
{
    // Stops every routine on this component, so at most one wait is pending.
    StopAllCoroutines();
    StartCoroutine(WaitUntilThenFire(Time::time() + delay, &TriggeredEvents));
}

void FireEventOnKeyDown::Update()
{
    if (engine::Input::GetKeyDown(triggeringKey)) triggeredEvent.Raise();
}

void FireEventOnPositionAndRotation::FireEvents()
{
    engine::Transform* reference = referenceOverride ? referenceOverride : transform();
    if (coordinatesSpace == Space::Self) {
        position = reference->localPosition();
        rotation = reference->localRotation();
    } else {
        position = reference->position();
        rotation = reference->rotation();
    }
    // The fields are filled first, so handlers that read them see the same values as the
    // arguments.
    triggeredEvents.Raise(reference, position, rotation);
}

void FireEventsWithinTimeframe::OnEnable()
{
    // A delay also holds back the first firing after each enabling.
    nextTriggeringAvailability = Time::time() + delayBetweenTriggers;
    At(Timeframe::OnEnable);
}

void FireEventsWithinTimeframe::FireEvents(bool forceTriggering)
{
    // A forced firing skips the gate completely: it is not counted and does not start a new gap.
    if (!forceTriggering && !allowedToTrigger()) return;
    const float frameTime = timeframe == Timeframe::FixedUpdate ? Time::fixedDeltaTime() : Time::deltaTime();
    triggeredWithinTimeframe.Raise(Time::timeScale(), Time::time(), frameTime, Time::smoothDeltaTime());
}

}  // namespace orvex

ENGINE_DORMANT_COMPONENT(orvex::BatchOfEvents,
                         "a base of the scene triggers with nothing to fire; nothing in the game uses it on its own");
ENGINE_DORMANT_COMPONENT(orvex::FireEventAfterDelay,
                         "fires only the actions a stage wires to it; those actions are scene data we do not have");
ENGINE_DORMANT_COMPONENT(
    orvex::FireEventOnKeyDown,
    "fires only the actions a stage wires to it; those actions and its key are scene data we do not have");
ENGINE_DORMANT_COMPONENT(orvex::FireEventOnPositionAndRotation,
                         "fires only the actions a stage wires to it; those actions are scene data we do not have");
ENGINE_DORMANT_COMPONENT(orvex::FireEventWhenEnabled,
                         "fires only the actions a stage wires to it; those actions are scene data we do not have");
ENGINE_DORMANT_COMPONENT(orvex::FireEventsWithinTimeframe,
                         "fires only the actions a stage wires to it; those actions are scene data we do not have");
