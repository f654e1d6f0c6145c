/*
 * Gives the game static access to the modifier options, the spin and spiral choices and the score
 * effect that follows from them. Most modifiers live in the settings record: setters write
 * straight into it, while many getters return a fixed neutral value during the tutorial and leave
 * the stored choice untouched. Spin and spiral levels are fields of the instance instead, and
 * SpinSettings filters them on the way in or out. For scoring, the current values are gathered
 * into one input and passed to ModifierScoring. The setters here change memory only; reaching the
 * disk takes a save.
 */
#include "state/Game_InfoProvider.h"

#include "engine/core/SceneSingletons.h"
#include "state/ModifierScoring.h"
#include "state/RunningSong.h"
#include "state/SpiralConfig.h"

namespace orvex {

// --- modifiers ------------------------------------------------------------------

OrvexSettings::ModifiersMode Game_InfoProvider::ModifiersMode() { return Settings().SelModsMode; }
void Game_InfoProvider::SetModifiersMode(OrvexSettings::ModifiersMode value) { Settings().SelModsMode = value; }

// Read without Settings(), so that it can answer 0 when there is no instance or no record yet.
int Game_InfoProvider::ModfierSubMode()
{
    return s_instance && s_instance->orvexSettings ? s_instance->orvexSettings->ModfierSubMode : 0;
}
void Game_InfoProvider::SetModfierSubMode(int value) { Settings().ModfierSubMode = value; }

bool Game_InfoProvider::ModifiersEnable() { return Settings().ModifiersEnable; }
void Game_InfoProvider::SetModifiersEnable(bool value) { Settings().ModifiersEnable = value; }

// The tutorial's neutral reads: the stored record is read only outside it.
bool Game_InfoProvider::OneHandMode() { return TutorialMode ? false : Settings().OneHandMode; }
// The setters do not look at TutorialMode. A value set during the tutorial is stored, but its
// getter shows it only once the tutorial is over.
void Game_InfoProvider::SetOneHandMode(bool value) { Settings().OneHandMode = value; }
int Game_InfoProvider::AccuracityRadius() { return TutorialMode ? 0 : Settings().AccuracityRadius; }
void Game_InfoProvider::SetAccuracityRadius(int value) { Settings().AccuracityRadius = value; }
int Game_InfoProvider::NotePunchThreshold() { return TutorialMode ? 0 : Settings().NotePunchThreshold; }
void Game_InfoProvider::SetNotePunchThreshold(int value) { Settings().NotePunchThreshold = value; }
// The neutral value is true here, unlike the other switches, which read false in the tutorial.
bool Game_InfoProvider::NotLoseMode() { return TutorialMode ? true : Settings().NotLoseMode; }
void Game_InfoProvider::SetNotLoseMode(bool value) { Settings().NotLoseMode = value; }
int Game_InfoProvider::NoteSize() { return TutorialMode ? 0 : Settings().NoteSize; }
void Game_InfoProvider::SetNoteSize(int value) { Settings().NoteSize = value; }
int Game_InfoProvider::SpeedLevel() { return TutorialMode ? 0 : Settings().SpeedLevel; }
void Game_InfoProvider::SetSpeedLevel(int value) { Settings().SpeedLevel = value; }
// Reads false in the tutorial although true is the ordinary state, the one
// ResetAllSelectedModifiers restores.
bool Game_InfoProvider::Obstacles() { return TutorialMode ? false : Settings().Obstacles; }
void Game_InfoProvider::SetObstacles(bool value) { Settings().Obstacles = value; }
bool Game_InfoProvider::MirrorMode() { return TutorialMode ? false : Settings().MirrorMode; }
void Game_InfoProvider::SetMirrorMode(bool value) { Settings().MirrorMode = value; }
// The record keeps this value under the name EnergyLimited; getter and setter must stay on the
// same field.
int Game_InfoProvider::SuddenDeath() { return TutorialMode ? 0 : Settings().EnergyLimited; }
void Game_InfoProvider::SetSuddenDeath(int value) { Settings().EnergyLimited = value; }
bool Game_InfoProvider::HoloMode() { return TutorialMode ? false : Settings().HoloMode; }
void Game_InfoProvider::SetHoloMode(bool value) { Settings().HoloMode = value; }
bool Game_InfoProvider::TamselMode() { return TutorialMode ? false : Settings().TamselMode; }
void Game_InfoProvider::SetTamselMode(bool value) { Settings().TamselMode = value; }
bool Game_InfoProvider::RainbowMode() { return TutorialMode ? false : Settings().RainbowMode; }
void Game_InfoProvider::SetRainbowMode(bool value) { Settings().RainbowMode = value; }
int Game_InfoProvider::ColliderSizeTest() { return TutorialMode ? 0 : Settings().ColliderSizeTest; }
void Game_InfoProvider::SetColliderSizeTest(int value) { Settings().ColliderSizeTest = value; }
int Game_InfoProvider::BoxingIntensity() { return TutorialMode ? 0 : Settings().BoxingIntensity; }
void Game_InfoProvider::SetBoxingIntensity(int value) { Settings().BoxingIntensity = value; }

// The vanish speed and distance have no tutorial value: these getters read the record in either
// mode.
float Game_InfoProvider::VanishModSpeed() { return Settings().VanishModSpeed; }
void Game_InfoProvider::SetVanishModSpeed(float value) { Settings().VanishModSpeed = value; }
float Game_InfoProvider::VanishModDistance() { return Settings().VanishModDistance; }
void Game_InfoProvider::SetVanishModDistance(float value) { Settings().VanishModDistance = value; }

// Returns the listed choices to their starting state through the setters, so the clamping in
// SetCurrentSpiralIntensity applies too. A choice not listed keeps its value, for instance
// one-hand and mirror mode, and so do the vanish speed and distance.
void Game_InfoProvider::ResetAllSelectedModifiers()
{
    SetModifiersMode(OrvexSettings::ModifiersMode::Challenge);
    SetAccuracityRadius(0);
    SetColliderSizeTest(0);
    SetNotePunchThreshold(0);
    SetNotLoseMode(false);
    SetObstacles(true);
    SetHoloMode(false);
    SetSpeedLevel(0);
    SetRainbowMode(false);
    SetSuddenDeath(0);
    SetNoteSize(0);
    VanishMode = 0;
    SetRotationModeEnabled(RotationMode::NONE);
    SetSpinChallengeModeEnabled(2);
    SetCurrentSpiralIntensity(SpiralIntensity::None);
}

namespace {

// Collects what the scoring needs at the moment of the call. It goes through the public getters,
// so the tutorial's neutral values apply to scoring as well: note size 0, speed level 0, no
// obstacles. s_instance is dereferenced without a test, so an instance must exist; both callers go
// through Self() first.
ModifierScoreInput CurrentScoreInput()
{
    ModifierScoreInput in;
    in.notLoseMode = Game_InfoProvider::NotLoseMode();
    in.obstacles = Game_InfoProvider::Obstacles();
    in.speedLevel = Game_InfoProvider::SpeedLevel();
    in.rainbowMode = Game_InfoProvider::RainbowMode();
    in.noteSize = Game_InfoProvider::NoteSize();
    // The tutorial scores plainly: no addon of any kind.
    in.vanishMode = Game_InfoProvider::TutorialMode ? 0 : Game_InfoProvider::VanishMode;
    in.customDifficulty = Game_InfoProvider::s_instance->CurrentDifficulty == TrackDifficulty::Custom;
    in.customDiffSpeed = Game_InfoProvider::s_instance->CustomDiffSpeed;
    // The note size the running song was set up with; a hit is only scored
    // while a song plays, but a stray call outside one must not crash.
    const RunningSong* song = engine::SceneSingletons::Find<RunningSong>();
    // Without a running song the note size falls back to 0.
    in.driverNoteSize = song ? song->SetUpNoteSize() : 0;
    return in;
}

}  // namespace

// Shares its input with GetTotalModifiersAndMultipliersValue, so the score applied and the totals
// reported start from the same modifier values.
int Game_InfoProvider::ApplyModifiersValueToBase(int baseValue, bool overrideNotLose)
{
    (void)Self();
    return ModifierScoring::ApplyToBase(CurrentScoreInput(), baseValue, overrideNotLose);
}

std::array<float, 2> Game_InfoProvider::GetTotalModifiersAndMultipliersValue(bool overrideNotLose)
{
    (void)Self();
    return ModifierScoring::TotalAddonsAndMultiplier(CurrentScoreInput(), overrideNotLose);
}

// --- spin and spiral -------------------------------------------------------------

Game_InfoProvider::RotationMode Game_InfoProvider::RotationModeEnabled()
{
    return s_instance ? s_instance->rotationModeEnabled : RotationMode::NONE;
}
void Game_InfoProvider::SetRotationModeEnabled(RotationMode value) { Self().rotationModeEnabled = value; }

// May differ from what was last set: the stored level is filtered by the rotation mode, so
// choosing a spin amount can hide it without erasing it.
Game_InfoProvider::SpiralIntensity Game_InfoProvider::CurrentSpiralIntensity()
{
    return SpinSettings::Visible(Self().currentSpiralIntensity, RotationModeEnabled());
}
void Game_InfoProvider::SetCurrentSpiralIntensity(SpiralIntensity value)
{
    // Clamped against the unlock level at the time of writing. To select a newly unlocked level,
    // raise SpiralUnlockLevel first; raising it afterwards does not restore a level that was cut
    // down.
    Self().currentSpiralIntensity = SpinSettings::ClampToUnlocked(value, SpiralUnlockLevel());
}

// Falls back to 1 without an instance, while the two animation levels below fall back to 0.
int Game_InfoProvider::SpiralUnlockLevel() { return s_instance ? s_instance->spiralUnlockLevel : 1; }
void Game_InfoProvider::SetSpiralUnlockLevel(int value)
{
    // The value passes through StoredUnlockLevel first, so reading it back may give a different
    // number from the one passed in.
    Self().spiralUnlockLevel = SpinSettings::StoredUnlockLevel(value);
}
int Game_InfoProvider::SpiralHighestLevelAnimated() { return s_instance ? s_instance->spiralHighestLevelAnimated : 0; }
void Game_InfoProvider::SetSpiralHighestLevelAnimated(int value) { Self().spiralHighestLevelAnimated = value; }
int Game_InfoProvider::SpiralHighestLevelAnimatedCheck()
{
    return s_instance ? s_instance->spiralHighestLevelAnimatedCheck : 0;
}
void Game_InfoProvider::SetSpiralHighestLevelAnimatedCheck(int value)
{
    Self().spiralHighestLevelAnimatedCheck = value;
}

namespace {

// Works out the whole set of spin values from the present modes; the getters below pick one field
// from it. Nothing is cached, so a mode change shows in the next call.
SpinAngles CurrentSpinAngles()
{
    // The stored spiral level, not the visible one: the table itself hides the
    // spiral while a spin amount is chosen.
    const auto* self = Game_InfoProvider::s_instance;
    const SpiralIntensity spiral = self ? self->currentSpiralIntensity : SpiralIntensity::None;
    return SpinSettings::Angles(Game_InfoProvider::TutorialMode, spiral, Game_InfoProvider::RotationModeEnabled(),
                                SpiralConfig::DegreesPerInterval());
}

}  // namespace

bool Game_InfoProvider::SpiralModeEnabled()
{
    // Uses the stored level as well and lets SpinSettings weigh it against the rotation mode.
    // Without an instance both count as off.
    const SpiralIntensity spiral = s_instance ? s_instance->currentSpiralIntensity : SpiralIntensity::None;
    return SpinSettings::SpiralModeEnabled(spiral, RotationModeEnabled());
}
float Game_InfoProvider::RotationModeAngle() { return CurrentSpinAngles().RotationModeAngle; }
float Game_InfoProvider::SpinIntervalAngle() { return CurrentSpinAngles().SpinIntervalAngle; }
float Game_InfoProvider::MinSpinMagnitude() { return CurrentSpinAngles().MinSpinMagnitude; }
float Game_InfoProvider::MaxSpinMagnitude() { return CurrentSpinAngles().MaxSpinMagnitude; }
int Game_InfoProvider::SpinModeTypeToInt() { return CurrentSpinAngles().SpinModeTypeToInt; }

}  // namespace orvex
