#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Routine.h"
#include "engine/math/Color.h"
#include "notes/PlayDriverView.h"

namespace engine {
class AudioClip;
class AudioSource;
class Renderer;
class Transform;
}  // namespace engine

namespace orvex {

class GameControlManager;
class Game_Note;
struct SpinEvent;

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
