/*
 * Passes speed and shock calls on to the ShockwaveControl looked up under the main camera at
 * start.
 */
#pragma once

#include "engine/core/Behaviour.h"
#include "stages/utilities/ShockwaveControl.h"

namespace orvex {

class ShockwaveTest : public engine::Behaviour {
public:
    ShockwaveControl* _shockwave = nullptr;

    void ShockSpeed(float s);
    void Shock();

protected:
    void Start() override;
};

}  // namespace orvex
