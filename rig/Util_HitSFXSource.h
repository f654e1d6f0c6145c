#pragma once

#include <deque>

#include "engine/core/Behaviour.h"
#include "engine/core/SceneSingletons.h"
#include "rig/SoundBeatHelper.h"

namespace orvex {

// The beat-timed hit sound player. Its scene-wide instance is cleared by every
// scene change, so a scene never sees the one of the scene before it.
//
// The queue of due hit sounds is process-wide and in time order: the track
// controller fills it, the player takes due records from its head. Playing
// the sounds comes with the sound work.
class Util_HitSFXSource : public engine::Behaviour {
public:
    static inline Util_HitSFXSource* s_instance = nullptr;

    static std::deque<SoundBeatHelper>& SoundToBeatStack();

    // Takes the head record once the song time (ms) reaches its time less
    // the latency offset; a record at most 50 ms late counts as played, a
    // later one is dropped.
    static void CheckSFXBeatQueue(float currentPlayTime);
    static inline float latencyOffset = 0;  // ms
    static inline int playedCount = 0;

protected:
    void Awake() override { engine::SceneSingletons::Register(&s_instance); }
};

}  // namespace orvex
