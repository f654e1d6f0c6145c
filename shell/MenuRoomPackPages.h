#pragma once

#include "engine/core/Behaviour.h"

namespace orvex {

class PacksProvider;
class SongSelectionManager;

namespace Utils {
class VRTKButtonHelper;
}

// The page keys under the pack pages: the key of the page shown is greyed
// (turning to it would change nothing), whichever way the page was turned,
// by its key or by the panel opening on the open pack's page.
class PackPageKeys : public engine::Behaviour {
public:
    PacksProvider* packs = nullptr;
    Utils::VRTKButtonHelper* pageKeys[2] = {nullptr, nullptr};

    // Greys the key of the page shown, and only it.
    void ShowPage();

protected:
    void LateUpdate() override;
};

// The song panel's pack pages in "1.Room": a column of nine pack cells on
// each of two pages beside the song list, the page keys under it. A cell
// reads its pack in the course of its scroll animation and opens it when
// used; the page with the open pack shows when the panel opens.
void BuildPackPages(SongSelectionManager* menu, PacksProvider* packs);

// Where the pages stand: left of the song list, after the room's layout.
void LayOutPackPages(SongSelectionManager* menu);

}  // namespace orvex
