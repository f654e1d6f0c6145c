/*
 * Keeps the hit-sound queue in a function static made at first use, and empties it when the
 * runtime resets.
 */
#include "play/Util_HitSFXSource.h"

#include "engine/core/Runtime.h"

namespace orvex {

std::deque<SoundBeatHelper>& Util_HitSFXSource::SoundToBeatStack()
{
    static std::deque<SoundBeatHelper> queue;
    static bool registered = false;
    if (!registered) {
        registered = true;
        engine::Runtime::AddResetHandler([] { queue.clear(); });
    }
    return queue;
}

}  // namespace orvex
