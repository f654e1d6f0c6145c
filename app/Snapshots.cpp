#include "app/Snapshots.h"

#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/ScreenCapture.h"
#include "engine/ui/CanvasSnapshot.h"
#include "notes/Game_Note.h"
#include "play/GameControlManager.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <system_error>

namespace orvex {

std::string SnapshotFileName(int index, const std::string& panel, bool chosen)
{
    char number[16];
    std::snprintf(number, sizeof number, "%02d-", index);
    std::string name = number;
    bool dash = false;
    for (unsigned char c : panel + (chosen ? " chosen" : "")) {
        if (std::isalnum(c)) {
            name += static_cast<char>(std::tolower(c));
            dash = false;
        } else if (!dash && name.back() != '-') {
            name += '-';
            dash = true;
        }
    }
    if (name.back() == '-') name.pop_back();
    return name + ".png";
}

std::function<void(const std::string&, engine::GameObject*, bool)> PanelSnapshots(const std::string& folder)
{
    struct State {
        std::filesystem::path folder;
        int count = 0;
        bool complained = false;
    };
    auto state = std::make_shared<State>();
    state->folder = folder;
    return [state](const std::string& panel, engine::GameObject* view, bool chosen) {
        std::error_code ec;
        std::filesystem::create_directories(state->folder, ec);
        const std::filesystem::path file = state->folder / SnapshotFileName(++state->count, panel, chosen);
        if (!engine::SaveCanvasSnapshot(view, file) && !state->complained) {
            state->complained = true;
            std::fprintf(stderr, "orvex: could not save the picture '%s'\n", file.string().c_str());
        }
    };
}

namespace {

// A live note in the main camera's view, less than `metres` in front of it.
bool NoteCloseInView(float metres)
{
    const engine::Camera* camera = engine::Camera::main();
    if (!camera) return false;
    for (const Game_Note* note : engine::Object::FindObjectsOfType<Game_Note>()) {
        if (!note->noteIsActive) continue;
        const engine::Vector3 at = camera->WorldToViewportPoint(note->transform()->position());
        if (at.z > camera->nearClipPlane && at.z < metres && at.x > 0 && at.x < 1 && at.y > 0 && at.y < 1) return true;
    }
    return false;
}

}  // namespace

std::function<void()> StageSnapshot(const std::string& folder, double hz)
{
    struct State {
        std::filesystem::path folder;
        int playedFrames = 0;
        int second = 1;
        bool taken = false;
    };
    auto state = std::make_shared<State>();
    state->folder = folder;
    state->second = std::max(1, static_cast<int>(hz));
    return [state] {
        if (state->taken) return;
        const GameControlManager* driver = GameControlManager::s_instance;
        if (!driver || !driver->isPlaying) return;
        // From a second into the song, once a note has come within 6 m of
        // the player (the track, its notes and what walls there are then
        // fill the view), or at the latest ten seconds in.
        ++state->playedFrames;
        if (state->playedFrames < state->second) return;
        if (state->playedFrames < state->second * 10 && !NoteCloseInView(6.0f)) return;
        state->taken = true;
        std::error_code ec;
        std::filesystem::create_directories(state->folder, ec);
        const std::filesystem::path file = state->folder / "stage.png";
        if (!engine::ScreenCapture::CaptureScreenshot(file))
            std::fprintf(stderr, "orvex: could not save the picture '%s'\n", file.string().c_str());
    };
}

}  // namespace orvex
