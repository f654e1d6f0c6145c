/*
 * Drives the chart editor without a user: RunEditor fills the start form, waits for the editor
 * scene, replays a script as key and mouse input, and collects figures from the track present at
 * the end. The script is parsed before the engine is set up, so a bad line fails early. The run
 * moves by stepping engine frames of fixed length, so its waits are frame counts. The track is
 * fetched again after script steps, since input may leave the editor.
 */
#include "app/EditorRun.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "app/Runner.h"
#include "app/ScriptLines.h"
#include "charts/Serializer.h"
#include "editor/Navu_DialogManager.h"
#include "editor/Navu_LoadFileHelper.h"
#include "editor/NotesArea.h"
#include "editor/Track.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneManager.h"
#include "engine/render/Camera.h"
#include "engine/vr/Input.h"
#include "shell/EditorScenes.h"
#include "shell/LoadingScreenLooks.h"
#include "state/InfoProviderStatics.h"

namespace orvex {

namespace {

// Frames the start form may take to read its files before the run gives up.
constexpr int LOAD_FRAME_LIMIT = 600;
// Frames the loading screen may take to type its lines and show the editor (about 9 s at 72 Hz).
constexpr int SCENE_FRAME_LIMIT = 2400;

// Emptied at the start of a run, so one that stops early leaves a blank report and not the
// previous figures.
EditorRunReport s_lastReport;

// The dialog's message serves as the reason in the form's error texts; it is empty when there is
// no dialog manager.
std::string LastBanner()
{
    auto* dialogs = Navu_DialogManager::instance();
    return dialogs ? dialogs->messageText() : std::string();
}

// A mouse click on the notes area at (x, y) of its surface, as a user makes
// it: the pointer moves there through the shown camera, rests a frame so the
// area's marker follows it, then the left button goes down and up. The event
// system hands the release to the area, which places at its snapped marker.
template <class Frame>
void ClickNotesArea(float x, float y, Frame&& frame)
{
    auto* area = NaVu::NotesArea::s_instance;
    auto* camera = engine::Camera::main();
    // A frame still passes without an area or a camera, so the click step takes some time in
    // either case.
    if (!area || !camera) {
        frame();
        return;
    }
    // x and y are added to the area's world position as they are, then projected to the screen,
    // where the mouse lives.
    const engine::Vector3 at = area->transform()->position() + engine::Vector3(x, y, 0);
    engine::Input::SetMousePosition(camera->WorldToScreenPoint(at));
    frame();
    frame();
    engine::Input::PressMouseButton(0);
    // Press and release fall in different frames, so code that reads input once a frame sees the
    // button down and then up.
    frame();
    engine::Input::ReleaseMouseButton(0);
    frame();
}

}  // namespace

// Steps are appended as their lines are accepted, so `steps` may already hold earlier lines when
// this returns false.
bool ParseEditorScript(const std::string& text, std::vector<EditorScriptStep>& steps, std::string& error)
{
    const auto read = [&steps](const std::string& verb, std::istringstream& words) {
        EditorScriptStep step;
        bool ok = true;
        // "key" keeps the default of one frame, while "hold" must give a count above zero. "hold
        // ctrl+s 5" becomes key "s" with ctrl set and 5 frames.
        if (verb == "key" || verb == "hold") {
            step.kind = EditorScriptStep::Kind::Key;
            ok = static_cast<bool>(words >> step.key);
            if (ok && step.key.starts_with("ctrl+")) {
                step.ctrl = true;
                step.key.erase(0, 5);
            }
            if (ok && verb == "hold") ok = static_cast<bool>(words >> step.frames) && step.frames > 0;
            // Unknown key names are refused here, so the replay can look the name up again without
            // a check.
            if (ok && engine::KeyFromName(step.key) == engine::KeyCode::None) ok = false;
        } else if (verb == "click") {
            step.kind = EditorScriptStep::Kind::Click;
            ok = static_cast<bool>(words >> step.x >> step.y);
        } else if (verb == "wait") {
            step.kind = EditorScriptStep::Kind::Wait;
            ok = static_cast<bool>(words >> step.frames) && step.frames > 0;
        } else {
            ok = false;
        }
        if (ok) steps.push_back(step);
        return ok;
    };
    ScriptLineFault fault;
    if (ReadScriptLines(text, read, fault)) return true;
    error = "editor script line " + std::to_string(fault.number) + " is not a step: '" + fault.line + "'";
    return false;
}

const EditorRunReport& LastEditorReport() { return s_lastReport; }

int RunEditor(const EditorRunOptions& options, double hz, bool print, std::string& error, EditorRunReport* report)
{
    s_lastReport = EditorRunReport{};
    std::vector<EditorScriptStep> steps;
    if (!options.script.empty()) {
        std::ifstream in(options.script);
        if (!in) {
            error = "cannot read the editor script '" + options.script + "'";
            return EXIT_ERROR;
        }
        std::stringstream text;
        text << in.rdbuf();
        if (!ParseEditorScript(text.str(), steps, error)) return EXIT_ERROR;
    }
    // Artwork is not required, so it is left out of this test.
    if (options.isNew && (options.audio.empty() || options.name.empty() || options.author.empty())) {
        error = "--editor-new needs --audio, --name and --author";
        return EXIT_ERROR;
    }

    // Each frame advances the engine by the same time, whatever the real speed: at 72 Hz about
    // 13.9 ms.
    const double dt = 1.0 / hz;
    auto frame = [dt] { engine::Runtime::Step(dt); };
    InfoProviderStatics::Create();
    // The scenes are registered before the start scene is loaded by name.
    RegisterEditorScenes();
    RegisterLoadingScreenLooks();
    engine::Runtime::SetAwaitBackgroundWork(true);
    engine::SceneManager::LoadSceneNow(EDITOR_START_SCENE);
    frame();
    auto* form = engine::Object::FindObjectOfType<Navu_LoadFileHelper>();
    if (!form) {
        error = "the editor's start form did not come up";
        return EXIT_ERROR;
    }

    if (!options.open.empty()) {
        if (!form->LoadAudioChart(options.open)) {
            frame();
            error = "cannot open '" + options.open + "': " + LastBanner();
            return EXIT_ERROR;
        }
    } else if (options.isNew) {
        form->SetName(options.name);
        form->SetAuthor(options.author);
        form->StartCoroutine(form->LoadAudioTrack(options.audio));
        // The load is a coroutine and moves on only as frames are stepped. After 600 frames, about
        // 8.3 s at 72 Hz, waiting stops and the form's validity decides.
        for (int i = 0; i < LOAD_FRAME_LIMIT && form->isLoading; ++i) frame();
        if (!form->IsFormValid()) {
            error = "cannot use the audio '" + options.audio + "': " + LastBanner();
            return EXIT_ERROR;
        }
        if (!options.artwork.empty()) {
            // Success is judged by this value changing within the four frames below.
            const std::string before = form->loadedArtwork;
            form->StartCoroutine(form->LoadTrackArtwork(options.artwork, false));
            for (int i = 0; i < 4; ++i) frame();
            if (form->loadedArtwork == before) {
                error = "cannot use the artwork '" + options.artwork + "': " + LastBanner();
                return EXIT_ERROR;
            }
        }
    }
    // With neither a file to open nor a new chart asked for, the form is started as it came up.
    form->StartEditor();
    // Behind the loading screen: its lines type themselves before the editor shows.
    for (int i = 0; i < SCENE_FRAME_LIMIT && !NaVu::Track::s_instance; ++i) frame();
    // Still null here means that the frame limit ran out.
    auto* track = NaVu::Track::s_instance;
    if (!track) {
        error = "the editor scene did not come up";
        return EXIT_ERROR;
    }
    frame();

    for (const auto& step : steps) {
        switch (step.kind) {
        case EditorScriptStep::Kind::Wait:
            for (int i = 0; i < step.frames; ++i) frame();
            break;
        case EditorScriptStep::Kind::Click: ClickNotesArea(step.x, step.y, frame); break;
        case EditorScriptStep::Kind::Key: {
            const auto key = engine::KeyFromName(step.key);
            // Control goes down before the key and up after it, so the key is seen with its
            // modifier for the whole hold.
            if (step.ctrl) engine::Input::PressKey(engine::KeyCode::LeftControl);
            engine::Input::PressKey(key);
            for (int i = 0; i < step.frames; ++i) frame();
            engine::Input::ReleaseKey(key);
            if (step.ctrl) engine::Input::ReleaseKey(engine::KeyCode::LeftControl);
            // A frame with the key up separates this step from the next, so pressing the same key
            // twice counts as two presses.
            frame();
            break;
        }
        }
        // The old pointer may belong to a scene that is gone. The break below stands outside the
        // switch, so it ends the script and drops the remaining steps.
        track = NaVu::Track::s_instance;
        if (!track) break;  // the script left the editor
    }

    EditorRunReport figures;
    // Without a track or a chart the figures keep their defaults: zeros, no note counts and no
    // saved path.
    if (track && track->currentChart) {
        figures.bpm = track->_BPM;
        figures.offset = track->startOffset;
        for (auto d :
             {TrackDifficulty::Easy, TrackDifficulty::Normal, TrackDifficulty::Hard, TrackDifficulty::Expert}) {
            // Notes are held as lists by key, so lists of 2 and 1 notes count as 3. A difficulty
            // without notes still adds a 0, which keeps the entries in line with the names printed
            // below.
            int count = 0;
            if (const auto* notes = track->currentChart->Track ? track->currentChart->Track->get(d) : nullptr)
                for (const auto& [key, list] : *notes) count += static_cast<int>(list.size());
            figures.notes.push_back(count);
        }
        if (!track->lastSavedPath.empty())
            figures.savedPath = std::filesystem::path(track->lastSavedPath).lexically_normal().string();
        figures.saveRefused = track->lastSaveError;
    }
    if (print) {
        std::printf("editor: BPM %g, offset %g ms\n", figures.bpm, figures.offset);
        const char* names[] = {"Easy", "Normal", "Hard", "Expert"};
        for (std::size_t i = 0; i < figures.notes.size(); ++i)
            std::printf("editor: %s %d notes\n", names[i], figures.notes[i]);
        if (!figures.saveRefused.empty())
            std::printf("editor: not saved: %s\n", figures.saveRefused.c_str());
        else if (figures.savedPath.empty())
            std::printf("editor: not saved\n");
        else
            std::printf("editor: saved %s\n", figures.savedPath.c_str());
    }
    // Handed out before the check for a refused save, so the caller has the figures even when the
    // run returns an error.
    if (report) *report = figures;
    s_lastReport = figures;
    // A chart the script meant to keep and that is not on disk is a failed run.
    if (!figures.saveRefused.empty()) {
        error = "the chart was not saved: " + figures.saveRefused;
        return EXIT_ERROR;
    }
    return EXIT_OK;
}

}  // namespace orvex
