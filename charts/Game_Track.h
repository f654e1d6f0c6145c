#pragma once

#include "charts/SongRecord.h"

namespace orvex {

// The record of one song handed to play (direct play, the older menu room's
// sleeves): every song is loaded from its container, the note and obstacle
// counts are cached per difficulty until IntTrackData, and obstacles count
// crouches and slides. The clip belongs to the record (shared with the play
// state once handed over).
class Game_Track : public SongRecord {};

}  // namespace orvex
