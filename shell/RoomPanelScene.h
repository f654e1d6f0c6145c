#pragma once

namespace orvex {

class MultiplayerRoomController;
class SongSelectionManager;

// The room panel inside the menu's room panel view: the room's title, the
// song with its cover, modifier icons and tool tips, the host's and the
// players' keys, the local voice options, the preloader, the player list
// over the row template, the per-player panel and the favourites control;
// and the panel's reach into the menu (its selected song, preview, prompts,
// board panel and the ready announcer). The menu's room view must exist and
// be hidden; its play key moves into the host's start keys.
MultiplayerRoomController* BuildRoomPanel(SongSelectionManager* menu);

}  // namespace orvex
