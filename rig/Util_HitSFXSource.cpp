#include "rig/Util_HitSFXSource.h"

#include "engine/core/Runtime.h"

namespace orvex {

std::deque<SoundBeatHelper>& Util_HitSFXSource::SoundToBeatStack()
{
    static std::deque<SoundBeatHelper> queue;
    static bool registered = false;
    if (!registered) {
        registered = true;
        engine::Runtime::AddResetHandler([] {
            queue.clear();
            latencyOffset = 0;
            playedCount = 0;
        });
    }
    return queue;
}

void Util_HitSFXSource::CheckSFXBeatQueue(float currentPlayTime)
{
    auto& queue = SoundToBeatStack();
    if (queue.empty() || currentPlayTime < queue.front().time - latencyOffset) return;
    const float late = currentPlayTime - (queue.front().time - latencyOffset);
    queue.pop_front();
    if (late <= 50) ++playedCount;
}

}  // namespace orvex
