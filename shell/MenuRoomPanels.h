#pragma once

namespace engine {
class GameObject;
}

namespace orvex {

class SongSelectionManager;

// The playlists panel (its list, edit keys, cover editor and delete prompt
// on the menu's playlist canvas; its add-song keys beside the song panel)
// and the modifier profiles panel (a canvas above the song panel: default
// profiles, pages, gameplay type, the eleven modifier rows, the custom
// profiles' list, home, cover editor and delete prompt), each with its
// pointer colour picker. Both controllers live on objects of `root` that
// stay active while the menu runs, so the play key always finds the
// selected profile. Call before the room is laid out.
void BuildPlaylistsAndProfilesPanels(engine::GameObject* root, SongSelectionManager* menu);

// After the room's layout: moves the panels' groups apart, so the keys that
// show together never cover one another.
void LayOutPlaylistsAndProfilesPanels(SongSelectionManager* menu);

}  // namespace orvex
