#include "app/Snapshots.h"

#include "engine/render/ScreenCapture.h"
#include "engine/ui/CanvasSnapshot.h"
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

std::function<void()> StageSnapshot(const std::string& folder, double hz)
{
    struct State {
        std::filesystem::path folder;
        int playedFrames = 0;
        int wanted = 1;
        bool taken = false;
    };
    auto state = std::make_shared<State>();
    state->folder = folder;
    state->wanted = std::max(1, static_cast<int>(hz));
    return [state] {
        if (state->taken) return;
        const GameControlManager* driver = GameControlManager::s_instance;
        if (!driver || !driver->isPlaying) return;
        if (++state->playedFrames < state->wanted) return;
        state->taken = true;
        std::error_code ec;
        std::filesystem::create_directories(state->folder, ec);
        const std::filesystem::path file = state->folder / "stage.png";
        if (!engine::ScreenCapture::CaptureScreenshot(file))
            std::fprintf(stderr, "orvex: could not save the picture '%s'\n", file.string().c_str());
    };
}

}  // namespace orvex
