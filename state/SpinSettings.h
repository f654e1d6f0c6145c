#pragma once

namespace orvex {

// How far the stage turns around the player in spin mode.
enum class RotationMode { NONE = 0, QUARTER = 1, HALF = 2, FULL = 3, PLUS = 4 };

// How hard the pipe of spiral mode twists.
enum class SpiralIntensity { None = 0, Mild = 1, Styled = 2, Wild = 3 };

// The angles the spin event generator and spiral mode read when a song is
// prepared.
struct SpinAngles {
    float RotationModeAngle = 0.0f;
    float SpinIntervalAngle = 0.0f;
    float MinSpinMagnitude = 0.0f;
    float MaxSpinMagnitude = 0.0f;
    int SpinModeTypeToInt = -1;

    bool operator==(const SpinAngles&) const = default;
};

// The rules of the spin and spiral choice. Spin and spiral exclude each
// other: choosing a spin amount hides the spiral choice without clearing it.
class SpinSettings {
public:
    static constexpr float SPIRAL_TURN_DEGREES = 1080.0f;

    // The spiral level that a setter stores: never above the unlocked level.
    static SpiralIntensity ClampToUnlocked(SpiralIntensity requested, int spiralUnlockLevel);
    // What the spiral intensity reads: None while a spin amount is chosen.
    static SpiralIntensity Visible(SpiralIntensity stored, RotationMode rotation);
    // Every unlock level below 2 is stored as 1: the first level is always open.
    static int StoredUnlockLevel(int value);
    static bool SpiralModeEnabled(SpiralIntensity stored, RotationMode rotation);

    // The table, tested from the top: tutorial, spiral mode, then the spin
    // amount. `degreesPerInterval` is the spiral's step angle.
    static SpinAngles Angles(bool tutorialMode, SpiralIntensity stored, RotationMode rotation,
                             float degreesPerInterval);
};

}  // namespace orvex
