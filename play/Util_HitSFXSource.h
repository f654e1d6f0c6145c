#pragma once

#include <deque>

#include "play/SoundBeatHelper.h"

namespace orvex {

// The beat-timed hit-sound player's queue, in time order: the track
// controller fills it, the player takes due records from its head. Playing
// the sounds comes with the sound work.
struct Util_HitSFXSource {
    static std::deque<SoundBeatHelper>& SoundToBeatStack();

    // Takes the head record once the song time (ms) reaches its time less
    // the latency offset; a record at most 50 ms late counts as played, a
    // later one is dropped. Playing the sound comes with the sound work.
    static void CheckSFXBeatQueue(float currentPlayTime);
    static inline float latencyOffset = 0;  // ms
    static inline int playedCount = 0;
};

}  // namespace orvex
