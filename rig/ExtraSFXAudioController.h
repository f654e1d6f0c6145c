#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/core/Behaviour.h"

#include <array>

namespace engine {
class AudioSource;
}

namespace orvex {

// The interface-sound player of the menus: plays one of its ten clips by id
// at the sound-effects master volume times the menu-interface volume. Ids:
// 0 back, 1 button hover, 2 button click, 3 home-menu button hover, 4
// home-menu button stay, 5 time counter, 6 impact preview, 7 laser preview,
// 8 countdown announcer, 9 player-join announcer; any other id is silent.
//
// A scene singleton: scenes without one play nothing.
class ExtraSFXAudioController : public engine::Behaviour {
public:
    static constexpr int CLIP_COUNT = 10;
    static inline ExtraSFXAudioController* s_instance = nullptr;

    // Scene values: the clips by id (a missing one is silent) and the source
    // (the one on this object when not set).
    std::array<engine::AudioClipPtr, CLIP_COUNT> extraSFX;
    engine::AudioSource* sfxSource = nullptr;

    // The volume argument is not used: the settings decide the loudness.
    void PlayExtraSFX(int clipID, float volume = -1.0f);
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
