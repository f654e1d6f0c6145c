#pragma once

#include <string>
#include <vector>

namespace orvex {

// The developer scenes no menu opens; the runner opens one by name with
// --scene. The prototype scene holds the developer and prototype scripts.
inline constexpr const char* PROTOTYPE_SCENE = "Dev Prototype";

void RegisterDeveloperScenes();
// The registered developer scenes' names, for the runner's help and errors.
std::vector<std::string> DeveloperSceneNames();

// What the prototype scene is made of: the object names a test or a
// developer looks for.
namespace prototype {
inline constexpr const char* RIG = "Simulator";
inline constexpr const char* DEV_CAMERA = "Dev Camera";
inline constexpr const char* EFFECT_CAMERA = "Effect Camera";
inline constexpr const char* EFFECT_VIEWER = "Effect Viewer";
inline constexpr const char* GUITAR = "Guitar Input";
inline constexpr const char* TIME = "Time Controller";
inline constexpr const char* VISUALS = "Controller Visuals";
inline constexpr const char* SQL = "SQL Demo";
inline constexpr const char* SPHERES = "Hand Spheres";
inline constexpr const char* LAUNCHER = "Missile Launcher";
inline constexpr const char* BLOCK = "Moving Block";
inline constexpr const char* FLOOR = "Endless Floor";
inline constexpr const char* WAVE_PANEL = "Wave Panel";
inline constexpr const char* WAVE_SLIDER = "Wave Slider";
inline constexpr const char* MEAN = "Mean Point";
inline constexpr const char* NOTE = "Test Note";
inline constexpr const char* COLLISION_TEST = "Collision Test";
inline constexpr const char* ROTATION_TEST = "Rotation Test";
}  // namespace prototype

}  // namespace orvex
