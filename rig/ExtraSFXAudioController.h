#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/core/Behaviour.h"

#include <array>
#include <vector>

namespace engine {
class AudioSource;
}

namespace orvex {

// The interface-sound player of every menu: plays one of its ten clips by id
// at the sound-effects master volume times the menu-interface volume. Ids:
// 0 back, 1 button hover, 2 button click, 3 home-menu button hover, 4
// home-menu button stay, 5 time counter, 6 impact preview, 7 laser preview,
// 8 countdown announcer, 9 player-join announcer; any other id is silent.
// Clips play as one-shots, so they overlap.
//
// Lives across scene loads: the first one made stays, and a later copy (the
// next menu scene's) destroys itself.
class ExtraSFXAudioController : public engine::Behaviour {
public:
    static constexpr int CLIP_COUNT = 10;
    static inline ExtraSFXAudioController* s_instance = nullptr;
    static ExtraSFXAudioController* GetInstance() { return s_instance; }

    // Scene values: the clips by id (a missing one is silent), the placement
    // announcers (element p for place p, 0 the first) and the source (the
    // one on this object when not set).
    std::array<engine::AudioClipPtr, CLIP_COUNT> extraSFX;
    std::vector<engine::AudioClipPtr> multiplayerPositionsAnnouncer;
    engine::AudioSource* extraSFXAudioSource = nullptr;

    // The volume argument of both forms is not used: the settings decide the
    // loudness, whatever a caller passes.
    void PlayExtraSFX(int clipID, float volume = -1.0f);
    void PlayExtraSFX(const engine::AudioClipPtr& clip, float volume = -1.0f);
    // Nothing for a place outside the announcers.
    void PlayPositionAnnounce(int position);

    // What the player would hear, for the headless runs: the last clip id played and its volume.
    int lastPlayedClip = -1;
    float lastPlayedVolume = 0.0f;
    int playedCount = 0;

    // Our own ten short tones, one pitch per id, so a menu has sounds without any asset.
    static std::array<engine::AudioClipPtr, CLIP_COUNT> MakeOwnClips();

protected:
    void Awake() override;
    void OnDestroy() override;
};

}  // namespace orvex
