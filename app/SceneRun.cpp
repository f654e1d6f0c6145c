/*
 * Runs one named developer scene for a number of frames, with input played into it from a text
 * script. The script is parsed in full into a list of steps before the scene loads, so a bad line
 * ends the run with no frame stepped. The steps are then played in order, input being set before a
 * frame is stepped and let go after it. A single counter covers script frames and idle frames
 * alike, and the run is filled up to the asked length once the script is through.
 */
#include "app/SceneRun.h"

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <sstream>

#include "app/Runner.h"
#include "app/ScriptLines.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneManager.h"
#include "engine/vr/Input.h"
#include "engine/vr/XR.h"
#include "engine/vr/XRDevice.h"
#include "shell/DeveloperScenes.h"
#include "shell/EffectPreviewScene.h"
#include "shell/ShooterPreviewScene.h"
#include "state/InfoProviderStatics.h"

namespace orvex {

namespace {

// Script words are split at white space, so a name reaches the parser in one piece only with "_"
// in it: "Left_Shoulder" becomes "Left Shoulder". Key names do not pass through here.
std::string Spaced(std::string name)
{
    std::replace(name.begin(), name.end(), '_', ' ');
    return name;
}

}  // namespace

// Appends to `steps` without clearing it, and on a false return the steps already accepted stay
// there, so the caller should drop the list then.
bool ParseSceneScript(const std::string& text, std::vector<SceneScriptStep>& steps, std::string& error)
{
    const auto read = [&steps](const std::string& word, std::istringstream& in) {
        SceneScriptStep step;
        bool ok = true;
        if (word == "key") {
            step.kind = SceneScriptStep::Kind::Key;
            // An unknown key name is refused here, so playback can look the name up again without
            // a check. `frames` keeps its default of 1.
            ok = static_cast<bool>(in >> step.name) && engine::KeyFromName(step.name) != engine::KeyCode::None;
        } else if (word == "hold") {
            step.kind = SceneScriptStep::Kind::Key;
            ok = static_cast<bool>(in >> step.name >> step.frames) && step.frames > 0 &&
                 engine::KeyFromName(step.name) != engine::KeyCode::None;
        } else if (word == "button") {
            step.kind = SceneScriptStep::Kind::Button;
            ok = static_cast<bool>(in >> step.name >> step.frames) && step.frames > 0;
            step.name = Spaced(step.name);
        } else if (word == "axis") {
            step.kind = SceneScriptStep::Kind::Axis;
            ok = static_cast<bool>(in >> step.name >> step.x);
            step.name = Spaced(step.name);
        } else if (word == "mouse") {
            step.kind = SceneScriptStep::Kind::Mouse;
            ok = static_cast<bool>(in >> step.x >> step.y);
        } else if (word == "click") {
            step.kind = SceneScriptStep::Kind::Click;
            // The button is read as a whole number through `frames`, then moved to `x`: "click 2"
            // gives x = 2 and frames = 1, and playback casts x back to 2.
            ok = static_cast<bool>(in >> step.frames) && step.frames >= 0 && step.frames <= 2;
            step.x = static_cast<float>(step.frames);
            step.frames = 1;
        } else if (word == "trigger") {
            step.kind = SceneScriptStep::Kind::Trigger;
            ok = static_cast<bool>(in >> step.name) && (step.name == "left" || step.name == "right");
        } else if (word == "wait") {
            step.kind = SceneScriptStep::Kind::Wait;
            ok = static_cast<bool>(in >> step.frames) && step.frames >= 0;
        } else {
            ok = false;
        }
        std::string extra;
        // A word left over makes the line a fault: "wait 5 6" is refused, and so is "click 1.5",
        // where ".5" remains.
        if (ok && in >> extra) ok = false;
        if (ok) steps.push_back(step);
        return ok;
    };
    ScriptLineFault fault;
    if (ReadScriptLines(text, read, fault)) return true;
    error = "scene script line " + std::to_string(fault.number) + " is not a step: " + fault.line;
    return false;
}

std::vector<std::string> DeveloperRunSceneNames()
{
    std::vector<std::string> names = DeveloperSceneNames();
    names.push_back(SHOOTER_PREVIEW_SCENE);
    names.push_back(EFFECT_PREVIEW_SCENE);
    return names;
}

// Expects the process to be configured already and leaves the engine's shutdown to the caller, as
// RunGame does. `hz` must not be zero, since the frame time is 1 / hz.
int RunDeveloperScene(const SceneRunOptions& options, std::int64_t frames, double hz, bool print, std::string& error)
{
    RegisterDeveloperScenes();
    RegisterShooterPreviewScene();
    RegisterEffectPreviewScene();
    const std::vector<std::string> names = DeveloperRunSceneNames();
    if (std::find(names.begin(), names.end(), options.scene) == names.end()) {
        error = "unknown scene '" + options.scene + "' (";
        for (std::size_t i = 0; i < names.size(); ++i) error += (i ? ", " : "") + names[i];
        error += ")";
        return EXIT_ERROR;
    }
    std::vector<SceneScriptStep> steps;
    if (!options.script.empty()) {
        std::ifstream file(options.script);
        if (!file) {
            error = "cannot read the scene script " + options.script;
            return EXIT_ERROR;
        }
        std::stringstream text;
        text << file.rdbuf();
        if (!ParseSceneScript(text.str(), steps, error)) return EXIT_ERROR;
    }

    // The scripts log through the facade, which the start-up scenes make in a game run.
    if (!InfoProviderStatics::s_instance) InfoProviderStatics::Create();
    engine::SceneManager::LoadSceneNow(options.scene);
    const double dt = 1.0 / hz;
    std::int64_t ran = 0;
    // Script steps and the closing loop both step through this, so `ran` counts them all.
    auto frame = [&] {
        engine::Runtime::Step(dt);
        ++ran;
    };
    for (const SceneScriptStep& step : steps) {
        switch (step.kind) {
        case SceneScriptStep::Kind::Key: {
            const engine::KeyCode key = engine::KeyFromName(step.name);
            engine::Input::PressKey(key);
            for (int i = 0; i < step.frames; ++i) frame();
            engine::Input::ReleaseKey(key);
            break;
        }
        case SceneScriptStep::Kind::Button:
            engine::Input::PressButton(step.name);
            for (int i = 0; i < step.frames; ++i) frame();
            engine::Input::ReleaseButton(step.name);
            break;
        // Axis and mouse steps take no frame of their own: several in a row are all in place when
        // the next frame is stepped.
        case SceneScriptStep::Kind::Axis: engine::Input::SetAxisValue(step.name, step.x); break;
        case SceneScriptStep::Kind::Mouse: engine::Input::SetMousePosition({step.x, step.y, 0}); break;
        case SceneScriptStep::Kind::Click: {
            const int button = static_cast<int>(step.x);
            engine::Input::PressMouseButton(button);
            frame();
            engine::Input::ReleaseMouseButton(button);
            break;
        }
        case SceneScriptStep::Kind::Trigger: {
            auto& hand =
                engine::XR::device().input(step.name == "left" ? engine::HandSide::Left : engine::HandSide::Right);
            hand.trigger = 1.0f;
            frame();
            hand.trigger = 0.0f;
            break;
        }
        case SceneScriptStep::Kind::Wait:
            for (int i = 0; i < step.frames; ++i) frame();
            break;
        }
        // Looked at between steps only, so a long hold or wait plays out in full after a quit
        // request.
        if (engine::Runtime::quitRequested()) break;
    }
    while (ran < frames && !engine::Runtime::quitRequested()) frame();
    if (print) std::printf("orvex: scene %s ran %lld frames\n", options.scene.c_str(), static_cast<long long>(ran));
    return EXIT_OK;
}

}  // namespace orvex
