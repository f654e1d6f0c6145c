#pragma once

#include "state/LeaderboardModifier.h"
#include "state/OrvexSettings.h"
#include "state/SpinSettings.h"

#include <array>
#include <cstdint>
#include <vector>

namespace orvex {

class Game_InfoProvider;

// The menu's modifier selection and the spin and spiral choice of
// Game_InfoProvider, reached as statics. Game_InfoProvider derives from it,
// so Game_InfoProvider::NoteSize and Game_InfoProvider::rotationModeEnabled
// are the same function and field; code that needs only these includes this
// header instead of the whole state object. The bodies
// (state/ModifierSelection.cpp, the score flags in state/ScoreFlags.cpp) read
// the instance and its settings record.
class ModifierSelection {
public:
    // --- modifiers ----------------------------------------------------------------
    //
    // The menu's modifier selection, in the settings record. Setters store the
    // value as given (no check, no save). While TutorialMode is set the reads
    // are neutral (no-fail on, walls off, every other modifier off); the stored
    // choice is untouched and reads back once the tutorial ends.

    static OrvexSettings::ModifiersMode ModifiersMode();
    static void SetModifiersMode(OrvexSettings::ModifiersMode value);
    // 0 when the instance or its settings record is missing.
    static int ModfierSubMode();
    static void SetModfierSubMode(int value);
    static bool ModifiersEnable();
    static void SetModifiersEnable(bool value);
    static bool OneHandMode();
    static void SetOneHandMode(bool value);
    static int AccuracityRadius();
    static void SetAccuracityRadius(int value);
    static int NotePunchThreshold();
    static void SetNotePunchThreshold(int value);
    // No-fail.
    static bool NotLoseMode();
    static void SetNotLoseMode(bool value);
    // 0 normal, 1 small, 2 big.
    static int NoteSize();
    static void SetNoteSize(int value);
    // 0 normal, 1 to 3 faster.
    static int SpeedLevel();
    static void SetSpeedLevel(int value);
    static bool Obstacles();
    static void SetObstacles(bool value);
    static bool MirrorMode();
    static void SetMirrorMode(bool value);
    // A flag kept as an int (settings field EnergyLimited).
    static int SuddenDeath();
    static void SetSuddenDeath(int value);
    static bool HoloMode();
    static void SetHoloMode(bool value);
    // One miss ends the song.
    static bool TamselMode();
    static void SetTamselMode(bool value);
    static bool RainbowMode();
    static void SetRainbowMode(bool value);
    static int ColliderSizeTest();
    static void SetColliderSizeTest(int value);
    static int BoxingIntensity();
    static void SetBoxingIntensity(int value);
    static float VanishModSpeed();
    static void SetVanishModSpeed(float value);
    static float VanishModDistance();
    static void SetVanishModDistance(float value);

    // The default selection (a song started by a launch deep link): Challenge
    // mode, every modifier off, walls on, no spin or spiral, spin intensity 2.
    // One-hand, mirror, one-miss, directional notes and boxing intensity keep
    // their values.
    static void ResetAllSelectedModifiers();
    // The points of one hit of `baseValue` under the current selection, and
    // {sum of the addons, multiplier}. Only while a song plays: they read the
    // note size the gameplay driver runs with (normal without a driver).
    static int ApplyModifiersValueToBase(int baseValue, bool overrideNotLose);
    static std::array<float, 2> GetTotalModifiersAndMultipliersValue(bool overrideNotLose);
    // The score flags of the current selection (state/ScoreFlags.cpp). An
    // upload carries no-fail only when the player was saved by it, and double
    // speed on a Custom chart by the chart's own speed.
    static std::vector<LeaderboardModifier> GetCurrentModifiersListSelected(bool isUpload);
    // Chooses a challenge's play: its mode (0 rhythm, 1 and above force) and
    // its flags; within a group the last flag in value order wins.
    static void SetModifiersOfChallenge(int mode, std::int32_t modifiers);

    // --- spin and spiral ------------------------------------------------------------

    using RotationMode = orvex::RotationMode;
    using SpiralIntensity = orvex::SpiralIntensity;

    // Live for the session, never saved (a copy of the state object starts
    // with none, as its other live values do).
    RotationMode rotationModeEnabled = RotationMode::NONE;
    SpiralIntensity currentSpiralIntensity = SpiralIntensity::None;

    // NONE without the instance.
    static RotationMode RotationModeEnabled();
    static void SetRotationModeEnabled(RotationMode value);
    // None while a spin amount is chosen (the stored level returns with NONE);
    // the setter stores at most the unlocked level.
    static SpiralIntensity CurrentSpiralIntensity();
    static void SetCurrentSpiralIntensity(SpiralIntensity value);
    // 1 without the instance; the setter stores 1 for anything below 2.
    static int SpiralUnlockLevel();
    static void SetSpiralUnlockLevel(int value);
    // 0 without the instance.
    static int SpiralHighestLevelAnimated();
    static void SetSpiralHighestLevelAnimated(int value);
    static int SpiralHighestLevelAnimatedCheck();
    static void SetSpiralHighestLevelAnimatedCheck(int value);

    static bool SpiralModeEnabled();
    static float RotationModeAngle();
    static float SpinIntervalAngle();
    static float MinSpinMagnitude();
    static float MaxSpinMagnitude();
    static int SpinModeTypeToInt();

private:
    // The instance and its settings record; both throw
    // engine::MissingReferenceError while missing, as the facade's own do.
    static Game_InfoProvider& Instance();
    static OrvexSettings& Stored();
};

}  // namespace orvex
