#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Routine.h"

namespace engine {
class AudioSource;
}

namespace orvex {

// Keeps an interface source at the interface volume: the volumes are read
// each time the object is enabled, so a changed setting holds from the next
// time its panel opens.
class UISFXVolumeSetter : public engine::Behaviour {
public:
    engine::AudioSource* audioSource = nullptr;  // its own when not set

protected:
    void Awake() override;
    void OnEnable() override;
};

// Fades its source in from silence to the volume it was given, over `m_fadeInTime` seconds.
class Util_AudioFadeIn : public engine::Behaviour {
public:
    engine::AudioSource* audioSource = nullptr;  // its own when not set
    float defaultVolume = 1;
    float m_fadeInTime = 2;

protected:
    void Awake() override;
    void Start() override;
};

// Menu music: the intro clip once, then the loop clip for as long as the scene lasts.
class Util_BGMAudioController : public engine::Behaviour {
public:
    engine::AudioSource* audioSource = nullptr;  // its own when not set
    engine::AudioClipPtr m_Clip1;                // the intro
    engine::AudioClipPtr m_Clip2;                // the loop

protected:
    void Awake() override;
    void Start() override;

private:
    engine::Routine PlayLoopAfterIntro();
};

}  // namespace orvex
