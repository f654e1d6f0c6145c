#pragma once

#include <functional>
#include <string>

namespace orvex {

// The song library's answers the scene flow needs: whether it exists and
// which menu scene to return to.
struct SceneFlowLinks {
    // Overrides the library's menu scene when set (tests, and callers that
    // choose it otherwise).
    static inline std::function<std::string()> currentMainStageSelected;

    // True while the song library object exists.
    static bool SongLibraryExists();
    // The menu scene to return to: the override when set, else the library's
    // GetCurrentMainStageSelected. Throws std::runtime_error when there is no
    // library or it names no menu scene, so callers take their fallback.
    static std::string MainStageSelected();

    static void Reset() { currentMainStageSelected = nullptr; }
};

}  // namespace orvex
