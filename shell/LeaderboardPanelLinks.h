#pragma once

namespace engine {
class GameObject;
}

namespace orvex {

class SongSelectionManager;

// Stands the board panel in the song selection panel of the menu room and
// links what it reads of the song selection beside it: the selected track,
// the best score it hands back, the challenge play, the click sound.
void PlaceMenuLeaderboardPanel(engine::GameObject* songPanel, SongSelectionManager* menu);

// Stands the board panel in the results scene and returns its object; the
// results scene shows it and has it load the board of the song just played.
engine::GameObject* PlaceResultsLeaderboardPanel(engine::GameObject* root);

// The results scene's challenge way on (the selected challenge) and its
// loading of the board on the scene's board panel.
void PlayResultsChallenge();
void LoadResultsLeaderboard();

// The interface click sound of the panels (clip 2 of the interface sounds).
inline constexpr int LEADERBOARD_CLICK_CLIP = 2;

}  // namespace orvex
