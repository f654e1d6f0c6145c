#pragma once

#include <deque>
#include <memory>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/SceneSingletons.h"
#include "notes/MissSoundPlayer.h"
#include "rig/SoundBeatHelper.h"

namespace engine {
class AudioClip;
}

namespace orvex {

// The calls made of the hit-sound player.
struct HitSFXCalls {
    std::vector<int> failSFX;  // the hand type of each miss sound
    int failWallSFX = 0;
    int rewardClip = 0;
};

// The beat-timed hit sound player. Its scene-wide instance is cleared by every
// scene change, so a scene never sees the one of the scene before it.
//
// The queue of due hit sounds is process-wide and in time order: the track
// controller fills it, the player takes due records from its head. Playing
// the hit, miss and wall sounds comes with the sound work; until then the
// calls are counted (`calls`), and the clips are what the stage gives it.
class Util_HitSFXSource : public engine::Behaviour, public MissSoundPlayer {
public:
    static inline Util_HitSFXSource* s_instance = nullptr;

    static std::deque<SoundBeatHelper>& SoundToBeatStack();

    // Takes the head record once the song time (ms) reaches its time less
    // the latency offset; a record at most 50 ms late counts as played, a
    // later one is dropped.
    static void CheckSFXBeatQueue(float currentPlayTime);
    static inline float latencyOffset = 0;  // ms
    static inline int playedCount = 0;

    // The note-miss sound for a note of `handType`.
    static void PlayFailSFX(int handType);
    // The wall-hit sound.
    static void PlayFailWallSFX();
    // The clips the driver plays as one-shots (null without a player).
    static std::shared_ptr<engine::AudioClip> RewardClip();
    static std::shared_ptr<engine::AudioClip> ComboClip();
    static std::shared_ptr<engine::AudioClip> ComboEndClip();
    static std::shared_ptr<engine::AudioClip> ComboFailClip();

    // What was asked of the player since the engine's last reset.
    static inline HitSFXCalls calls;

    // --- scene values ---
    std::shared_ptr<engine::AudioClip> m_RewardClip, m_ComboClip, m_ComboEndClip, m_ComboFailClip;

    void PlayMissSound(int handType) override { PlayFailSFX(handType); }

protected:
    void Awake() override;
};

}  // namespace orvex
