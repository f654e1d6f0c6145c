#pragma once

#include "engine/vr/XRTypes.h"

namespace engine {

// One vibration request as the runtime received it. The interaction toolkit
// asks for pulses (strength, duration, interval between pulses); the headset
// runtime for a vibration (frequency, amplitude) that lasts until changed,
// which is recorded with a negative duration. An amplitude of 0 stops it.
struct HapticPulse {
    enum class Kind { Pulse, Vibration };

    Kind kind = Kind::Pulse;
    HandSide hand = HandSide::Right;
    float strength = 0.0f;   // amplitude, 0..1
    float duration = 0.0f;   // seconds; negative: until changed
    float frequency = 0.0f;  // 0..1 of the motor's range; 0 when the caller gave none
    float interval = 0.0f;   // seconds between pulses within the duration
    int frame = 0;           // frame in which it started
    double time = 0.0;       // unscaled time at which it started
};

}  // namespace engine
