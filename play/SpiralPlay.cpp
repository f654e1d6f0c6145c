// The driver's side of spiral play: the spiral stage's manager wired at
// set-up, the events of spin playback handed to it, the holders it follows,
// and the walls a turning pipe leaves off.
#include "play/SpiralPlay.h"
#include "engine/core/Log.h"
#include "modes/spiral/SpiralModeManager.h"
#include "play/GameControlManager.h"
#include "play/TrackController.h"
#include "state/InfoProviderSettings.h"
#include "state/InfoProviderStatics.h"
#include "state/ModifierSelection.h"
#include "state/SpiralConfig.h"

namespace orvex {

// Runs on every stage. The spiral callbacks are emptied before the stage check, so an ordinary
// stage keeps none. SpinFollow::SetUpSpin reads the resulting g.spiralMode and has to come later.
void SpiralPlay::SetUpSpiral()
{
    g.spin.spiral = {};
    if (!g.currentStageIsSpiral) return;
    // A spiral stage without its manager falls back to ordinary play: both flags go off and, if
    // there is a state object, the stored intensity becomes None.
    if (!g.spiralManager) {
        g.spiralMode = false;
        g.currentStageIsSpiral = false;
        if (InfoProviderStatics::s_instance) ModifierSelection::SetCurrentSpiralIntensity(SpiralIntensity::None);
        engine::Log::Info("GameControlManager can't find spiralManager!");
        return;
    }
    g.spiralMode = true;
    g.spiralManager->Init(&g);
    g.spin.notesAnchor = g.spiralManager->NotesAnchor();
    g.spin.spinAxis = g.spiralManager->SpinAxis();
    // The callbacks capture this plain pointer, so the manager must live as long as spin playback
    // can call them.
    Spiral::SpiralModeManager* manager = g.spiralManager;
    g.spin.spiral.StartSpiralEvent = [manager](float seconds, float steps) {
        manager->StartSpiralEvent(seconds, steps);
    };
    g.spin.spiral.EndSpiralEvent = [manager] { manager->EndSpiralEvent(); };
    g.spin.spiral.EndDelayedSpiralEvent = [manager] { manager->EndDelayedSpiralEvent(); };
    g.spin.spiral.ForceAngleForPractice = [manager](float angle) { manager->ForceAngleForPractice(angle); };
}

// The stage counts as turning while the current yaw differs at all from its target. At 30 on the
// way to 90 walls are hidden; once the two are exactly equal they are released again.
bool SpiralPlay::SpiralHidesWalls() const
{
    return InfoProviderStatics::s_instance && ModifierSelection::SpiralModeEnabled() &&
           SpiralConfig::HideWallsDuringSpiral() && g.spin.spinOverride != g.spin.targetSpinOverride;
}

void SpiralPlay::UpdateSpiralPositions(std::optional<float> warp)
{
    if (!g.spiralMode || !g.spiralManager || !g.m_trackNotesObject) return;
    // Dividing takes the warp back out: a holder at z 20 under a warp of 2 is passed on as z 10.
    // No warp counts as 1, and a given warp must not be zero.
    g.spiralManager->UpdatePositions(g.m_trackNotesObject->transform()->position() / warp.value_or(1.0f));
}

engine::AudioSource* SpiralPlay::SpiralTrackSong() const
{
    return g.trackController ? g.trackController->Song() : nullptr;
}

std::optional<float> SpiralPlay::SpiralZWarp() const
{
    // An empty result means that no warp applies, which UpdateSpiralPositions treats as a scale of
    // 1.
    if (!InfoProviderStatics::s_instance || InfoProviderSettings::PowerupModeEnabled() == PowerupMode::None)
        return std::nullopt;
    return g.ActiveZWarpScale();
}

// ---------------------------------------------------------------- the driver's names

void GameControlManager::SetUpSpiral() { m_spiralPlay->SetUpSpiral(); }
bool GameControlManager::SpiralHidesWalls() const { return m_spiralPlay->SpiralHidesWalls(); }
engine::AudioSource* GameControlManager::SpiralTrackSong() const { return m_spiralPlay->SpiralTrackSong(); }
std::optional<float> GameControlManager::SpiralZWarp() const { return m_spiralPlay->SpiralZWarp(); }

}  // namespace orvex
