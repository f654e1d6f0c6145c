#pragma once

#include <string>

namespace orvex {

// The song library's answers the scene flow needs: whether it exists and
// which menu scene to return to.
struct SceneFlowLinks {
    // True while the song library object exists.
    static bool SongLibraryExists();
    // The menu scene to return to: the library's GetCurrentMainStageSelected. Throws std::runtime_error when there is
    // no library or it names no menu scene, so callers take their fallback.
    static std::string MainStageSelected();
};

}  // namespace orvex
