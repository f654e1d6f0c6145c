#pragma once

#include "engine/core/Behaviour.h"
#include "engine/math/Vector3.h"

namespace engine {
class Transform;
}  // namespace engine

namespace orvex {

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
