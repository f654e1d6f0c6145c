#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/ui/CanvasSnapshot.h"

namespace engine {

class GameObject;

// What a player could not read on the picture of a panel (SnapshotCanvas):
// every shown label of it, measured by the glyph boxes its picture is drawn
// from, that has no rect, whose text leaves its rect or the panel, whose text is under
// `minHeightPixels` high, whose text overlaps another label's, or that lies
// over a key (an object with a rect and a collider) it is not part of. One
// line each, naming the texts: "'Random song' overlaps 'Add to favourites'".
// Objects for which `leaveOut` is true are not looked at, nor anything below them.
std::vector<std::string> LabelFaults(const GameObject* panel, const SnapshotStyle& style = {},
                                     float minHeightPixels = 12.0f,
                                     const std::function<bool(const GameObject*)>& leaveOut = {});

}  // namespace engine
