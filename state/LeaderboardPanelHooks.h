#pragma once

#include <functional>
#include <optional>
#include <string>

namespace orvex {

// What the board panels (online/) read of the song choice beside them and
// of the scenes above them. Each hook is set by the one that answers it; an
// unset hook is skipped (the panel then reads the process-wide object).
struct LeaderboardPanelHooks {
    // The song selection's selected track.
    struct SelectedTrack {
        std::string name;
        std::string author;
        std::string leaderboardName;
        std::string leaderboardHash;
        int notesTotal = 0;
    };
    // None while no song selection exists or nothing is selected.
    static inline std::function<std::optional<SelectedTrack>()> selectedTrack;
    // The player's own board score, for the song selection's best score,
    // with the board it came from.
    static inline std::function<void(int score, const std::string& board)> bestScoreFromBoard;

    static void Reset()
    {
        selectedTrack = nullptr;
        bestScoreFromBoard = nullptr;
    }
};

}  // namespace orvex
