/*
 * Controls the volume and playback of audio sources for three separate components. Each looks for
 * a source on its own object in Awake when none was set, and later steps do nothing if there is
 * still none. The fade hands its work to a tween, and the music player to a coroutine.
 */
#include "rig/UISFXVolumeSetter.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/CensusEntry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/tween/Tweens.h"
#include "state/DisplayAndAudioOptions.h"

namespace orvex {

void UISFXVolumeSetter::Awake()
{
    if (!audioSource) audioSource = GetComponent<engine::AudioSource>();
}

void UISFXVolumeSetter::OnEnable()
{
    if (audioSource)
        audioSource->setVolume(DisplayAndAudioOptions::SFXMasterVol() * DisplayAndAudioOptions::MenuUIVol());
}

void Util_AudioFadeIn::Awake()
{
    if (!audioSource) audioSource = GetComponent<engine::AudioSource>();
    if (!audioSource) return;
    // Saved before the source is silenced, because this is the level Start fades up to; read
    // afterwards it would be 0.
    defaultVolume = audioSource->volume();
    audioSource->setVolume(0);
}

void Util_AudioFadeIn::Start()
{
    if (!audioSource) return;
    // The tween outlasts this call, so its callbacks test a handle on each use instead of holding
    // the raw pointer.
    engine::Handle<engine::AudioSource> source(audioSource);
    engine::Tweens::To([source] { return source ? source->volume() : 0.0f; },
                       [source](float v) {
                           if (source) source->setVolume(v);
                       },
                       defaultVolume, m_fadeInTime)
        .SetTarget(audioSource)
        .SetLink(source);
}

void Util_BGMAudioController::Awake()
{
    if (!audioSource) audioSource = GetComponent<engine::AudioSource>();
    if (!audioSource) return;
    audioSource->setPlayOnAwake(false);
    audioSource->setLoop(false);
}

void Util_BGMAudioController::Start()
{
    // Without an intro clip the coroutine never starts, so the loop clip stays silent too.
    if (!audioSource || !m_Clip1) return;
    audioSource->setClip(m_Clip1);
    audioSource->PlayOneShot(m_Clip1);
    StartCoroutine(PlayLoopAfterIntro());
}

engine::Routine Util_BGMAudioController::PlayLoopAfterIntro()
{
    co_await engine::WaitForSeconds{m_Clip1->length()};
    audioSource->Stop();
    audioSource->setClip(m_Clip2);
    audioSource->Play();
    audioSource->setLoop(true);
}

}  // namespace orvex

ENGINE_COMPONENT(orvex::UISFXVolumeSetter);
ENGINE_COMPONENT(orvex::Util_AudioFadeIn);
ENGINE_COMPONENT(orvex::Util_BGMAudioController);
