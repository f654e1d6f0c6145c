/*
 * Switches between the set-up view and two success views of the floor calibration. Opening the
 * panel picks a view from the stored floor distance; the set-up view arms
 * FloorCalibrationController and listens for its result. That result leads to a success view,
 * which disarms the controller again, as does closing the panel.
 */
#include "rig/calibration/PSVRCalibraionSettingPanel.h"

#include <fmt/format.h>

#include "engine/core/CensusEntry.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "rig/calibration/FloorCalibrationController.h"
#include "state/BodyPlacement.h"
#include "state/InfoProviderSession.h"
#include "state/InfoProviderStatics.h"
#include "state/LocalisedText.h"

namespace orvex::PSVR {

namespace {

using ::Util::Controller::FloorCalibrationController;

void Show(engine::GameObject* view, bool shown)
{
    if (view) view->SetActive(shown);
}

}  // namespace

void PSVRCalibraionSettingPanel::OnEnable()
{
    // Without a controller there is nothing to measure with, so no view is opened.
    if (!FloorCalibrationController::s_instance) return;
    // Zero stands for no known distance, and is also used when there is no InfoProviderStatics.
    const float known = InfoProviderStatics::s_instance ? InfoProviderSession::Current()->AproxFloorDistance : 0.0f;
    // Decided once per opening and kept, so the measurement that follows still leads to the
    // first-time view.
    isFirstCalibration = known == 0.0f;
    if (isFirstCalibration)
        ShowCalibrationSetupPanel();
    else
        ShowCalibrationSuccessPanel();
}

void PSVRCalibraionSettingPanel::OnDisable()
{
    Disarm();
    Show(CalibrationSetupPanel, false);
    Show(CalibrationSuccessPanel, false);
    Show(FirstCalibrationSuccessPanel, false);
}

void PSVRCalibraionSettingPanel::Disarm()
{
    // Also reached when nothing was armed, as when the panel opens straight on a success view.
    if (FloorCalibrationController* floor = FloorCalibrationController::s_instance) {
        floor->RemoveCallibration();
        floor->FloorCalibrationComplete.Remove(this, &PSVRCalibraionSettingPanel::OnFloorCalibrationComplete);
    }
}

void PSVRCalibraionSettingPanel::ShowCalibrationSetupPanel()
{
    if (FloorCalibrationController* floor = FloorCalibrationController::s_instance) {
        floor->SetupCallibration();
        // Once: a panel opened again must not hear one measurement twice.
        floor->FloorCalibrationComplete.Remove(this, &PSVRCalibraionSettingPanel::OnFloorCalibrationComplete);
        floor->FloorCalibrationComplete.Add(this, &PSVRCalibraionSettingPanel::OnFloorCalibrationComplete);
    }
    Show(CalibrationSetupPanel, true);
    Show(calibrationWaitPreloader, true);
    Show(CalibrationSuccessPanel, false);
    Show(FirstCalibrationSuccessPanel, false);
    Show(calibrationCopy, false);
    // An earlier wait still running would end sooner and reveal the instructions ahead of this
    // one.
    if (waitForCalibrationCanStart.running()) StopCoroutine(waitForCalibrationCanStart);
    waitForCalibrationCanStart = StartCoroutine(ShowCopyAfterWait());
}

engine::Routine PSVRCalibraionSettingPanel::ShowCopyAfterWait()
{
    // Matches the controller's own ARM_WAIT, so the instructions appear at about the time the
    // triggers begin to count. Change the two waits together.
    co_await twoSecondsWait;
    Show(calibrationWaitPreloader, false);
    Show(calibrationCopy, true);
}

void PSVRCalibraionSettingPanel::ShowCalibrationSuccessPanel()
{
    // After a measurement this runs inside the controller's Raise and takes this panel's handler
    // off, so further trigger presses measure nothing until the set-up view is shown again.
    Disarm();
    Show(CalibrationSetupPanel, false);
    // The two success views exclude each other; isFirstCalibration picks which one shows.
    Show(FirstCalibrationSuccessPanel, isFirstCalibration);
    Show(CalibrationSuccessPanel, !isFirstCalibration);
    if (calibrationScaleLabelPS4 && InfoProviderStatics::ImAlive())
        calibrationScaleLabelPS4->setText(
            LocalisedText::GetString(fmt::format("gridScale_{}", BodyPlacement::GridScale())));
}

void PSVRCalibraionSettingPanel::OnFloorCalibrationComplete(float /*AproxFloorDistance*/)
{
    ShowCalibrationSuccessPanel();
}

}  // namespace orvex::PSVR

ENGINE_DORMANT_COMPONENT(orvex::PSVR::PSVRCalibraionSettingPanel,
                         "only on the PlayStation VR platform, which this build lacks");
