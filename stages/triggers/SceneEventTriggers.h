#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/vr/KeyCode.h"

namespace engine {
class Transform;
}

namespace orvex {

// Scene action lists: a scene wires handlers, the trigger raises them in order.
using SceneActions = engine::Event<>;
using FourFloatsEvent = engine::Event<float, float, float, float>;
using CoordinatesEvent = engine::Event<engine::Transform*, engine::Vector3, engine::Quaternion>;

// The gate shared by the triggers that may fire many times: a minimum gap
// between firings and an optional maximum count, with actions run (and the
// component switched off) when the maximum is reached.
class BatchOfEvents : public engine::Behaviour {
public:
    bool disableUponMaximumExecution = true;
    float triggeringChance = 1.0f;  // kept for scenes; no firing reads it
    int maximumAmountOfTimesTriggered = 0;
    int amountOfTimesTriggered = 0;
    float delayBetweenTriggers = 0.0f;
    float nextTriggeringAvailability = 0.0f;
    SceneActions onMaximumExecution;

    // Answers whether a firing may happen now, and counts it when it may.
    virtual bool allowedToTrigger();
    virtual void FireEvents() { FireEvents(false); }
    virtual bool customCondition() { return true; }
    // The base has nothing to fire: a scene must use a derived trigger.
    virtual void FireEvents(bool forceTriggering);
    virtual void Reset()
    {
        ResetDelay();
        ResetTriggeringCounts();
    }
    virtual void ResetDelay() { nextTriggeringAvailability = 0.0f; }
    virtual void ResetTriggeringCounts() { amountOfTimesTriggered = 0; }
};

class FireEventAfterDelay : public engine::Behaviour {
public:
    float delay = 0.0f;
    SceneActions TriggeredEvents;

    // A call while one is waiting starts the wait again.
    void FireEvents();
};

class FireEventWhenEnabled : public engine::Behaviour {
public:
    SceneActions triggeredEvents;

protected:
    void OnEnable() override { triggeredEvents.Raise(); }
};

class FireEventOnKeyDown : public engine::Behaviour {
public:
    engine::KeyCode triggeringKey{};
    SceneActions triggeredEvent;

protected:
    void Update() override;
};

class FireEventOnPositionAndRotation : public engine::Behaviour {
public:
    enum class Space { World = 0, Self = 1 };

    engine::Transform* referenceOverride = nullptr;
    Space coordinatesSpace = Space::World;
    CoordinatesEvent triggeredEvents;
    engine::Vector3 position;
    engine::Quaternion rotation;

    void FireEvents();
};

class FireEventsWithinTimeframe : public BatchOfEvents {
public:
    enum class Timeframe {
        Awake = 0,
        Start = 1,
        OnEnable = 2,
        Update = 3,
        FixedUpdate = 4,
        LateUpdate = 5,
        OnDestroy = 6,
        OnDisable = 7
    };

    Timeframe timeframe = Timeframe::Update;
    // Time scale, time, the frame time (the physics step in the physics-step timeframe), the smoothed frame time.
    FourFloatsEvent triggeredWithinTimeframe;

    using BatchOfEvents::FireEvents;
    void FireEvents(bool forceTriggering) override;

protected:
    void Awake() override { At(Timeframe::Awake); }
    void Start() override { At(Timeframe::Start); }
    void OnEnable() override;
    void Update() override { At(Timeframe::Update); }
    void FixedUpdate() override { At(Timeframe::FixedUpdate); }
    void LateUpdate() override { At(Timeframe::LateUpdate); }
    void OnDestroy() override { At(Timeframe::OnDestroy); }
    void OnDisable() override { At(Timeframe::OnDisable); }

private:
    void At(Timeframe now)
    {
        if (timeframe == now) FireEvents(false);
    }
};

}  // namespace orvex
