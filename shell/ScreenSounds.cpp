/*
 * Sets up sound for menu screens: the volume helper for a screen's own audio source, and the title
 * music on a child object with a source of its own.
 */
#include "shell/ScreenSounds.h"

#include <filesystem>
#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "rig/UISFXVolumeSetter.h"

namespace orvex {

namespace {

// Reads from the sfx folder of the streaming assets, so "menu_loop" means sfx/menu_loop.wav. A
// file that fails to load gives a null clip.
engine::AudioClipPtr PackagedMusic(const std::string& name)
{
    auto clip = engine::AudioClip::LoadFromFile(std::filesystem::path(engine::Application::streamingAssetsPath()) /
                                                "sfx" / (name + ".wav"));
    return clip ? *clip : nullptr;
}

}  // namespace

// The source must already be on the screen object when this is called; otherwise nothing is added.
void KeepInterfaceVolume(engine::GameObject* screen)
{
    if (screen && screen->GetComponent<engine::AudioSource>()) screen->AddComponent<UISFXVolumeSetter>();
}

engine::AudioSource* BuildTitleMusic(engine::GameObject* parent)
{
    auto* object = engine::GameObject::CreateChild(parent, "[Title Music]");
    const bool wasActive = object->activeSelf();
    // Kept inactive until the volume, fade time and both clips are set, so the components do not
    // start half filled.
    object->SetActive(false);
    auto* source = object->AddComponent<engine::AudioSource>();
    source->setPlayOnAwake(false);
    source->setVolume(0.8f);
    auto* fade = object->AddComponent<Util_AudioFadeIn>();
    fade->m_fadeInTime = 2.0f;
    auto* music = object->AddComponent<Util_BGMAudioController>();
    music->m_Clip1 = PackagedMusic("menu_intro");
    music->m_Clip2 = PackagedMusic("menu_loop");
    object->SetActive(wasActive);
    return source;
}

}  // namespace orvex
