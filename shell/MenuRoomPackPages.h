#pragma once

namespace orvex {

class PacksProvider;
class SongSelectionManager;

// The song panel's pack pages in "1.Room": a column of nine pack cells on
// each of two pages beside the song list, the page keys under it. A cell
// reads its pack in the course of its scroll animation and opens it when
// used; the page with the open pack shows when the panel opens.
void BuildPackPages(SongSelectionManager* menu, PacksProvider* packs);

// Where the pages stand: left of the song list, after the room's layout.
void LayOutPackPages(SongSelectionManager* menu);

}  // namespace orvex
