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

// Stands the board panel in the results scene, links the results' loading of
// the board of the song just played, and lets the results' challenge way on
// play the selected challenge. The results scene shows the panel and has it
// load; the panel's object is returned.
engine::GameObject* PlaceResultsLeaderboardPanel(engine::GameObject* root);

// The interface click sound of the panels (clip 2 of the interface sounds).
inline constexpr int LEADERBOARD_CLICK_CLIP = 2;

}  // namespace orvex
