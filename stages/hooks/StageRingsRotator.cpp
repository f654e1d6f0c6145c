/*
 * Turns rings of stage scenery with eased, overlapping spins. The set's Trigger picks rings by an
 * order and calls each one's own Trigger, which fixes the start, target, length and axis of a turn
 * and then leaves the movement to a coroutine. That coroutine reads the ring's fields afresh every
 * frame, so a ring runs one turn at a time.
 */
#include "stages/hooks/StageRingsRotator.h"

#include "engine/core/CensusEntry.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Random.h"
#include "engine/vr/Input.h"
#include "engine/vr/KeyCode.h"

namespace orvex::Utils {

using engine::Random;
using engine::Time;
using engine::Vector3;

void StageRingRotator::Awake() { MyTransform = transform(); }

void StageRingRotator::Start()
{
    m_curve = EasingFunction::GetEasingFunction(easing);
    if (!m_curve) m_curve = &EasingFunction::EaseOutQuad;
    currentRotation = 0.0f;
    // The anchor is the ring's own position at Start, so a ring that stays there spins in place
    // instead of orbiting.
    rotationAnchor = MyTransform->position();
}

void StageRingRotator::Trigger()
{
    // A new turn begins at the angle on show, so interrupting one causes no jump. With the default
    // magnitude and no variance, a trigger at 200 degrees of the first turn runs from 200 to 870.
    currentEventStartRotation = currentRotation;
    targetRotation += magnitude + Random::Range(-magnitudeVariance, magnitudeVariance);
    currentEventStartTime = Time::time();
    currentEventDuration = duration + Random::Range(-durationVariance, durationVariance);
    currentAxis = axis + Random::Range(-axisVariance, axisVariance);
    // Turning +Z about the vertical keeps the axis horizontal; an angle of 0 leaves it at +Z.
    rotationAxis = engine::Quaternion::AngleAxis(currentAxis, Vector3(0, 1, 0)) * Vector3(0, 0, 1);
    // Turn divides by the duration, which a large variance can bring to zero or below. The raised
    // target stays, so the next turn covers that distance too.
    if (currentEventDuration <= 0.0f || currentEventStartRotation == targetRotation) return;
    // Two coroutines would both write the same angle and transform.
    if (m_turn) StopCoroutine(m_turn);
    m_turn = StartCoroutine(Turn());
}

engine::Routine StageRingRotator::Turn()
{
    for (;;) {
        const float elapsed = Time::time() - currentEventStartTime;
        if (elapsed > currentEventDuration) break;
        if (m_curve)
            currentRotation = m_curve(currentEventStartRotation, targetRotation, elapsed / currentEventDuration);
        // currentRotation is the whole angle from rest, not a step. Without this reset each frame
        // would add the full angle to the last one.
        MyTransform->SetLocalRotation(engine::Quaternion::identity);
        MyTransform->RotateAround(rotationAnchor, rotationAxis, currentRotation);
        co_await engine::NextFrame{};
    }
}

void StageRingsRotator::Trigger(Order order)
{
    const int count = static_cast<int>(rings.size());
    // Also protects the modulo below from a count of zero.
    if (count == 0) return;
    auto turn = [&](int i) {
        if (rings[static_cast<size_t>(i)]) rings[static_cast<size_t>(i)]->Trigger();
    };
    switch (order) {
    case Order::None: break;
    case Order::Sequence:
        // The index is public and the list may have shrunk, so it is brought back into range
        // first. Three rings then go 0, 1, 2, 0; a null slot still uses up its turn.
        if (currentRing < 0 || currentRing >= count) currentRing = 0;
        turn(currentRing);
        currentRing = (currentRing + 1) % count;
        break;
    case Order::Reversed:
        if (currentRing >= 0 && currentRing < count) turn(count - 1 - currentRing);
        break;
    case Order::Randomize:
        // Over every ring: leaving the last one out would keep it still for ever.
        turn(Random::Range(0, count));
        break;
    case Order::All:
        for (int i = 0; i < count; ++i) turn(i);
        break;
    // Even and odd go by index from 0: five rings split into 0, 2, 4 and 1, 3. A single ring never
    // turns on Odd.
    case Order::Even:
        for (int i = 0; i < count; i += 2) turn(i);
        break;
    case Order::Odd:
        for (int i = 1; i < count; i += 2) turn(i);
        break;
    }
}

void StageRingsRotator::Update()
{
    if (rings.empty()) return;
    // The position in this table picks the key: entry 0 answers to 2 and entry 5 to 7, which
    // relies on the number keys having consecutive codes.
    void (StageRingsRotator::*reactions[])() = {
        &StageRingsRotator::OneHandSpecialStart, &StageRingsRotator::OneHandSpecialFail,
        &StageRingsRotator::OneHandSpecialEnd,   &StageRingsRotator::TwoHandSpecialStart,
        &StageRingsRotator::TwoHandSpecialFail,  &StageRingsRotator::TwoHandSpecialEnd};
    if (engine::Input::GetKeyDown(engine::KeyCode::Alpha1)) NoteHit(0);
    for (int i = 0; i < 6; ++i)
        if (engine::Input::GetKeyDown(engine::KeyCode::Alpha2 + i)) (this->*reactions[i])();
}

}  // namespace orvex::Utils

ENGINE_DORMANT_COMPONENT(orvex::Utils::StageRingRotator,
                         "turned only by a ring rotator, which nothing in the game drives");
ENGINE_DORMANT_COMPONENT(orvex::Utils::StageRingsRotator,
                         "nothing in the game calls its reactions; only a stage's wired hooks would");
