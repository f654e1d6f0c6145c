#pragma once

#include "notes/PlayDriverView.h"

namespace orvex {

class GameControlManager;

// The movement measurements over the standing pose and the floor
// calibration's hand-over.
// The state it works on is the driver's, which keeps the names the stage,
// the menus and the tests reach; the driver forwards its calls here.
class MovementMeasures {
public:
    using AllowedControl = PlayDriverView::AllowedControl;
    explicit MovementMeasures(GameControlManager& driver) : g(driver) {}

    void GetStandingXPosMedian();
    void GetJumpHeightMedian();
    void GetCrouchHeightMedian();
    void GetSlideMedian();
    // The floor calibration's result: the rig roots stand on the measured floor.
    void OnFloorCalibrationComplete(float AproxFloorDistance);

private:
    GameControlManager& g;
};

}  // namespace orvex
