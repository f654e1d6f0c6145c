// The driver's movement measurements and the floor calibration's hand-over.
#include <cmath>

#include "chartdata/Note.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "play/GameControlManager.h"
#include "state/Game_InfoProvider.h"
#include "state/PauseMenuView.h"

namespace orvex {

namespace {

// One frame of a 45-frame average onto `sum`; true on the frame it completes.
bool AverageStep(unsigned& frames, float& sum, float value)
{
    // Until the last frame, sum holds a running total and not an average, so callers must not use
    // it before this returns true. The frame counter is reset on completion but sum is not: it
    // then holds the result.
    ++frames;
    sum += value;
    if (frames < GameControlManager::HEIGHT_CALC_MIN_FRAMES) return false;
    frames = 0;
    sum /= static_cast<float>(GameControlManager::HEIGHT_CALC_MIN_FRAMES);
    return true;
}

// Counts a completed movement and reports it as a hit worth a fixed 500 points that does not feed
// the combo. The contact state is what tells a jump, Safe, from a crouch or slide, Perfect.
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

// Takes one sample per call. currentCalc is shared by all four measurements here, so they must run
// one at a time or their frames would be mixed. Without a headset nothing is counted and the calc
// flag stays up.
void GameControlManager::GetStandingXPosMedian()
{
    if (!headset || !AverageStep(currentCalc, standingXPosMedia, headset->position().x)) return;
    calcXPosMedia = false;
}

void GameControlManager::GetJumpHeightMedian()
{
    if (!headset || !AverageStep(currentCalc, jumpHeightMedia, headset->position().y)) return;
    calcJumpMedia = false;
    // The average height is compared, not the peak, and standingHeightMedia must have been
    // measured before. A jump that is too low ends the measurement without a score.
    if (jumpHeightMedia - standingHeightMedia >= MIN_JUMP_POWER) Scored(*this, Game_Note::ContactState::Safe);
}

void GameControlManager::GetCrouchHeightMedian()
{
    if (!headset || !AverageStep(currentCalc, crouchHeightMedia, headset->position().y)) return;
    calcCrouchMedia = false;
    if (standingHeightMedia - crouchHeightMedia >= MIN_CROUCH_POWER) Scored(*this, Game_Note::ContactState::Perfect);
}

void GameControlManager::GetSlideMedian()
{
    if (!headset || !AverageStep(currentCalc, slideXPosMedia, headset->position().x)) return;
    calcSlideMedia = false;
    using T = Note::NoteType;
    const auto type = static_cast<T>(currentSlideType);
    float d = 0;
    // The sign picks the direction. Standing at 0.1 and averaging 0.4 gives 0.3 for LeftHanded but
    // -0.3 for RightHanded, while BothHandsSpecial accepts either side. Other types leave the
    // distance at 0.
    if (type == T::LeftHanded || type == T::SeparateHandSpecial) d = slideXPosMedia - standingXPosMedia;
    else if (type == T::BothHandsSpecial) d = std::fabs(standingXPosMedia - slideXPosMedia);
    else if (type == T::RightHanded || type == T::OneHandSpecial) d = standingXPosMedia - slideXPosMedia;
    const bool diagonal = type == T::OneHandSpecial || type == T::SeparateHandSpecial;
    if (d >= (diagonal ? MIN_SLIDE_POWER_DIAG : MIN_SLIDE_POWER)) Scored(*this, Game_Note::ContactState::Perfect);
    // Cleared whether or not the slide scored, so the type does not carry over.
    currentSlideType = static_cast<int>(T::NoHand);
}

void GameControlManager::OnFloorCalibrationComplete(float AproxFloorDistance)
{
    Game_InfoProvider* info = Game_InfoProvider::s_instance;
    if (info) info->AproxFloorDistance = AproxFloorDistance;
    for (engine::GameObject* root : {roomAdjustOculus, roomAdjustSteamVRSetup, roomAdjustSimulator}) {
        if (!root) continue;
        const engine::Vector3 p = root->transform()->localPosition();
        root->transform()->SetLocalPosition(engine::Vector3(p.x, AproxFloorDistance, p.z));
    }
    if (roomAdjustOVRSetup) {
        const engine::Vector3 p = roomAdjustOVRSetup->transform()->localPosition();
        roomAdjustOVRSetup->transform()->SetPosition(engine::Vector3(p.x, AproxFloorDistance, p.z));
    }
    // Makes the pause button restart the play and not resume it; see
    // LeftController_StartMenuPressedQwick.
    PauseMenuView::ReestartRequired = true;
    if (info) Game_InfoProvider::SetGridScaleToUserHeight();
}

}  // namespace orvex
