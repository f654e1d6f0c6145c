// The driver's movement measurements and the floor calibration's hand-over.
#include <cmath>

#include "chartdata/Note.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "play/GameControlManager.h"
#include "play/MovementMeasures.h"
#include "state/BodyPlacement.h"
#include "state/InfoProviderSession.h"
#include "state/PauseMenuView.h"

namespace orvex {

namespace {

// One frame of a 45-frame average onto `sum`; true on the frame it completes.
bool AverageStep(unsigned& frames, float& sum, float value)
{
    // The caller's sum is both the running total and the result: 45 readings of 1.7 add up to
    // 76.5, and the last frame divides that back to 1.7 in place. Nothing here clears it, so it
    // has to be 0 when a measurement starts. The callers all pass the driver's currentCalc as the
    // frame count, so two measurements must not run at once.
    ++frames;
    sum += value;
    if (frames < GameControlManager::HEIGHT_CALC_MIN_FRAMES) return false;
    frames = 0;
    sum /= static_cast<float>(GameControlManager::HEIGHT_CALC_MIN_FRAMES);
    return true;
}

// A finished movement is scored like a hit note, through the driver's OnScore, so healing, the
// flash and an outcome hook apply to it too.
void Scored(GameControlManager& d, Game_Note::ContactState state)
{
    ++d.MovementCompleted;
    HitResult hit;
    hit.points = 500;
    hit.quality = state;
    hit.isCombo = false;
    d.OnScore(hit);
}

}  // namespace

void MovementMeasures::GetStandingXPosMedian()
{
    // A frame without a headset is not counted, so the average waits instead of taking in a zero.
    // The result is the base line from which GetSlideMedian measures.
    if (!g.headset || !AverageStep(g.currentCalc, g.standingXPosMedia, g.headset->position().x)) return;
    g.calcXPosMedia = false;
}

void MovementMeasures::GetJumpHeightMedian()
{
    if (!g.headset || !AverageStep(g.currentCalc, g.jumpHeightMedia, g.headset->position().y)) return;
    g.calcJumpMedia = false;
    // Measures the rise over the standing height, which must be known by now: standing 1.70 and
    // jumping 1.95 give 0.25. A rise that is too small ends the measurement without a score and
    // without a fail.
    if (g.jumpHeightMedia - g.standingHeightMedia >= GameControlManager::MIN_JUMP_POWER)
        Scored(g, Game_Note::ContactState::Safe);
}

void MovementMeasures::GetCrouchHeightMedian()
{
    if (!g.headset || !AverageStep(g.currentCalc, g.crouchHeightMedia, g.headset->position().y)) return;
    g.calcCrouchMedia = false;
    // The difference is turned round against the jump, so that going down counts as positive.
    if (g.standingHeightMedia - g.crouchHeightMedia >= GameControlManager::MIN_CROUCH_POWER)
        Scored(g, Game_Note::ContactState::Perfect);
}

void MovementMeasures::GetSlideMedian()
{
    if (!g.headset || !AverageStep(g.currentCalc, g.slideXPosMedia, g.headset->position().x)) return;
    g.calcSlideMedia = false;
    using T = Note::NoteType;
    const auto type = static_cast<T>(g.currentSlideType);
    // Stays 0 for a type not listed below. The sign carries the direction asked for: standing at
    // 0.1 and sliding to 0.5 gives 0.4 for LeftHanded, -0.4 for RightHanded and 0.4 for
    // BothHandsSpecial, which accepts either side.
    float d = 0;
    if (type == T::LeftHanded || type == T::SeparateHandSpecial)
        d = g.slideXPosMedia - g.standingXPosMedia;
    else if (type == T::BothHandsSpecial)
        d = std::fabs(g.standingXPosMedia - g.slideXPosMedia);
    else if (type == T::RightHanded || type == T::OneHandSpecial)
        d = g.standingXPosMedia - g.slideXPosMedia;
    // These two types are held to their own threshold.
    const bool diagonal = type == T::OneHandSpecial || type == T::SeparateHandSpecial;
    if (d >= (diagonal ? GameControlManager::MIN_SLIDE_POWER_DIAG : GameControlManager::MIN_SLIDE_POWER))
        Scored(g, Game_Note::ContactState::Perfect);
    // Cleared whether the slide scored or not, so the next one must set its type before it is
    // measured.
    g.currentSlideType = static_cast<int>(T::NoHand);
}

void MovementMeasures::OnFloorCalibrationComplete(float AproxFloorDistance)
{
    InfoProviderSession* info = InfoProviderSession::Current();
    if (info) info->AproxFloorDistance = AproxFloorDistance;
    for (engine::GameObject* root : {g.roomAdjustOculus, g.roomAdjustSteamVRSetup, g.roomAdjustSimulator}) {
        // A rig root that is not set is skipped. The others keep their x and z and take just the
        // height.
        if (!root) continue;
        const engine::Vector3 p = root->transform()->localPosition();
        root->transform()->SetLocalPosition(engine::Vector3(p.x, AproxFloorDistance, p.z));
    }
    if (g.roomAdjustOVRSetup) {
        const engine::Vector3 p = g.roomAdjustOVRSetup->transform()->localPosition();
        g.roomAdjustOVRSetup->transform()->SetPosition(engine::Vector3(p.x, AproxFloorDistance, p.z));
    }
    PauseMenuView::ReestartRequired = true;
    // Comes after the distance has been stored in the session, and is left out when there is no
    // session to hold it.
    if (info) BodyPlacement::SetGridScaleToUserHeight();
}

// ---------------------------------------------------------------- the driver's names

void GameControlManager::GetStandingXPosMedian() { m_movementMeasures->GetStandingXPosMedian(); }
void GameControlManager::GetJumpHeightMedian() { m_movementMeasures->GetJumpHeightMedian(); }
void GameControlManager::GetCrouchHeightMedian() { m_movementMeasures->GetCrouchHeightMedian(); }
void GameControlManager::GetSlideMedian() { m_movementMeasures->GetSlideMedian(); }
void GameControlManager::OnFloorCalibrationComplete(float AproxFloorDistance)
{
    m_movementMeasures->OnFloorCalibrationComplete(AproxFloorDistance);
}

}  // namespace orvex
