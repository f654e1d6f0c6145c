#pragma once

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Routine.h"
#include "engine/math/Vector3.h"
#include "stages/EasingFunction.h"

namespace engine {
class Transform;
}

namespace orvex::Utils {

// One ring of stage scenery that turns a little further on every trigger:
// the target angle accumulates, so the rings keep turning the same way.
class StageRingRotator : public engine::Behaviour {
public:
    float magnitude = 435.0f;
    float magnitudeVariance = 30.0f;
    float duration = 3.0f;
    float durationVariance = 0.5f;
    float axis = 0.0f;
    float axisVariance = 36.0f;
    EasingFunction::Ease easing = EasingFunction::Ease::EaseOutQuad;

    float currentRotation = 0.0f;
    float currentEventStartRotation = 0.0f;
    float targetRotation = 0.0f;
    float currentEventStartTime = 0.0f;
    float currentEventDuration = 0.0f;
    float currentAxis = 0.0f;
    engine::Vector3 rotationAnchor;
    engine::Vector3 rotationAxis;

    // Starts one turn from the angle reached towards one more magnitude.
    void Trigger();

protected:
    void Awake() override;
    void Start() override;

private:
    engine::Routine Turn();

    EasingFunction::Function m_curve = nullptr;
    engine::Transform* MyTransform = nullptr;
    engine::RoutineHandle m_turn;
};

// Turns a set of rings in one of several orders, one order per reaction.
class StageRingsRotator : public engine::Behaviour {
public:
    enum class Order { None = 0, Sequence = 1, Reversed = 2, Even = 3, Odd = 4, All = 5, Randomize = 6 };

    std::vector<StageRingRotator*> rings;
    int currentRing = 0;
    Order noteHitOrder = Order::Sequence;
    Order oneHandSpecialStartOrder = Order::Even;
    Order oneHandSpecialFailOrder = Order::Odd;
    Order oneHandSpecialEndOrder = Order::All;
    Order twoHandSpecialStartOrder = Order::Even;
    Order twoHandSpecialFailOrder = Order::Odd;
    Order twoHandSpecialEndOrder = Order::All;

    void NoteHit(int /*noteType*/) { Trigger(noteHitOrder); }
    void OneHandSpecialStart() { Trigger(oneHandSpecialStartOrder); }
    void OneHandSpecialFail() { Trigger(oneHandSpecialFailOrder); }
    void OneHandSpecialEnd() { Trigger(oneHandSpecialEndOrder); }
    void TwoHandSpecialStart() { Trigger(twoHandSpecialStartOrder); }
    void TwoHandSpecialFail() { Trigger(twoHandSpecialFailOrder); }
    void TwoHandSpecialEnd() { Trigger(twoHandSpecialEndOrder); }

    void Trigger(Order order);

protected:
    // Number keys 1 to 7 try the seven reactions, for testing a stage by hand.
    void Update() override;
};

}  // namespace orvex::Utils
