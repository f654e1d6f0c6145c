// The driver's side of spin play: set-up of the turning track, its events
// from the track controller, the emitter, score display and power-up parents
// that follow its yaw, and the lists of released notes and walls.
#include <cmath>

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/math/Quaternion.h"
#include "notes/Game_Note.h"
#include "modes/spiral/SpiralModeManager.h"
#include "play/GameControlManager.h"
#include "play/TrackController.h"
#include "state/Game_InfoProvider.h"
#include "state/SpiralConfig.h"

namespace orvex {

void GameControlManager::SetUpSpin()
{
    spin.spinModeEnabled = false;
    spin.spinModeVerticalEnabled = false;
    spin.showNotesThreshold = SHOW_NOTES_THRESHOLD;
    spin.spiralMode = spiralMode;
    spin.practiceMode = hasStateObject() && inputs().PracticeMode;
    spin.songPitch = [this] {
        return trackController && trackController->Song() ? trackController->Song()->pitch() : 1.0f;
    };
    spin.spinListNotes.clear();
    spin.spinListWalls.clear();
    if (!hasStateObject()) return;
    const RotationMode amount = Game_InfoProvider::RotationModeEnabled();
    if (amount != RotationMode::NONE || IsExperienceStage()) {
        if (ShowOpenEffectsSpinWrapper) ShowOpenEffectsSpinWrapper->SetActive(true);
        if (ShowOpenEffectsNormalWrapper) ShowOpenEffectsNormalWrapper->SetActive(false);
    }
    if (amount == RotationMode::NONE && !spiralMode) {
        // Notes come straight down the track: no emitter ring to show.
        if (CheckIfEmmiterNeedToBeHide && spawnRingRotationWrap && spawnRingRotationWrap->parent())
            spawnRingRotationWrap->parent()->gameObject()->SetActive(false);
        return;
    }
    spin.spinModeVerticalEnabled = amount == RotationMode::PLUS;
    if (!spin.spinModeVerticalEnabled) {
        spin.maxVerticalSpin = 0;
        spin.spinIntervalDegreesVertical = 0;
    }
    spin.spinModeEnabled = true;
    spin.minSpinMagnitude = Game_InfoProvider::MinSpinMagnitude();
    spin.maxSpinMagnitude = Game_InfoProvider::MaxSpinMagnitude();
    spin.spinIntervalDegrees = Game_InfoProvider::SpinIntervalAngle();
    // The emitter's trail turns beside the ring; a stage without its own
    // trail object gets a stand-in so the turn has something to move.
    if (spawnRingRotationWrap && !spawnRingTrailRotationWrap) {
        auto* dummy = engine::GameObject::Create("Emitter Trail Dummy Rotation Object");
        dummy->transform()->SetParent(spawnRingRotationWrap->parent(), false);
        spawnRingTrailRotationWrap = dummy->transform();
    }
}

std::shared_ptr<engine::AudioClip> GameControlManager::TrackClip() const
{
    return trackController && trackController->Song() ? trackController->Song()->clip() : nullptr;
}

void GameControlManager::EnqueueSpinEvent(const SpinEvent& e) { spin.EnqueueSpinEvent(e); }

// Spiral play pools its guide obstacles once the events are known, and pens
// the player in at the song's start.
void GameControlManager::CompleteSpinSetup()
{
    if (!spiralMode || !spiralManager || spin.spinQueue.empty()) return;
    spiralManager->PoolObstacles(static_cast<int>(spin.spinQueue.size()));
    spiralManager->SpawnStartingPen();
}

void GameControlManager::AddNoteToSpinList(Game_Note* note)
{
    if (spin.spinModeEnabled) spin.AddNoteToSpinList(note);
}

void GameControlManager::RemoveNoteFromSpinList(Game_Note* note) { spin.RemoveNoteFromSpinList(note); }

void GameControlManager::AddWallToSpinList(engine::Transform* wall, float wallTime)
{
    if (spin.spinModeEnabled) spin.AddWallToSpinList(wall, wallTime);
}

void GameControlManager::PauseSpinTweens()
{
    if (spin.spinModeEnabled && !InRoom()) spin.PauseSpinTweens();
}

void GameControlManager::FollowSpin()
{
    if (!isPlaying || !m_cameraAutoStep || !stageInitializationComplete || !spin.spinModeEnabled ||
        !spin.spinOverrideEnabled)
        return;
    using engine::Quaternion;
    if (spiralMode) {
        if (spawnRingRotationWrap) spawnRingRotationWrap->SetLocalRotation(Quaternion::Euler(0, 0, spin.emitterSpin));
        if (spiralManager) spiralManager->HandleSpirals(spin.spinOverride);
        return;
    }
    const Quaternion track = Quaternion::Euler(spin.spinOverrideVertical, spin.spinOverride, 0);
    if (spawnRingRotationWrap)
        spawnRingRotationWrap->SetRotation(Quaternion::Euler(spin.spinOverrideVertical, spin.spinOverride, spin.emitterSpin));
    if (spawnRingTrailRotationWrap) spawnRingTrailRotationWrap->SetRotation(track);
    if (scoreDisplayObject) scoreDisplayObject->transform()->SetRotation(track);
    const Quaternion yaw = Quaternion::Euler(0, spin.spinOverride, 0);
    if (m_powerupAttackParent.get()) m_powerupAttackParent->transform()->SetRotation(yaw);
    if (m_zorbitsParent.get()) m_zorbitsParent->transform()->SetRotation(yaw);
}

}  // namespace orvex
