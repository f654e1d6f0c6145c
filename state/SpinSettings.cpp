/*
 * Decides which spin applies and with what angles, from the arguments alone and without stored
 * state. A rotation mode outranks the spiral: Visible hides the stored spiral while one is on,
 * SpiralModeEnabled builds on that, and Angles asks it before looking at the rotation.
 */
#include "state/SpinSettings.h"

namespace orvex {

SpiralIntensity SpinSettings::ClampToUnlocked(SpiralIntensity requested, int spiralUnlockLevel)
{
    // The level is cast straight to the enum, so it must be one of its values.
    if (static_cast<int>(requested) > spiralUnlockLevel) return static_cast<SpiralIntensity>(spiralUnlockLevel);
    return requested;
}

SpiralIntensity SpinSettings::Visible(SpiralIntensity stored, RotationMode rotation)
{
    return rotation != RotationMode::NONE ? SpiralIntensity::None : stored;
}

// Levels below 2, negative ones included, become 1.
int SpinSettings::StoredUnlockLevel(int value) { return value < 2 ? 1 : value; }

bool SpinSettings::SpiralModeEnabled(SpiralIntensity stored, RotationMode rotation)
{
    return Visible(stored, rotation) != SpiralIntensity::None && rotation == RotationMode::NONE;
}

SpinAngles SpinSettings::Angles(bool tutorialMode, SpiralIntensity stored, RotationMode rotation,
                                float degreesPerInterval)
{
    if (tutorialMode) return {};
    if (SpiralModeEnabled(stored, rotation)) {
        // degreesPerInterval must not be 0.
        const float magnitude = SPIRAL_TURN_DEGREES / degreesPerInterval;
        return {SPIRAL_TURN_DEGREES, degreesPerInterval, -magnitude, magnitude, 2};
    }
    switch (rotation) {
    // The limits are counted in steps: 3 steps of 15 degrees make 45 each way, 90 in all.
    case RotationMode::QUARTER: return {90.0f, 15.0f, -3.0f, 3.0f, 0};
    case RotationMode::HALF: return {180.0f, 30.0f, -3.0f, 3.0f, 1};
    case RotationMode::FULL: return {360.0f, 30.0f, -12.0f, 12.0f, 2};
    case RotationMode::PLUS: return {360.0f, 30.0f, -12.0f, 12.0f, 3};
    case RotationMode::NONE: break;
    }
    // NONE, and any value a broken settings file could hold.
    return {};
}

}  // namespace orvex
