#pragma once

namespace orvex {

// The haptic-suit effects as the notes and orbs ask for them. The suit
// manager (rig/) implements it and registers as it, so a hit or a miss
// reaches it from this library, below the manager's. The callers test the
// BHapticsEnabled setting first.
class NoteSuitHaptics {
public:
    virtual ~NoteSuitHaptics() = default;
    virtual void TriggerHitLeft() = 0;
    virtual void TriggerHitRight() = 0;
    virtual void TriggerHitBoth() = 0;
    // The missed note's chart position.
    virtual void TriggerMiss(float nx, float ny) = 0;
    // The scene's manager, or null.
    static NoteSuitHaptics* Current();
};

}  // namespace orvex
