// The modifier report of a play and the tutorial's modifier switch.
#include "play/ActiveModifiers.h"
#include "play/GameControlManager.h"
#include "play/TrackController.h"
#include "play/TutorialManager.h"
#include "state/AnalyticsSend.h"
#include "state/Game_InfoProvider.h"
#include "state/PlayInputs.h"

namespace orvex {

// The state object is tested first, so inputs() is read just when there is one. Without it, or on
// an experience stage, the mode counts as off whatever the player chose.
bool GameControlManager::HoloMode() const
{
    return hasStateObject() && !IsExperienceStage() && inputs().modifiers.HoloMode;
}

bool GameControlManager::RainbowMode() const
{
    return hasStateObject() && !IsExperienceStage() && inputs().modifiers.RainbowMode;
}

// 0 stands in when there is no state object. Unlike HoloMode and RainbowMode, this does not look
// at the experience stage.
int GameControlManager::GridScale() const { return hasStateObject() ? inputs().modifiers.GridScale : 0; }

int GameControlManager::ColliderSizeTest() const { return hasStateObject() ? inputs().modifiers.ColliderSizeTest : 0; }

ActiveModifierInput GameControlManager::CurrentModifierInput() const
{
    ActiveModifierInput in;
    in.accuracityLevel = accuracityLevel;
    in.notePunchThreshold = notePunchThreshold;
    in.notLoseMode = notLoseMode;
    in.noteSize = noteSize;
    in.speedSelected = SpeedSelected();
    in.customDifficulty = inputs().CurrentDifficulty == TrackDifficulty::Custom;
    in.customDiffSpeed = inputs().CustomDiffSpeed;
    in.allowObstacles = m_AllowObstacles;
    in.mirrorMode = MirrorMode();
    in.suddenDeath = SuddenDeath();
    in.holoMode = HoloMode();
    in.rainbowMode = RainbowMode();
    in.gridScale = GridScale();
    in.colliderSize = ColliderSizeTest();
    in.customStage = IsCustomStage();
    // Without the info provider the three spin fields keep whatever ActiveModifierInput starts
    // with.
    if (Game_InfoProvider::s_instance) {
        in.spinMode = Game_InfoProvider::RotationModeEnabled();
        in.spinChallengeMode = Game_InfoProvider::SpinChallengeModeEnabled();
        in.spiralIntensity = Game_InfoProvider::CurrentSpiralIntensity();
    }
    return in;
}

// More than a getter: each call rewrites the using fields and sends the report's analytics events,
// so calling it twice sends them twice.
std::vector<std::string> GameControlManager::GetActiveModifers()
{
    ActiveModifierReport r = ActiveModifierReport::From(CurrentModifierInput());
    usingAccuracy = r.usingAccuracy;
    // The guarded fields are raised here but not lowered. If usingBoxing is 1 and the new report
    // says 0, it stays 1, while an unguarded field such as usingJump would follow the report down.
    if (r.usingBoxing > 0) usingBoxing = r.usingBoxing;
    if (r.usingNoFail) usingNoFail = r.usingNoFail;
    usingNoteSize = r.usingNoteSize;
    usingJump = r.usingJump;
    if (r.usingObstacles) usingObstacles = r.usingObstacles;
    if (r.usingMirror) usingMirror = r.usingMirror;
    usingEnergy = r.usingEnergy;
    if (r.usingHalo) usingHalo = r.usingHalo;
    if (r.usingRainbow) usingRainbow = r.usingRainbow;
    if (r.usingGridScale > 0) usingGridScale = r.usingGridScale;
    if (r.usingCollSize > 0) usingCollSize = r.usingCollSize;
    for (const engine::AnalyticsEvent& event : r.events)
        SendAnalyticsEvent(event.name, event.values);
    return r.labels;
}

// Clears the settings and the using fields together, so what an earlier GetActiveModifers left
// behind does not linger. Obstacles are the exception and are switched on. The rings are not
// refreshed here.
void GameControlManager::DisableModsForTutorial()
{
    notePunchThreshold = 0;
    m_IsOneHandMode = false;
    usingAccuracy = usingBoxing = usingHalo = usingMirror = usingNoFail = usingJump = 0;
    usingNoteSize = usingObstacles = usingEnergy = usingRainbow = usingGridScale = usingCollSize = 0;
    m_AllowObstacles = true;
    spiralMode = false;
    spin.spinModeEnabled = spin.spinOverrideEnabled = false;
}

void GameControlManager::EnableForceModeForTutorial()
{
    usingBoxing = 1;
    // Has to be set before the two ring updates, which read it to choose the punch ring.
    notePunchThreshold = 1;
    UpdatePunchRingsL();
    UpdatePunchRingsR();
    Game_InfoProvider::PunchIntesityThreshold = m_puchThreshold[1];
}

// Turns the looping clock into one that keeps rising. With loops of 8000 ms, a step from 7.9 to
// 0.1 raises loopCount from 0 to 1, and the result is 0.1 + 8 = 8.1 seconds.
float GameControlManager::TutorialPlayTime()
{
    // The wrap is counted before the loops are added: counted after, the
    // frame of the wrap would read a whole loop early and throw the track
    // back and forth through the player.
    if (loopPlayTime < lastLoopPlayTime) {
        lastLoopPlayTime = 0;
        ++loopCount;
        // The next read snaps the clock to the audio again.
        if (trackController) trackController->SetFirstSync(false);
    } else {
        lastLoopPlayTime = loopPlayTime;
    }
    // Without a tutorial manager the loop length is unknown, so the bare loop time is returned.
    const float loops = tutorialManager ? tutorialManager->msPerLoop / 1000 * static_cast<float>(loopCount) : 0;
    return loopPlayTime + loops;
}

}  // namespace orvex
