/*
 * Declares scene-wide settings, with gravity applied only on request.
 */
#pragma once

#include "engine/core/Behaviour.h"

namespace orvex {

class SceneSettings_Legends : public engine::Behaviour {
public:
    float Gravity = -9.81f;

    void SetGravity();

protected:
    void Start() override;
};

}  // namespace orvex
