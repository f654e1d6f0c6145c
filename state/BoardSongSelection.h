#pragma once

#include <optional>
#include <string>

namespace orvex {

// What the board panels (online/) read of the song selection beside them:
// its selected track, and the player's own board score handed back for the
// selection's best score. SongSelectionManager (selection, placed by the menu
// room's builder in "1.Room") answers as this while it is the scene's song
// selection; without one the panels read the process-wide object's song and
// the score goes nowhere. Main thread only.
class BoardSongSelection {
public:
    struct SelectedTrack {
        std::string name;
        std::string author;
        std::string leaderboardName;
        std::string leaderboardHash;
        int notesTotal = 0;
    };

    virtual ~BoardSongSelection() = default;
    // None while nothing is selected.
    virtual std::optional<SelectedTrack> BoardSelectedTrack() const = 0;
    // The player's own board score, with the board it came from.
    virtual void RefreshBestScoreFromLeaderboard(int netScore, const std::string& LeaderboardName) = 0;

    // The scene's song selection, or null.
    static BoardSongSelection* Current();
};

}  // namespace orvex
