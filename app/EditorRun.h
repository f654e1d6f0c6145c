#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace orvex {

// A run of the chart editor instead of the game: the start form is filled
// from the command line (a container to open, or a new chart from an audio
// file), then a script of the editor's own inputs is replayed through the
// desktop input, and the run ends with a report of the chart.
struct EditorRunOptions {
    bool enabled = false;  // --editor
    std::string open;      // --editor-open FILE
    bool isNew = false;    // --editor-new
    std::string audio;     // --audio FILE
    std::string name;      // --name
    std::string author;    // --author
    std::string artwork;   // --artwork PNG
    std::string script;    // --editor-script FILE
};

// What the report says: the chart's tempo, offset, notes per difficulty and
// where it was saved.
struct EditorRunReport {
    float bpm = 0;
    float offset = 0;
    std::vector<int> notes;  // Easy, Normal, Hard, Expert
    std::string savedPath;
    // Why the last save the script asked for was refused (empty: none was).
    std::string saveRefused;
};

// One script line: "key [ctrl+]NAME" (a key as the input names it: "up",
// "space", "return", "1", "s"), "hold [ctrl+]NAME FRAMES", "click X Y" (a
// click at the grid point nearest (X, Y) at the editing time) or
// "wait FRAMES"; "#" starts a comment. False, with the reason, on a line
// that is none of these.
struct EditorScriptStep {
    enum class Kind { Key, Click, Wait };
    Kind kind = Kind::Wait;
    std::string key;
    bool ctrl = false;
    int frames = 1;
    float x = 0, y = 0;
};
bool ParseEditorScript(const std::string& text, std::vector<EditorScriptStep>& steps, std::string& error);

// Runs the editor as asked, after the folders are configured; `report` gets
// the chart's figures. Returns an exit code of the runner: an error when the
// last save the script asked for was refused.
int RunEditor(const EditorRunOptions& options, double hz, bool print, std::string& error,
              EditorRunReport* report = nullptr);

// The report of the last editor run of this process.
const EditorRunReport& LastEditorReport();

}  // namespace orvex
