/*
 * Translates the modifier settings of a play into labels, analytics events and stored counters, in
 * a single pass through From. Nothing is kept between calls: the input is only read and the report
 * starts from zeros. The order of the statements is the order of the labels, and the name helpers
 * give spin and spiral the same wording in label and event.
 */
#include "play/ActiveModifiers.h"

#include <charconv>

namespace orvex {

namespace {

// The shortest decimal text that reads back as the same float: 1.5 → "1.5", 2 → "2".
std::string Decimal(float value)
{
    char buffer[32];
    // to_chars writes no terminating zero, so the string is built from the range up to end; 1.25
    // gives four characters.
    auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, value);
    return ec == std::errc{} ? std::string(buffer, end) : std::to_string(value);
}

}  // namespace

std::string ActiveModifierReport::SpinModeName(RotationMode mode)
{
    switch (mode) {
    case RotationMode::QUARTER: return "90";
    case RotationMode::HALF: return "180";
    case RotationMode::FULL: return "360";
    case RotationMode::PLUS: return "360+";
    case RotationMode::NONE: break;
    }
    // NONE and values outside the enum end here. Without a default case, a compiler can warn when
    // a new mode is not handled.
    return "";
}

// Every value other than 0 and 1, negative ones included, reads as "Mild".
std::string ActiveModifierReport::SpinIntensityName(int spinChallengeMode)
{
    if (spinChallengeMode == 0) return "Styled";
    if (spinChallengeMode == 1) return "Intense";
    return "Mild";
}

std::string ActiveModifierReport::SpiralIntensityName(SpiralIntensity intensity)
{
    switch (intensity) {
    case SpiralIntensity::Mild: return "Mild";
    case SpiralIntensity::Styled: return "Styled";
    case SpiralIntensity::Wild: return "Wild";
    case SpiralIntensity::None: break;
    }
    return "";
}

ActiveModifierReport ActiveModifierReport::From(const ActiveModifierInput& in)
{
    ActiveModifierReport r;
    // Empty values add a label without an event, as mirror mode does, so labels and events can
    // differ in length and must not be paired by index.
    auto add = [&](std::string label, engine::AnalyticsValues values) {
        r.labels.push_back(std::move(label));
        if (!values.empty()) r.events.push_back({"set_moddifier", std::move(values)});
    };

    if (in.accuracityLevel > 0) add("Accuracity - Hard", {{"accuracy", "hard"}});
    r.usingAccuracy = in.accuracityLevel;

    if (in.notePunchThreshold == 1) add("Punch Mode - Normal", {{"force", "normal"}});
    if (in.notePunchThreshold == 2) add("Punch Mode - Hard", {{"force", "hard"}});
    if (in.notePunchThreshold == 3) add("Punch Mode - Intense", {{"force", "intense"}});
    // A negative threshold leaves the counter at 0, and a level above 3 is counted without a
    // label.
    if (in.notePunchThreshold > 0) r.usingBoxing = in.notePunchThreshold;

    if (in.notLoseMode) {
        add("No fail mode - ON", {{"no_fail", "on"}});
        r.usingNoFail = 1;
    }

    if (in.noteSize == 1) add("Notes size - Small", {{"note_size", "small"}});
    if (in.noteSize == 2) add("Notes size - Big", {{"note_size", "big"}});
    r.usingNoteSize = in.noteSize;

    if (in.speedSelected == 1) add("Note jump speed - 1.25x", {{"note_jump_speed", "1.25"}});
    r.usingJump = in.speedSelected;
    // Independent of the selected speed: a custom speed of 1.5 adds "Note jump speed - 1.5x",
    // sends no event and leaves usingJump alone.
    if (in.customDifficulty) add("Note jump speed - " + Decimal(in.customDiffSpeed) + "x", {});

    // The sense is inverted: the modifier is the absence of obstacles, so usingObstacles is 1 when
    // they are off.
    if (!in.allowObstacles) {
        add("Obstacles - OFF", {{"obstacles", "off"}});
        r.usingObstacles = 1;
    }
    if (in.mirrorMode) {
        add("Mirror Notes - On", {});
        r.usingMirror = 1;
    }
    if (in.suddenDeath == 1) add("Sudden Death - On", {{"sudden_death", "on"}});
    r.usingEnergy = in.suddenDeath;  // 2 counts without a label
    if (in.holoMode) {
        add("Halo Notes - On", {{"halos", "on"}});
        r.usingHalo = 1;
    }
    if (in.rainbowMode) {
        add("Rainbow Mode - On", {{"prismatic", "on"}});
        r.usingRainbow = 1;
    }
    if (in.gridScale == 1) add("Grid Scale - Wide", {{"grid_scale", 1}});
    if (in.gridScale > 0) r.usingGridScale = in.gridScale;
    if (in.colliderSize == 1) add("Collider Size - Medium", {{"collider_size", "medium"}});
    if (in.colliderSize == 2) add("Collider Size - Small", {{"collider_size", "small"}});
    // Stored as a flag, so sizes 1 and 2 both give 1, whereas usingGridScale above keeps its
    // value.
    if (in.colliderSize > 0) r.usingCollSize = 1;
    if (in.customStage) add("Custom Stage - On", {});
    // HALF with challenge mode 1 gives "Spin 180 - Intense" and one event carrying both values.
    // The report has no counter for spin or spiral.
    if (in.spinMode != RotationMode::NONE) {
        const std::string mode = SpinModeName(in.spinMode), intensity = SpinIntensityName(in.spinChallengeMode);
        add("Spin " + mode + " - " + intensity, {{"spin_mode", mode}, {"spin_intensity", intensity}});
    }
    if (in.spiralIntensity != SpiralIntensity::None) {
        const std::string intensity = SpiralIntensityName(in.spiralIntensity);
        add("Spiral - " + intensity, {{"spiral_intensity", intensity}});
    }
    return r;
}

}  // namespace orvex
