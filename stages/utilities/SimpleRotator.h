/*
 * Brings its rotation axis to unit length once, at Start; an axis assigned later keeps the length
 * it was given.
 */
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/math/Vector3.h"

namespace orvex {

class SimpleRotator : public engine::Behaviour {
public:
    float Speed = 4.0f;
    engine::Vector3 RotateAbout = engine::Vector3::up;

protected:
    void Start() override { RotateAbout = RotateAbout.normalized(); }
    void LateUpdate() override;
};

}  // namespace orvex
