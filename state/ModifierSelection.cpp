/*
 * Reads and writes the modifier choice in the settings record through Stored(), and the live spin
 * and spiral choice on the instance through Instance(). Most modifier reads are masked while
 * TutorialMode is set, and the scoring code reads through those same getters so that it sees the
 * masked values. For a hit, CurrentScoreInput gathers a snapshot and ModifierScoring does the
 * arithmetic. Spin reads pass the stored choice to SpinSettings, which decides what is visible and
 * which angles apply.
 */
#include "state/ModifierSelection.h"

#include "engine/core/SceneSingletons.h"
#include "state/Game_InfoProvider.h"
#include "state/ModifierScoring.h"
#include "state/RunningSong.h"
#include "state/SpiralConfig.h"

namespace orvex {

Game_InfoProvider& ModifierSelection::Instance() { return Game_InfoProvider::Self(); }
OrvexSettings& ModifierSelection::Stored() { return Game_InfoProvider::Settings(); }

// --- modifiers ------------------------------------------------------------------

OrvexSettings::ModifiersMode ModifierSelection::ModifiersMode() { return Stored().SelModsMode; }
void ModifierSelection::SetModifiersMode(OrvexSettings::ModifiersMode value) { Stored().SelModsMode = value; }

int ModifierSelection::ModfierSubMode()
{
    // Tests both pointers itself because Stored() would throw when either is missing, and this
    // read has to answer 0 then.
    return Game_InfoProvider::s_instance && Game_InfoProvider::s_instance->orvexSettings
               ? Game_InfoProvider::s_instance->orvexSettings->ModfierSubMode
               : 0;
}
void ModifierSelection::SetModfierSubMode(int value) { Stored().ModfierSubMode = value; }

// Like the mode and sub-mode above, this flag is read as stored during the tutorial too.
bool ModifierSelection::ModifiersEnable() { return Stored().ModifiersEnable; }
void ModifierSelection::SetModifiersEnable(bool value) { Stored().ModifiersEnable = value; }

// The tutorial's neutral reads: the stored record is read only outside it.
bool ModifierSelection::OneHandMode() { return Game_InfoProvider::TutorialMode ? false : Stored().OneHandMode; }
// The setters do not look at TutorialMode: a value set during the tutorial goes into the record at
// once but reads back only after the tutorial ends.
void ModifierSelection::SetOneHandMode(bool value) { Stored().OneHandMode = value; }
int ModifierSelection::AccuracityRadius() { return Game_InfoProvider::TutorialMode ? 0 : Stored().AccuracityRadius; }
void ModifierSelection::SetAccuracityRadius(int value) { Stored().AccuracityRadius = value; }
int ModifierSelection::NotePunchThreshold()
{
    return Game_InfoProvider::TutorialMode ? 0 : Stored().NotePunchThreshold;
}
void ModifierSelection::SetNotePunchThreshold(int value) { Stored().NotePunchThreshold = value; }
bool ModifierSelection::NotLoseMode() { return Game_InfoProvider::TutorialMode ? true : Stored().NotLoseMode; }
void ModifierSelection::SetNotLoseMode(bool value) { Stored().NotLoseMode = value; }
int ModifierSelection::NoteSize() { return Game_InfoProvider::TutorialMode ? 0 : Stored().NoteSize; }
void ModifierSelection::SetNoteSize(int value) { Stored().NoteSize = value; }
int ModifierSelection::SpeedLevel() { return Game_InfoProvider::TutorialMode ? 0 : Stored().SpeedLevel; }
void ModifierSelection::SetSpeedLevel(int value) { Stored().SpeedLevel = value; }
// Off is the tutorial's neutral value here, although the default selection has walls on. Together
// with no-fail read as on, the tutorial's score multiplier is 0.5 - 0.25 = 0.25, or 1 - 0.25 =
// 0.75 when no-fail is overridden.
bool ModifierSelection::Obstacles() { return Game_InfoProvider::TutorialMode ? false : Stored().Obstacles; }
void ModifierSelection::SetObstacles(bool value) { Stored().Obstacles = value; }
bool ModifierSelection::MirrorMode() { return Game_InfoProvider::TutorialMode ? false : Stored().MirrorMode; }
void ModifierSelection::SetMirrorMode(bool value) { Stored().MirrorMode = value; }
int ModifierSelection::SuddenDeath() { return Game_InfoProvider::TutorialMode ? 0 : Stored().EnergyLimited; }
void ModifierSelection::SetSuddenDeath(int value) { Stored().EnergyLimited = value; }
bool ModifierSelection::HoloMode() { return Game_InfoProvider::TutorialMode ? false : Stored().HoloMode; }
void ModifierSelection::SetHoloMode(bool value) { Stored().HoloMode = value; }
bool ModifierSelection::TamselMode() { return Game_InfoProvider::TutorialMode ? false : Stored().TamselMode; }
void ModifierSelection::SetTamselMode(bool value) { Stored().TamselMode = value; }
bool ModifierSelection::RainbowMode() { return Game_InfoProvider::TutorialMode ? false : Stored().RainbowMode; }
void ModifierSelection::SetRainbowMode(bool value) { Stored().RainbowMode = value; }
int ModifierSelection::ColliderSizeTest() { return Game_InfoProvider::TutorialMode ? 0 : Stored().ColliderSizeTest; }
void ModifierSelection::SetColliderSizeTest(int value) { Stored().ColliderSizeTest = value; }
int ModifierSelection::BoxingIntensity() { return Game_InfoProvider::TutorialMode ? 0 : Stored().BoxingIntensity; }
void ModifierSelection::SetBoxingIntensity(int value) { Stored().BoxingIntensity = value; }

// The vanish speed and distance are not masked in the tutorial; CurrentScoreInput masks the vanish
// mode itself.
float ModifierSelection::VanishModSpeed() { return Stored().VanishModSpeed; }
void ModifierSelection::SetVanishModSpeed(float value) { Stored().VanishModSpeed = value; }
float ModifierSelection::VanishModDistance() { return Stored().VanishModDistance; }
void ModifierSelection::SetVanishModDistance(float value) { Stored().VanishModDistance = value; }

void ModifierSelection::ResetAllSelectedModifiers()
{
    // Runs first and throws when the settings record is missing, so in that case nothing has been
    // reset yet.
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
    Game_InfoProvider::VanishMode = 0;
    SetRotationModeEnabled(RotationMode::NONE);
    Game_InfoProvider::SetSpinChallengeModeEnabled(2);
    // Needed besides the NONE above: once no spin amount is chosen, a spiral level left in the
    // instance would become visible again.
    SetCurrentSpiralIntensity(SpiralIntensity::None);
}

namespace {

// Snapshot of everything the score rule needs, taken anew for each call, so a changed selection
// counts from the next hit.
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
    // The instance is used without a test here, so a caller must run Instance() first, as both
    // callers below do; it throws when there is none.
    in.customDifficulty = Game_InfoProvider::s_instance->CurrentDifficulty == TrackDifficulty::Custom;
    in.customDiffSpeed = Game_InfoProvider::s_instance->CustomDiffSpeed;
    // The note size the running song was set up with; a hit is only scored
    // while a song plays, but a stray call outside one must not crash.
    const RunningSong* song = engine::SceneSingletons::Find<RunningSong>();
    // NoteSizeAddon takes its sign from this value and uses the selected size only to see that one
    // was chosen: a selection of 1 with 2 here gives -100.
    in.driverNoteSize = song ? song->SetUpNoteSize() : 0;
    return in;
}

}  // namespace

