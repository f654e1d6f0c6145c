// The modifier report of a play and the tutorial's modifier switch.
#include "play/ModifierReport.h"
#include "play/ActiveModifiers.h"
#include "play/GameControlManager.h"
#include "play/TrackController.h"
#include "play/TutorialManager.h"
#include "state/AnalyticsSend.h"
#include "state/InfoProviderSettings.h"
#include "state/InfoProviderStatics.h"
#include "state/ModifierSelection.h"
#include "state/PlayInputs.h"

namespace orvex {

// Collects the modifiers of a play from its inputs and the driver's flags, has
// ActiveModifierReport turn them into counts, labels and events, and writes the counts back to the
// driver. The getters read as off or 0 without a state object, so they can be asked before a play
// is set up. For the tutorial it clears the modifiers, switches on the force drill and builds a
// steady clock from a song that loops.
bool ModifierReport::HoloMode() const
{
    return g.hasStateObject() && !g.IsExperienceStage() && g.inputs().modifiers.HoloMode;
}

bool ModifierReport::RainbowMode() const
{
    return g.hasStateObject() && !g.IsExperienceStage() && g.inputs().modifiers.RainbowMode;
}

int ModifierReport::GridScale() const { return g.hasStateObject() ? g.inputs().modifiers.GridScale : 0; }

int ModifierReport::ColliderSizeTest() const { return g.hasStateObject() ? g.inputs().modifiers.ColliderSizeTest : 0; }

ActiveModifierInput ModifierReport::CurrentModifierInput() const
{
    ActiveModifierInput in;
    in.accuracityLevel = g.accuracityLevel;
    in.notePunchThreshold = g.notePunchThreshold;
    in.notLoseMode = g.notLoseMode;
    in.noteSize = g.noteSize;
    in.speedSelected = g.SpeedSelected();
    in.customDifficulty = g.inputs().CurrentDifficulty == TrackDifficulty::Custom;
    in.customDiffSpeed = g.inputs().CustomDiffSpeed;
    in.allowObstacles = g.m_AllowObstacles;
    in.mirrorMode = g.MirrorMode();
    in.suddenDeath = g.SuddenDeath();
    // These go through the getters and not the raw inputs, so holo and rainbow are already off on
    // an experience stage.
    in.holoMode = g.HoloMode();
    in.rainbowMode = g.RainbowMode();
    in.gridScale = g.GridScale();
    in.colliderSize = g.ColliderSizeTest();
    in.customStage = g.IsCustomStage();
    // Without the provider these fields keep the values ActiveModifierInput starts with.
    if (InfoProviderStatics::s_instance) {
        in.spinMode = ModifierSelection::RotationModeEnabled();
        in.spinChallengeMode = InfoProviderSettings::SpinChallengeModeEnabled();
        in.spiralIntensity = ModifierSelection::CurrentSpiralIntensity();
    }
    return in;
}

std::vector<std::string> ModifierReport::GetActiveModifers()
{
    ActiveModifierReport r = ActiveModifierReport::From(g.CurrentModifierInput());
    // Counts set without a test take the new report even when it is 0. Those behind an if keep
    // what the driver had: a usingMirror of 1 survives a report of 0, while a usingJump of 1 falls
    // to 0.
    g.usingAccuracy = r.usingAccuracy;
    if (r.usingBoxing > 0) g.usingBoxing = r.usingBoxing;
    if (r.usingNoFail) g.usingNoFail = r.usingNoFail;
    g.usingNoteSize = r.usingNoteSize;
    g.usingJump = r.usingJump;
    if (r.usingObstacles) g.usingObstacles = r.usingObstacles;
    if (r.usingMirror) g.usingMirror = r.usingMirror;
    g.usingEnergy = r.usingEnergy;
    if (r.usingHalo) g.usingHalo = r.usingHalo;
    if (r.usingRainbow) g.usingRainbow = r.usingRainbow;
    if (r.usingGridScale > 0) g.usingGridScale = r.usingGridScale;
    if (r.usingCollSize > 0) g.usingCollSize = r.usingCollSize;
    // Nothing here remembers what was sent, so a second call would send the same events again.
    for (const engine::AnalyticsEvent& event : r.events) SendAnalyticsEvent(event.name, event.values);
    return r.labels;
}

// Clears the force settings as well, so it has to run before EnableForceModeForTutorial and not
// after it.
void ModifierReport::DisableModsForTutorial()
{
    g.notePunchThreshold = 0;
    g.m_IsOneHandMode = false;
    g.usingAccuracy = g.usingBoxing = g.usingHalo = g.usingMirror = g.usingNoFail = g.usingJump = 0;
    g.usingNoteSize = g.usingObstacles = g.usingEnergy = g.usingRainbow = g.usingGridScale = g.usingCollSize = 0;
    // The one switch that is turned on: the tutorial has obstacles even if the player had them
    // off.
    g.m_AllowObstacles = true;
    g.spiralMode = false;
    g.spin.spinModeEnabled = g.spin.spinOverrideEnabled = false;
}

void ModifierReport::EnableForceModeForTutorial()
{
    g.usingBoxing = 1;
    // The ring updates read this value, so it must be set first; at 1 they hide the plain rings
    // and show the punch rings.
    g.notePunchThreshold = 1;
    g.UpdatePunchRingsL();
    g.UpdatePunchRingsR();
    InfoProviderStatics::PunchIntesityThreshold = g.m_puchThreshold[1];
}

// Gives a time that keeps growing while the song's own time jumps back at each loop. A reading
// lower than the last one is taken as a wrap: with loops of 8000 ms, 7.9 followed by 0.1 raises
// loopCount from 0 to 1 and returns 8.1.
float ModifierReport::TutorialPlayTime()
{
    // The wrap is counted before the loops are added: counted after, the
    // frame of the wrap would read a whole loop early and throw the track
    // back and forth through the player.
    if (g.loopPlayTime < g.lastLoopPlayTime) {
        // Zero and not the new reading, so the next read cannot fall below it and be counted as a
        // second wrap.
        g.lastLoopPlayTime = 0;
        ++g.loopCount;
        // The next read snaps the clock to the audio again.
        if (g.trackController) g.trackController->SetFirstSync(false);
    } else {
        g.lastLoopPlayTime = g.loopPlayTime;
    }
    // Without a tutorial manager the loop length is unknown, so the bare loop time is returned.
    const float loops = g.tutorialManager ? g.tutorialManager->msPerLoop / 1000 * static_cast<float>(g.loopCount) : 0;
    return g.loopPlayTime + loops;
}

// ---------------------------------------------------------------- the driver's names

bool GameControlManager::HoloMode() const { return m_modifierReport->HoloMode(); }
bool GameControlManager::RainbowMode() const { return m_modifierReport->RainbowMode(); }
int GameControlManager::GridScale() const { return m_modifierReport->GridScale(); }
int GameControlManager::ColliderSizeTest() const { return m_modifierReport->ColliderSizeTest(); }
ActiveModifierInput GameControlManager::CurrentModifierInput() const
{
    return m_modifierReport->CurrentModifierInput();
}
std::vector<std::string> GameControlManager::GetActiveModifers() { return m_modifierReport->GetActiveModifers(); }
void GameControlManager::DisableModsForTutorial() { m_modifierReport->DisableModsForTutorial(); }
void GameControlManager::EnableForceModeForTutorial() { m_modifierReport->EnableForceModeForTutorial(); }

}  // namespace orvex
