// The driver's side of spin play: set-up of the turning track, its events
// from the track controller, the emitter, score display and power-up parents
// that follow its yaw, and the lists of released notes and walls.
#include <cmath>

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/math/Quaternion.h"
#include "modes/spiral/SpiralModeManager.h"
#include "notes/Game_Note.h"
#include "play/GameControlManager.h"
#include "play/SpinFollow.h"
#include "play/TrackController.h"
#include "state/ModifierSelection.h"
#include "state/SpiralConfig.h"

namespace orvex {

// Settles whether this play turns and by how much. It reads g.spiralMode, so Awake runs
// SetUpSpiral first. Both mode flags drop to false at the top, which means either early return
// below leaves spin off, and the adders, PauseSpinTweens and FollowSpin then do nothing.
void SpinFollow::SetUpSpin()
{
    g.spin.spinModeEnabled = false;
    g.spin.spinModeVerticalEnabled = false;
    g.spin.showNotesThreshold = GameControlManager::SHOW_NOTES_THRESHOLD;
    g.spin.spiralMode = g.spiralMode;
    g.spin.practiceMode = g.hasStateObject() && g.inputs().PracticeMode;
    // The pitch is looked up on each call, not stored: Awake assigns g.trackController only after
    // this set-up, so a value taken now could miss the song. Without a track or song it answers
    // 1.0. The function holds this object's pointer and must not be called after it is gone.
    g.spin.songPitch = [this] {
        return g.trackController && g.trackController->Song() ? g.trackController->Song()->pitch() : 1.0f;
    };
    g.spin.spinListNotes.clear();
    g.spin.spinListWalls.clear();
    if (!g.hasStateObject()) return;
    const RotationMode amount = ModifierSelection::RotationModeEnabled();
    if (amount != RotationMode::NONE || g.IsExperienceStage()) {
        if (g.ShowOpenEffectsSpinWrapper) g.ShowOpenEffectsSpinWrapper->SetActive(true);
        if (g.ShowOpenEffectsNormalWrapper) g.ShowOpenEffectsNormalWrapper->SetActive(false);
    }
    // Spiral play carries on past this point even with rotation NONE, because its turns do not
    // depend on the rotation modifier.
    if (amount == RotationMode::NONE && !g.spiralMode) {
        // Notes come straight down the track: no emitter ring to show.
        if (g.CheckIfEmmiterNeedToBeHide && g.spawnRingRotationWrap && g.spawnRingRotationWrap->parent())
            g.spawnRingRotationWrap->parent()->gameObject()->SetActive(false);
        return;
    }
    g.spin.spinModeVerticalEnabled = amount == RotationMode::PLUS;
    // Only PLUS tilts the track. The other modes zero the vertical bound and step, so no tilt is
    // left over from earlier values.
    if (!g.spin.spinModeVerticalEnabled) {
        g.spin.maxVerticalSpin = 0;
        g.spin.spinIntervalDegreesVertical = 0;
    }
    g.spin.spinModeEnabled = true;
    g.spin.minSpinMagnitude = ModifierSelection::MinSpinMagnitude();
    g.spin.maxSpinMagnitude = ModifierSelection::MaxSpinMagnitude();
    g.spin.spinIntervalDegrees = ModifierSelection::SpinIntervalAngle();
    // The emitter's trail turns beside the ring; a stage without its own
    // trail object gets a stand-in so the turn has something to move.
    if (g.spawnRingRotationWrap && !g.spawnRingTrailRotationWrap) {
        auto* dummy = engine::GameObject::Create("Emitter Trail Dummy Rotation Object");
        dummy->transform()->SetParent(g.spawnRingRotationWrap->parent(), false);
        g.spawnRingTrailRotationWrap = dummy->transform();
    }
}

std::shared_ptr<engine::AudioClip> SpinFollow::TrackClip() const
{
    return g.trackController && g.trackController->Song() ? g.trackController->Song()->clip() : nullptr;
}

void SpinFollow::EnqueueSpinEvent(const SpinEvent& e) { g.spin.EnqueueSpinEvent(e); }

// Spiral play pools its guide obstacles once the events are known, and pens
// the player in at the song's start.
void SpinFollow::CompleteSpinSetup()
{
    // The pool is sized by the queue, so all events must be enqueued before this call. With 12
    // queued events 12 is passed on; with an empty queue neither the pool nor the pen is made.
    if (!g.spiralMode || !g.spiralManager || g.spin.spinQueue.empty()) return;
    g.spiralManager->PoolObstacles(static_cast<int>(g.spin.spinQueue.size()));
    g.spiralManager->SpawnStartingPen();
}

void SpinFollow::AddNoteToSpinList(Game_Note* note)
{
    if (g.spin.spinModeEnabled) g.spin.AddNoteToSpinList(note);
}

// Unlike the adders, removal does not ask for spin mode, so a note can be taken off whatever the
// mode is by then.
void SpinFollow::RemoveNoteFromSpinList(Game_Note* note) { g.spin.RemoveNoteFromSpinList(note); }

void SpinFollow::AddWallToSpinList(engine::Transform* wall, float wallTime)
{
    if (g.spin.spinModeEnabled) g.spin.AddWallToSpinList(wall, wallTime);
}

void SpinFollow::PauseSpinTweens()
{
    // In a room the song runs on under the pause menu, so the turns must run on with it.
    if (g.spin.spinModeEnabled && !GameControlManager::InRoom()) g.spin.PauseSpinTweens();
}

void SpinFollow::FollowSpin()
{
    if (!g.isPlaying || !g.m_cameraAutoStep || !g.stageInitializationComplete || !g.spin.spinModeEnabled ||
        !g.spin.spinOverrideEnabled)
        return;
    using engine::Quaternion;
    // In spiral play the ring only rolls in its parent's space and the yaw goes to the manager.
    // The return keeps the world rotations below from being applied on top.
    if (g.spiralMode) {
        if (g.spawnRingRotationWrap)
            g.spawnRingRotationWrap->SetLocalRotation(Quaternion::Euler(0, 0, g.spin.emitterSpin));
        if (g.spiralManager) g.spiralManager->HandleSpirals(g.spin.spinOverride);
        return;
    }
    // Tilt goes on x and yaw on y. With tilt 10, yaw 30 and emitter spin 45 the ring gets (10, 30,
    // 45), the trail and score display (10, 30, 0), and the power-up parents (0, 30, 0).
    const Quaternion track = Quaternion::Euler(g.spin.spinOverrideVertical, g.spin.spinOverride, 0);
    if (g.spawnRingRotationWrap)
        g.spawnRingRotationWrap->SetRotation(
            Quaternion::Euler(g.spin.spinOverrideVertical, g.spin.spinOverride, g.spin.emitterSpin));
    if (g.spawnRingTrailRotationWrap) g.spawnRingTrailRotationWrap->SetRotation(track);
    if (g.scoreDisplayObject) g.scoreDisplayObject->transform()->SetRotation(track);
    // The power-up parents take the yaw alone, so they stay level when the track tilts.
    const Quaternion yaw = Quaternion::Euler(0, g.spin.spinOverride, 0);
    if (g.m_powerupAttackParent.get()) g.m_powerupAttackParent->transform()->SetRotation(yaw);
    if (g.m_zorbitsParent.get()) g.m_zorbitsParent->transform()->SetRotation(yaw);
}

// ---------------------------------------------------------------- the driver's names

std::shared_ptr<engine::AudioClip> GameControlManager::TrackClip() const { return m_spinFollow->TrackClip(); }
void GameControlManager::EnqueueSpinEvent(const SpinEvent& e) { m_spinFollow->EnqueueSpinEvent(e); }
void GameControlManager::CompleteSpinSetup() { m_spinFollow->CompleteSpinSetup(); }
void GameControlManager::AddNoteToSpinList(Game_Note* note) { m_spinFollow->AddNoteToSpinList(note); }
void GameControlManager::RemoveNoteFromSpinList(Game_Note* note) { m_spinFollow->RemoveNoteFromSpinList(note); }
void GameControlManager::AddWallToSpinList(engine::Transform* wall, float wallTime)
{
    m_spinFollow->AddWallToSpinList(wall, wallTime);
}
void GameControlManager::PauseSpinTweens() { m_spinFollow->PauseSpinTweens(); }
void GameControlManager::FollowSpin() { m_spinFollow->FollowSpin(); }

}  // namespace orvex
