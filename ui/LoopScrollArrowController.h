#pragma once

#include "charts/SongListMenu.h"

namespace orvex {

// The arrows of a menu scroll list: the list position and the rows of one
// page (its ListScrollArrows part). The song list provider reads and writes
// the position.
class LoopScrollArrowController : public ListScrollArrows {};

}  // namespace orvex
