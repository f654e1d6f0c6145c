// The driver's side of spiral play: the spiral stage's manager wired at
// set-up, the events of spin playback handed to it, the holders it follows,
// and the walls a turning pipe leaves off.
#include "engine/core/Log.h"
#include "modes/spiral/SpiralModeManager.h"
#include "play/GameControlManager.h"
#include "play/TrackController.h"
#include "state/Game_InfoProvider.h"
#include "state/SpiralConfig.h"

namespace orvex {

void GameControlManager::SetUpSpiral()
{
    // Drops callbacks bound to the manager of an earlier set-up, even when this stage has no
    // spiral.
    spin.spiral = {};
    if (!currentStageIsSpiral) return;
    // Without a manager the play goes on as an ordinary one, so the mode, the stage flag and the
    // chosen intensity are all withdrawn together.
    if (!spiralManager) {
        spiralMode = false;
        currentStageIsSpiral = false;
        if (Game_InfoProvider::s_instance) Game_InfoProvider::SetCurrentSpiralIntensity(SpiralIntensity::None);
        engine::Log::Info("GameControlManager can't find spiralManager!");
        return;
    }
    // SetUpSpin copies this flag and decides by it whether to stop early, so it has to be set
    // before that runs.
    spiralMode = true;
    spiralManager->Init(this);
    spin.notesAnchor = spiralManager->NotesAnchor();
    spin.spinAxis = spiralManager->SpinAxis();
    // The callbacks capture this pointer and not the driver, so they must not be called after the
    // manager is gone.
    Spiral::SpiralModeManager* manager = spiralManager;
    spin.spiral.StartSpiralEvent = [manager](float seconds, float steps) { manager->StartSpiralEvent(seconds, steps); };
    spin.spiral.EndSpiralEvent = [manager] { manager->EndSpiralEvent(); };
    spin.spiral.EndDelayedSpiralEvent = [manager] { manager->EndDelayedSpiralEvent(); };
    spin.spiral.ForceAngleForPractice = [manager](float angle) { manager->ForceAngleForPractice(angle); };
}

// Walls are left off while the yaw is on its way: at 30 with a target of 90 they are hidden, at
// exactly 90 they return.
bool GameControlManager::SpiralHidesWalls() const
{
    return Game_InfoProvider::s_instance && Game_InfoProvider::SpiralModeEnabled() &&
           SpiralConfig::HideWallsDuringSpiral() && spin.spinOverride != spin.targetSpinOverride;
}

void GameControlManager::UpdateSpiralPositions(std::optional<float> warp)
{
    // Dividing takes the warp's stretch out again: a holder at z -20 under a warp of 2 is passed
    // on as -10. No warp counts as 1, and a warp of 0 must not be given.
    if (!spiralMode || !spiralManager || !m_trackNotesObject) return;
    spiralManager->UpdatePositions(m_trackNotesObject->transform()->position() / warp.value_or(1.0f));
}

engine::AudioSource* GameControlManager::SpiralTrackSong() const
{
    return trackController ? trackController->Song() : nullptr;
}

// Empty both when power-ups are off and when no warp is running, which UpdateSpiralPositions takes
// as unstretched.
std::optional<float> GameControlManager::SpiralZWarp() const
{
    if (!Game_InfoProvider::s_instance || Game_InfoProvider::PowerupModeEnabled() == PowerupMode::None) return std::nullopt;
    return ActiveZWarpScale();
}

}  // namespace orvex
