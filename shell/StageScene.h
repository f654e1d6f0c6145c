#pragma once

namespace orvex {

// The built-in stage scenes. "01.Stage" holds the driver, the XR rig with the
// headset camera, the head collider and the two orbs "Left Indicator" and
// "Right Indicator", the track root with the track controller and the song
// source, the note and wall holders, the four note templates (each with its
// enabler and contact point; the rail-capable ones with a rail line), the
// wall pool, the trigger marker behind the player, the no-render camera
// that keeps the view dark while the stage sets up, and the two fade
// overlays (from black on arrival, to black on leaving).
void RegisterStageScenes();

// Builds the stage into the scene being loaded (the builder of "01.Stage").
void BuildStage();
// The stage with the custom stage bundle loader and its anchors (the builder of "00.CustomStage").
void BuildCustomStage();

inline constexpr const char* DEFAULT_STAGE_SCENE = "01.Stage";
// The one scene every custom stage bundle plays in: the built-in stage with
// the bundle loader, which puts the bundle's parts in place of the stage's own.
inline constexpr const char* CUSTOM_STAGE_SCENE = "00.CustomStage";

}  // namespace orvex