int ModifierSelection::ApplyModifiersValueToBase(int baseValue, bool overrideNotLose)
{
    (void)Instance();
    // Example: base 500 with no-fail, walls, speed level 2 on a standard difficulty and rainbow
    // gives addons of 200 and a multiplier of |0.5 - 1| = 0.5, so (500 + 200) × 0.5 = 350. With
    // overrideNotLose the difference is 0, which counts as 1, and the hit is worth 700.
    return ModifierScoring::ApplyToBase(CurrentScoreInput(), baseValue, overrideNotLose);
}

std::array<float, 2> ModifierSelection::GetTotalModifiersAndMultipliersValue(bool overrideNotLose)
{
    (void)Instance();
    // The same snapshot and rule as for a hit, left unmultiplied: the example above returns 200
    // and 0.5.
    return ModifierScoring::TotalAddonsAndMultiplier(CurrentScoreInput(), overrideNotLose);
}

// --- spin and spiral -------------------------------------------------------------

ModifierSelection::RotationMode ModifierSelection::RotationModeEnabled()
{
    return Game_InfoProvider::s_instance ? Game_InfoProvider::s_instance->rotationModeEnabled : RotationMode::NONE;
}
// The read above falls back without an instance, but this write throws.
void ModifierSelection::SetRotationModeEnabled(RotationMode value) { Instance().rotationModeEnabled = value; }

