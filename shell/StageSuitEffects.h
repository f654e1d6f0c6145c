#pragma once

namespace orvex::Bhaptics {

class OrvexBhapticsManager;

// The stage's haptic-suit manager with all five effects and our own clips,
// for a stage played with the haptic suit switched on.
OrvexBhapticsManager* MakeStageSuitEffects();

}  // namespace orvex::Bhaptics
