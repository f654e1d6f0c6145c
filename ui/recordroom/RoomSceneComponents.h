#pragma once

#include "engine/core/Behaviour.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/ui/WidgetEvent.h"
#include "engine/vr/ObjectTooltip.h"

#include <string>

namespace engine {
class GameObject;
class Slider;
class Transform;
}  // namespace engine

// Small scene components of the record-player room.
namespace orvex {

// An object tool tip whose marker sits at the end of its line.
class Util_ObjectTooltip : public engine::ObjectTooltip {
public:
    engine::Transform* m_buttonMarker = nullptr;

protected:
    void DrawLine() override;
};

// An object that follows a slider up and down within a height range, easing
// towards it.
class SwitchHight : public engine::Behaviour {
public:
    engine::Vector2 hightRange{0.0f, 4.0f};
    engine::Slider* slider = nullptr;
    engine::Vector3 adjustedPosition;

protected:
    void Update() override;
};

// A trigger that shows an object when something enters it (or leaves it),
// optionally only for objects with a tag. Nothing hides it again.
class TriggerUI : public engine::Behaviour {
public:
    bool onTriggerExit = false;
    bool onlyShowWithTag = false;
    std::string objectTag;
    engine::GameObject* setActiveObj = nullptr;

protected:
    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;

private:
    void Act(engine::Collider& other);
};

// A trigger that raises its scene event when an object tagged "Finish" enters.
class TriggerVolumeControllers : public engine::Behaviour {
public:
    engine::WidgetEvent<> theEvent;

protected:
    void OnTriggerEnter(engine::Collider& other) override;
};

// The trumpet prop: its three valves follow their press amounts (driven by
// the prop's animation) while it animates.
class TrumpetController : public engine::Behaviour {
public:
    float meshScaleFactor = 1.0f;
    float yOriginalLocation = 0.0f;
    float yDestinationLocation = 0.0f;
    float xOffset = 0.0f;
    engine::Transform* buttonA = nullptr;
    engine::Transform* buttonB = nullptr;
    engine::Transform* buttonC = nullptr;
    bool isAnimating = false;
    float buttonAPressAmount = 0.0f, buttonBPressAmount = 0.0f, buttonCPressAmount = 0.0f;
    engine::Vector3 animatedPositionA, animatedPositionB, animatedPositionC;

protected:
    void Start() override;
    void Update() override;
};

}  // namespace orvex
