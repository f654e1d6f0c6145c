#pragma once

#include "engine/core/Behaviour.h"
#include "engine/math/Vector3.h"

namespace engine {
class ConstantForce;
}  // namespace engine

namespace orvex {

// A balloon pushed sideways by the device's tilt or the pointer, up while the
// primary button is held.
class Balloon_Ctrl : public engine::Behaviour {
public:
    float sensitivity = 250.0f;
    float upForce = 100.0f;
    bool noRightClick = false;
    float dwnForce = 0.0f;
    float xForce = 0.0f;
    engine::Vector3 defaultPos;  // the device acceleration when started
    engine::Vector3 balloonPos;
    engine::ConstantForce* constForce = nullptr;
    engine::Vector3 worldPoint;
    engine::Vector3 mousePos;
    engine::Vector3 newPos;

protected:
    void Start() override;
    void FixedUpdate() override;
};

}  // namespace orvex
