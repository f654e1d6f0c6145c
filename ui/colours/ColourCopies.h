#pragma once

#include "engine/math/Color.h"

#include <array>
#include <functional>

namespace orvex {

// The nine colours the colours pages edit, in this order: left hand, right
// hand, one-hand special, two-hand special, obstacles, perfect, good, bad
// prompts, obstacle rims.
enum ColourSlot : int {
    SlotLeft,
    SlotRight,
    SlotSpecialOne,
    SlotSpecialTwo,
    SlotObstacles,
    SlotPerfect,
    SlotGood,
    SlotBad,
    SlotRim,
    SlotCount
};

// Where one running controller keeps its live copy of the nine colours; a
// null entry is a colour that controller does not keep.
using ColourCopy = std::array<engine::Color*, SlotCount>;

// The live copies of the controllers that may run: the gameplay driver's
// during a song, the menu controller's in the menu room, and the older
// menu room's statics (all but the rim) while that room runs. Every entry
// is null for a controller that is not running.
struct ColourCopies {
    ColourCopy driver{}, olderRoom{}, menu{};

    static ColourCopies Running();

    // The older menu room lives above the pages; while it runs its scene
    // sets this to hand over its statics. Cleared by the engine reset.
    static void SetOlderRoomSource(std::function<ColourCopy()> source);
    static bool HasOlderRoomSource();
};

// Asks whichever of the gameplay driver and the menu controller runs to turn
// its live colours into the settings and save the user's files.
void SaveColourCopies(bool driver = true, bool menu = true);

}  // namespace orvex
