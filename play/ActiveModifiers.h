#pragma once

#include <string>
#include <vector>

#include "engine/services/Analytics.h"
#include "state/SpinSettings.h"

namespace orvex {

// The gameplay modifiers a play starts with, as the driver reads them.
struct ActiveModifierInput {
    int accuracityLevel = 0;
    int notePunchThreshold = 0;  // force level: 0 off, 1 normal, 2 hard, 3 intense
    bool notLoseMode = false;
    int noteSize = 0;  // 0 normal, 1 small, 2 big
    int speedSelected = 0;
    bool customDifficulty = false;
    float customDiffSpeed = 1;
    bool allowObstacles = true;
    bool mirrorMode = false;
    int suddenDeath = 0;
    bool holoMode = false;
    bool rainbowMode = false;
    int gridScale = 0;
    int colliderSize = 0;
    bool customStage = false;
    RotationMode spinMode = RotationMode::NONE;
    int spinChallengeMode = 0;
    SpiralIntensity spiralIntensity = SpiralIntensity::None;
};

// The modifier report of a play: the labels (in a fixed order), one
// "set_moddifier" event per modifier that has one, and the twelve counters
// the results and statistics store.
struct ActiveModifierReport {
    std::vector<std::string> labels;
    std::vector<engine::AnalyticsEvent> events;
    int usingAccuracy = 0, usingBoxing = 0, usingHalo = 0, usingMirror = 0, usingNoFail = 0, usingJump = 0;
    int usingNoteSize = 0, usingObstacles = 0, usingEnergy = 0, usingRainbow = 0, usingGridScale = 0, usingCollSize = 0;

    static ActiveModifierReport From(const ActiveModifierInput& in);
    // "90", "180", "360", "360+"; the spin intensity names; the spiral intensity names.
    static std::string SpinModeName(RotationMode mode);
    static std::string SpinIntensityName(int spinChallengeMode);
    static std::string SpiralIntensityName(SpiralIntensity intensity);
};

}  // namespace orvex
