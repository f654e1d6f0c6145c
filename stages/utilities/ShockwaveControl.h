/*
 * Grows an object to full scale once per shock, then returns it to a tiny rest scale and hides its
 * renderer.
 */
#pragma once

#include "engine/core/Behaviour.h"

namespace orvex {

class ShockwaveControl : public engine::Behaviour {
public:
    static constexpr float FULL_SCALE = 4.0f;
    static constexpr float REST_SCALE = 0.001f;
    float _speed = 1.0f;
    bool _shockOn = false;

    // Only raises the flag; a call during growth does not restart the wave.
    void Shock() { _shockOn = true; }

protected:
    void Update() override;
};

}  // namespace orvex
