#pragma once

namespace orvex {

class SongSelectionManager;

// The pages of the menu room's how-to-play panel in "1.Room": a tab bar of
// rhythm, challenge, force and controls keys, and under it the page of the
// chosen tab, a short list of hints shown two at a time with keys to page
// through them. A key beside the song panel's play modes opens it on the
// page of the mode the player is choosing songs for, as the modifiers panel
// shows it; the home panel's key opens it on the first page.
void BuildHowToPlayPages(SongSelectionManager* menu);

// The song list's cells are filled again the first time the song panel
// shows, so they show the library as it stands once it has loaded.
void PlaceSongListRefresher(SongSelectionManager* menu);

}  // namespace orvex
