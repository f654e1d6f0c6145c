/*
 * Plays short interface and announcer sounds through one audio source that outlives scene changes.
 * The first instance to wake registers itself in s_instance, and later ones destroy their object.
 * Playing by index or by position ends in the overload that takes a clip, which sets the volume
 * and records what was played. MakeOwnClips synthesises a full set of tones in code.
 */
#include "rig/ExtraSFXAudioController.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/CensusEntry.h"
#include "engine/core/GameObject.h"
#include "state/DisplayAndAudioOptions.h"

#include <cmath>
#include <numbers>
#include <string>
#include <vector>

namespace orvex {

void ExtraSFXAudioController::Awake()
{
    if (s_instance && s_instance != this) {
        // The menu scene makes one each time it loads: the one kept from before plays on.
        engine::Object::Destroy(gameObject());
        // Leaves before s_instance is touched, so the duplicate never registers.
        return;
    }
    s_instance = this;
    engine::Object::DontDestroyOnLoad(gameObject());
    if (!extraSFXAudioSource) extraSFXAudioSource = gameObject()->GetComponent<engine::AudioSource>();
    if (!extraSFXAudioSource) extraSFXAudioSource = gameObject()->AddComponent<engine::AudioSource>();
}

void ExtraSFXAudioController::OnDestroy()
{
    // A destroyed duplicate must not clear the pointer to the instance that was kept, hence the
    // comparison.
    if (s_instance == this) s_instance = nullptr;
}

void ExtraSFXAudioController::PlayExtraSFX(int clipID, float volume)
{
    if (clipID < 0 || clipID >= CLIP_COUNT) return;
    const engine::AudioClipPtr& clip = extraSFX[static_cast<std::size_t>(clipID)];
    if (!clip) return;
    PlayExtraSFX(clip, volume);
    // Set after the call, because the clip overload resets it to -1, its mark for a clip played
    // without an index.
    lastPlayedClip = clipID;
}

void ExtraSFXAudioController::PlayExtraSFX(const engine::AudioClipPtr& clip, float /*volume*/)
{
    if (!clip || !extraSFXAudioSource) return;
    // The caller's volume is ignored; the two option values decide alone, so 0.5 and 0.8 play at
    // 0.4.
    const float volume = DisplayAndAudioOptions::SFXMasterVol() * DisplayAndAudioOptions::MenuUIVol();
    extraSFXAudioSource->PlayOneShot(clip, volume);
    lastPlayedClip = -1;
    lastPlayedVolume = volume;
    ++playedCount;
}

void ExtraSFXAudioController::PlayPositionAnnounce(int position)
{
    if (position < 0 || position >= static_cast<int>(multiplayerPositionsAnnouncer.size())) return;
    PlayExtraSFX(multiplayerPositionsAnnouncer[static_cast<std::size_t>(position)]);
}

std::array<engine::AudioClipPtr, ExtraSFXAudioController::CLIP_COUNT> ExtraSFXAudioController::MakeOwnClips()
{
    constexpr int FREQUENCY = 44100;
    std::array<engine::AudioClipPtr, CLIP_COUNT> clips;
    for (int id = 0; id < CLIP_COUNT; ++id) {
        // A falling back tone, rising clicks, longer announcer chimes.
        const float seconds = id >= 8 ? 0.4f : 0.08f;
        // Each id lies a semitone above the one before: id 1 is about 466 Hz, id 2 about 494 Hz.
        // Id 0 stands apart at 330 Hz.
        const float pitch = id == 0 ? 330.0f : 440.0f * std::pow(2.0f, static_cast<float>(id) / 12.0f);
        const int samples = static_cast<int>(seconds * FREQUENCY);
        std::vector<float> data(static_cast<std::size_t>(samples));
        for (int i = 0; i < samples; ++i) {
            const float t = static_cast<float>(i) / FREQUENCY;
            // Falls linearly from 1 to almost 0, so the tone fades out instead of ending in a
            // click.
            const float envelope = 1.0f - static_cast<float>(i) / static_cast<float>(samples);
            data[static_cast<std::size_t>(i)] =
                0.5f * envelope * std::sin(2.0f * std::numbers::pi_v<float> * pitch * t);
        }
        auto clip = engine::AudioClip::Create("menu_sfx_" + std::to_string(id), samples, 1, FREQUENCY, false);
        if (clip) clip->SetData(data, 0);
        clips[static_cast<std::size_t>(id)] = clip;
    }
    return clips;
}

}  // namespace orvex

ENGINE_COMPONENT(orvex::ExtraSFXAudioController);
