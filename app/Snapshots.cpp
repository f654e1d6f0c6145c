/*
 * Makes the two callbacks that save a run's pictures: one numbers and saves each panel it is
 * given, the other waits through the song for a moment worth showing. Each returned function keeps
 * its state in a shared_ptr, so copies of it share one count and one set of flags. The folder is
 * made when a picture is due; an error there is not reported by itself but shows as a picture that
 * fails to save.
 */
#include "app/Snapshots.h"

#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/render/ScreenCapture.h"
#include "engine/ui/CanvasSnapshot.h"
#include "notes/Game_Note.h"
#include "notes/Game_ObstacleEmiter.h"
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
    // Example: index 3 and "Song  Panel!" chosen give "03-song-panel-chosen.png", each run of
    // other characters becoming one dash. Taking the bytes as unsigned char keeps isalnum defined
    // above 127.
    for (unsigned char c : panel + (chosen ? " chosen" : "")) {
        if (std::isalnum(c)) {
            name += static_cast<char>(std::tolower(c));
            dash = false;
        } else if (!dash && name.back() != '-') {
            name += '-';
            dash = true;
        }
    }
    // Trailing punctuation leaves a dash, and so does the number when no letters follow: index 4
    // with an empty panel ends as "04.png".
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
        // Counted before the save, so the first picture is 01 and a failed one still uses up its
        // number.
        const std::filesystem::path file = state->folder / SnapshotFileName(++state->count, panel, chosen);
        if (!engine::SaveCanvasSnapshot(view, file) && !state->complained) {
            state->complained = true;
            std::fprintf(stderr, "orvex: could not save the picture '%s'\n", file.string().c_str());
        }
    };
}

namespace {

bool InView(const engine::Camera& camera, const engine::Vector3& world, float metres)
{
    // One point stands for the whole object: a wall that shows at the edge is missed when its
    // position falls outside the picture.
    const engine::Vector3 at = camera.WorldToViewportPoint(world);
    return at.z > camera.nearClipPlane && at.z < metres && at.x > 0 && at.x < 1 && at.y > 0 && at.y < 1;
}

// A live note in the main camera's view, less than `metres` in front of it.
bool NoteCloseInView(float metres)
{
    const engine::Camera* camera = engine::Camera::main();
    if (!camera) return false;
    for (const Game_Note* note : engine::Object::FindObjectsOfType<Game_Note>())
        if (note->noteIsActive && InView(*camera, note->transform()->position(), metres)) return true;
    return false;
}

// A wall on the track in the main camera's view, less than `metres` in front of it.
bool WallInView(float metres)
{
    const engine::Camera* camera = engine::Camera::main();
    if (!camera) return false;
    for (const WallCacheItem* wall : engine::Object::FindObjectsOfType<WallCacheItem>()) {
        const engine::Renderer* body = wall->WallRenderer.get();
        if (body && body->isVisible() && InView(*camera, body->transform()->position(), metres)) return true;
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
        // the player while a wall is in view within 40 m; from twenty seconds
        // in, a near note alone will do; thirty seconds in, whatever shows.
        ++state->playedFrames;
        const int frames = state->playedFrames, second = state->second;
        if (frames < second) return;
        // At 72 Hz the steps begin at played frames 72, 1440 and 2160. From frame 2160 on the
        // search for notes is skipped and neither test below returns.
        const bool note = frames < second * 30 && NoteCloseInView(6.0f);
        if (frames < second * 20 && !(note && WallInView(40.0f))) return;
        if (frames < second * 30 && !note) return;
        // Set before the capture, so a failed one is not tried again on every later frame.
        state->taken = true;
        std::error_code ec;
        std::filesystem::create_directories(state->folder, ec);
        const std::filesystem::path file = state->folder / "stage.png";
        if (!engine::ScreenCapture::CaptureScreenshot(file))
            std::fprintf(stderr, "orvex: could not save the picture '%s'\n", file.string().c_str());
    };
}

}  // namespace orvex
