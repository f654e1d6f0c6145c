#pragma once

namespace orvex {

class Util_SongFinder;

// The song board panel of the record-player room "1.Room 2", under its song
// finder's board object: the older board service's interface it listens
// to, and the panel of three boards (global, around the player, friends)
// with its filter keys and its rows, which the song finder tells the shown
// song's board.
void PlaceRecordRoomBoardPanel(Util_SongFinder& finder);

}  // namespace orvex
