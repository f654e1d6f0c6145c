#pragma once

namespace orvex {

class ControllerCalibrationMenuPreview;

// The orb calibration's controller preview for a menu room, made after the
// room's rig: a body and a two-material handle per hand, hidden until the orb
// calibration page.
ControllerCalibrationMenuPreview* MakeRoomControllerPreview();

}  // namespace orvex
