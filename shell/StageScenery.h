#pragma once

namespace engine {
class Camera;
class AudioSource;
}  // namespace engine

namespace orvex {

// The default stage's scenery around the track: the volumetric fog on the
// headset camera with its sun, lights and fog volume, the fog presets, the
// lighting control, probe blending and light effects, the music-driven
// lights, the camera rig with its spectator, cinematic and debug cameras and
// the helpers that follow the headset, and the glitch effect of the screen.
void PlaceStageScenery(engine::Camera* headsetCamera, engine::AudioSource* song);

}  // namespace orvex
