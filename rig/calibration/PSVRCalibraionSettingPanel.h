#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Routine.h"

namespace engine {
class GameObject;
class Text;
}  // namespace engine

namespace orvex::PSVR {

// The settings panel of the floor calibration. Each time it opens it shows
// the success view when a floor distance is known, else the set-up view,
// which arms the measurement and shows the instructions after a 2 s wait;
// a completed measurement turns it to the success view (the first-time
// success view when no distance was known on opening).
class PSVRCalibraionSettingPanel : public engine::Behaviour {
public:
    // Scene values; any may be missing.
    engine::GameObject* CalibrationSetupPanel = nullptr;
    engine::GameObject* CalibrationSuccessPanel = nullptr;
    engine::GameObject* FirstCalibrationSuccessPanel = nullptr;
    engine::GameObject* calibrationWaitPreloader = nullptr;
    engine::GameObject* calibrationCopy = nullptr;
    engine::Text* calibrationScaleLabelPS4 = nullptr;

    bool isFirstCalibration = false;
    engine::RoutineHandle waitForCalibrationCanStart;
    engine::WaitForSeconds twoSecondsWait{2.0f};

    void ShowCalibrationSetupPanel();
    void ShowCalibrationSuccessPanel();
    // The distance itself is the rig's business; the panel only changes view.
    void OnFloorCalibrationComplete(float AproxFloorDistance);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    engine::Routine ShowCopyAfterWait();
    void Disarm();
};

}  // namespace orvex::PSVR
