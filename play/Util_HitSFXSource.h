#pragma once

#include <deque>

#include "play/SoundBeatHelper.h"

namespace orvex {

// The beat-timed hit-sound player's queue, in time order: the track
// controller fills it, the player takes due records from its head. Playing
// the sounds comes with the sound work.
struct Util_HitSFXSource {
    static std::deque<SoundBeatHelper>& SoundToBeatStack();
};

}  // namespace orvex
