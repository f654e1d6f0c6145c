#pragma once

#include "engine/core/Behaviour.h"

namespace orvex {

class Game_Note;

// The haptic pulses of a controller orb. On the store's headset platform the
// runtime's controller vibration runs on this hand's mask (1 left, 2 right)
// for `haptipcsInterval` and is then stopped; elsewhere the toolkit's pulse
// of that length is sent. The strength is the note or the rail intensity
// setting; nothing at 0.
class Game_IndicatorHaptics : public engine::Behaviour {
public:
    bool isLeftController = true;
    Game_IndicatorHaptics* sibling = nullptr;
    // The runtime's vibration (the store's headset) rather than the toolkit's pulse.
    bool useRuntimeVibration = false;
    float haptipcsInterval = 0.1f;
    float lastHaptics = 0;
    bool checkHaptipcs = false;

    int haptipMask() const { return useRuntimeVibration ? (isLeftController ? 1 : 2) : 0; }

    // A pulse for a contact: without a note on both orbs; for a two-hand
    // note with the orbs close on both, else on this orb. A rail pulse uses
    // the rail intensity unless ignoreLine.
    void DoHapticPulse(const Game_Note* note, bool orbsClose, bool ignoreLine);
    void StartHaptipcs(bool isLine);
    // A short power-up pulse at the note intensity: the toolkit's pulse of a
    // tenth of the interval with `pulseInterval` between pulses, or the
    // runtime's vibration for the usual length on the store's headset.
    void PowerupPulse(float pulseInterval);

protected:
    void LateUpdate() override;
};

}  // namespace orvex
