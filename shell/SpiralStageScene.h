#pragma once

namespace orvex {

class GameControlManager;

// The spiral stage: the built-in stage set inside a pipe whose axis runs
// along the track PipeSize metres below the platform. The game elements
// (track, walls, emitter, guide obstacles, arrows) hang from the wrap the
// pipe angle rolls; a follower of the headset carries the pipe rotator, so
// leaning the head steers the roll.
inline constexpr const char* SPIRAL_STAGE_SCENE = "01.Spiral Stage";

// Builds the spiral stage into the scene being loaded.
void BuildSpiralStage();
// The spiral parts added to a built stage (the driver marked as on a spiral stage).
void MakeSpiralStageParts(GameControlManager& driver);
void RegisterSpiralStageScene();

}  // namespace orvex