ModifierSelection::SpiralIntensity ModifierSelection::CurrentSpiralIntensity()
{
    // Throws without an instance, unlike SpiralModeEnabled and the angle reads, which fall back to
    // None.
    return SpinSettings::Visible(Instance().currentSpiralIntensity, RotationModeEnabled());
}
void ModifierSelection::SetCurrentSpiralIntensity(SpiralIntensity value)
{
    // The clamp uses the unlock level of this moment. SetSpiralUnlockLevel does not touch the
    // stored intensity, so raise the unlock level before choosing a newly unlocked one.
    Instance().currentSpiralIntensity = SpinSettings::ClampToUnlocked(value, SpiralUnlockLevel());
}

int ModifierSelection::SpiralUnlockLevel()
{
    return Game_InfoProvider::s_instance ? Game_InfoProvider::s_instance->spiralUnlockLevel : 1;
}
void ModifierSelection::SetSpiralUnlockLevel(int value)
{
    // A value of 0 is stored as 1, the same floor that SpiralUnlockLevel() reports without an
    // instance.
    Instance().spiralUnlockLevel = SpinSettings::StoredUnlockLevel(value);
}
int ModifierSelection::SpiralHighestLevelAnimated()
{
    return Game_InfoProvider::s_instance ? Game_InfoProvider::s_instance->spiralHighestLevelAnimated : 0;
}
// Stored as given: neither this level nor the check value below is held to the unlock level.
void ModifierSelection::SetSpiralHighestLevelAnimated(int value) { Instance().spiralHighestLevelAnimated = value; }
int ModifierSelection::SpiralHighestLevelAnimatedCheck()
{
    return Game_InfoProvider::s_instance ? Game_InfoProvider::s_instance->spiralHighestLevelAnimatedCheck : 0;
}
void ModifierSelection::SetSpiralHighestLevelAnimatedCheck(int value)
{
    Instance().spiralHighestLevelAnimatedCheck = value;
}

namespace {

// Works out the whole set of angles from the present choice and keeps nothing, so there is no
// cache to refresh when the spin, the spiral or the tutorial flag changes.
SpinAngles CurrentSpinAngles()
{
    // The stored spiral level, not the visible one: the table itself hides the
    // spiral while a spin amount is chosen.
    const auto* self = Game_InfoProvider::s_instance;
    const SpiralIntensity spiral = self ? self->currentSpiralIntensity : SpiralIntensity::None;
    // The tutorial flag is passed along because RotationModeEnabled() is not masked by it, unlike
    // the modifier reads.
    return SpinSettings::Angles(Game_InfoProvider::TutorialMode, spiral, Game_InfoProvider::RotationModeEnabled(),
                                SpiralConfig::DegreesPerInterval());
}

}  // namespace

bool ModifierSelection::SpiralModeEnabled()
{
    const SpiralIntensity spiral =
        Game_InfoProvider::s_instance ? Game_InfoProvider::s_instance->currentSpiralIntensity : SpiralIntensity::None;
    // Takes the stored level as well, but TutorialMode is not passed on here.
    return SpinSettings::SpiralModeEnabled(spiral, RotationModeEnabled());
}
// This and the four reads below each compute the full set and return one member, so values read
// before and after a change of the choice do not belong together.
float ModifierSelection::RotationModeAngle() { return CurrentSpinAngles().RotationModeAngle; }
float ModifierSelection::SpinIntervalAngle() { return CurrentSpinAngles().SpinIntervalAngle; }
float ModifierSelection::MinSpinMagnitude() { return CurrentSpinAngles().MinSpinMagnitude; }
float ModifierSelection::MaxSpinMagnitude() { return CurrentSpinAngles().MaxSpinMagnitude; }
int ModifierSelection::SpinModeTypeToInt() { return CurrentSpinAngles().SpinModeTypeToInt; }

}  // namespace orvex
