#pragma once

#include "engine/audio/AudioSystem.h"

namespace engine {

// Output settings and the mixer clock, as the game reads them.
struct AudioSettings {
    // Seconds of audio the mixer has played since start (or the last reset):
    // the clock PlayScheduled times refer to. It keeps running while the
    // listener is paused.
    static double dspTime() { return AudioSystem::Instance().dspTime(); }
    // Frames per second of the mixed output (48000 unless changed).
    static int outputSampleRate() { return AudioSystem::Instance().outputSampleRate(); }
};

}  // namespace engine
