#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace orvex {

// A run of one developer scene by name, driven by the desktop keys, mouse,
// game-controller axes and buttons and the simulated hands' triggers.
struct SceneRunOptions {
    std::string scene;   // --scene NAME
    std::string script;  // --scene-script FILE
};

// One script line: "key NAME" (pressed for a frame), "hold NAME FRAMES",
// "button NAME FRAMES" (a game-controller button such as "A" or
// "Left Shoulder", held), "axis NAME VALUE" (held until set again),
// "mouse X Y" (pixels from the bottom left), "click BUTTON" (a mouse button
// for a frame), "trigger left|right" (a hand's trigger for a frame) or
// "wait FRAMES"; "#" starts a comment. Names with spaces are written with
// "_" for each space ("Left_Shoulder"). False, with the reason, on a line
// that is none of these.
struct SceneScriptStep {
    enum class Kind { Key, Button, Axis, Mouse, Click, Trigger, Wait };
    Kind kind = Kind::Wait;
    std::string name;
    int frames = 1;
    float x = 0, y = 0;
};
bool ParseSceneScript(const std::string& text, std::vector<SceneScriptStep>& steps, std::string& error);

// The developer scenes a run can open.
std::vector<std::string> DeveloperRunSceneNames();

// Opens the scene and runs `frames` frames at `hz` (the script's own length
// when it is longer). Returns an exit code of the runner.
int RunDeveloperScene(const SceneRunOptions& options, std::int64_t frames, double hz, bool print, std::string& error);

}  // namespace orvex
